// The main window's central widget: the 396 x 460 client area at its top
// left, and, as the View menu has them on, the coordinates in a band around
// it, the move list at its right and the status line below all. The window grows by what they take and keeps
// on the screen; with both off it is the client area alone.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "ui/ViewPanel.h"

namespace wexel {

class MoveListWidget;
class StatusLineWidget;

class ViewPanels : public QWidget, public ViewPanel {
    Q_OBJECT
public:
    ViewPanels(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent);

    // The client area (a child of these panels), which stays at (0, 0)
    // whatever is shown beside it.
    void setClient(QWidget* client);

    void arrange(const ViewOptions& options) override;
    void showStatus(const StatusLine& line) override;
    void showMoveList(const MoveList& list) override;

    StatusLineWidget* statusLine() const { return status_; }
    // Runs with the record entry of a clicked row of the move list.
    void onEntryClicked(std::function<void(int entry)> run);

    // The width of the band of coordinates on each side of the client
    // area, while they are shown.
    static constexpr int CoordinateBand = 14;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void keepWindowOnScreen();

    QWidget* client_ = nullptr;
    int margin_ = 0;

    StatusLineWidget* status_;
    MoveListWidget* moves_;
};

} // namespace wexel
