// The main window's central widget: the client area at its top left, and,
// as the View menu has them on, the coordinates in a band around it, the
// move list at its right, the game chart below them and the status line
// below all. The window grows by
// what they take and keeps on the screen; with all off it is the client
// area alone. The client area and the coordinates are shown at the largest
// scale at which they fit the room the window gives (see ClientScale.h);
// the move list and the status line keep their size.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

#include "ui/ViewPanel.h"

namespace wexel {

class GameChartWidget;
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

    double scale() const { return scale_; }
    // Asks for the room the client area needs at `scale`; the window takes
    // it at once, as far as the screen it is on allows.
    void setScale(double scale);
    // Runs whenever the scale of the client area changes.
    void onScaleChanged(std::function<void(double scale)> run) { scaleChanged_ = std::move(run); }
    // The largest scale, at most `wanted`, at which the window fits into
    // `available` when the window around these panels takes `around`.
    double scaleFitting(double wanted, const QSize& available, const QSize& around) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showStatus(const StatusLine& line) override;
    void showMoveList(const MoveList& list) override;
    void showMoveValues(const MoveValues& values) override;
    void showChart(const GameChart& chart) override;
    // Runs with the move values the board is to show.
    void onMoveValues(std::function<void(const MoveValues&)> run) { values_ = std::move(run); }
    GameChartWidget* chart() const { return chart_; }

    StatusLineWidget* statusLine() const { return status_; }
    // Runs with the record entry of a clicked row of the move list or a
    // clicked point of the chart.
    void onEntryClicked(std::function<void(int entry)> run);

    // The width of the band of coordinates on each side of the client
    // area, while they are shown.
    static constexpr int CoordinateBand = 14;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The client area with its coordinates, in its own pixels.
    QSize designInner() const;
    // What the move list and the status line take.
    QSize fixedPart() const;
    QSize sizeAt(double scale) const;
    void layOut();
    void takeSize(const QSize& wanted);
    void keepWindowOnScreen();

    QWidget* client_ = nullptr;
    ViewOptions options_;
    int margin_ = 0;
    double scale_ = 1;
    // The size last asked for, until the window is given another.
    QSize hint_;
    std::function<void(double)> scaleChanged_;

    StatusLineWidget* status_;
    MoveListWidget* moves_;
    GameChartWidget* chart_;
    std::function<void(const MoveValues&)> values_;
};

} // namespace wexel
