// The move list at the right of the board: one row per item of the line of
// play, the position shown highlighted; a click on a row that navigation can
// reach shows its position.
#pragma once

#include <QListWidget>
#include <QPixmap>

#include <array>
#include <functional>

#include "ui/MoveList.h"

namespace wexel {

class MoveListWidget : public QListWidget {
    Q_OBJECT
public:
    static constexpr int Width = 128;

    MoveListWidget(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent);

    void showList(const MoveList& list);
    const MoveList& list() const { return list_; }

    // Runs with the record entry of a clicked row.
    std::function<void(int entry)> onEntryClicked;

private:
    std::array<QPixmap, 2> discCells_;
    MoveList list_;
};

} // namespace wexel
