// The status line below the controls: a small disc of each side's colour
// with its name, then the game's situation in words.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

#include "ui/StatusLine.h"

class QLabel;

namespace wexel {

class StatusLineWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 20;

    // `discs` are the board's light and dark disc cells.
    StatusLineWidget(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent);

    void showLine(const StatusLine& line);
    QString text() const;

private:
    void setDisc(QLabel* label, int image);

    QWidget* sides_;
    QLabel* computerDisc_;
    QLabel* computerName_;
    QLabel* humanDisc_;
    QLabel* humanName_;
    QLabel* level_ = nullptr;
    QLabel* text_;
    std::array<QPixmap, 2> discCells_;
    StatusLine shown_;
};

} // namespace wexel
