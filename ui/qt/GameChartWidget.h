// The game chart below the board: for every position of the line of play,
// the discs of black (a dark line) and of white (a pale line), counted from
// the bottom (0) to the top (64), and, where the analysis has solved it, the
// exact value from the human's side (a blue line around the middle, +64 at
// the top, -64 at the bottom). A move that lost value for its mover is a red
// ring on its point; the tooltip of a point names it, its value, what it
// lost and the best move instead, and its text is what screen readers hear
// of the position shown. The position shown is a grey bar; a click on a
// point that navigation can reach shows its position.
#pragma once

#include <QWidget>

#include <functional>

#include "ui/Analysis.h"

namespace wexel {

class GameChartWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 120;

    explicit GameChartWidget(QWidget* parent);

    void showChart(const GameChart& chart);
    const GameChart& chart() const { return chart_; }

    // The centre of point i of the chart, in the widget's pixels.
    QPointF valuePoint(int i) const;
    // The index of the point nearest to x; -1 when there is none.
    int pointAt(double x) const;

    // Runs with the record entry of a clicked point.
    std::function<void(int entry)> onEntryClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    double xOf(int i) const;
    double yOfDiscs(int discs) const;
    double yOfValue(int value) const;

    GameChart chart_;
};

inline const QColor ChartBlack(40, 40, 40);
inline const QColor ChartWhite(190, 180, 110);
inline const QColor ChartValue(0, 80, 200);
inline const QColor ChartLoss(210, 0, 0);

} // namespace wexel
