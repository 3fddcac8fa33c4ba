#include "ui/qt/GameChartWidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

#include "ui/qt/Translation.h"

namespace wexel {

namespace {

constexpr int Margin = 6;
constexpr double Range = 64;

} // namespace

GameChartWidget::GameChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GameChart"));
    setAccessibleName(QStringLiteral("Game chart"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
}

void GameChartWidget::showChart(const GameChart& chart) {
    if (chart == chart_) return;
    chart_ = chart;
    // Screen readers hear the point of the position shown.
    QString shown;
    for (const ChartPoint& p : chart_) {
        if (p.Shown) shown = Translated(ChartPointText(p));
    }
    setAccessibleDescription(shown);
    update();
}

double GameChartWidget::xOf(int i) const {
    const int n = int(chart_.size());
    if (n <= 1) return Margin;
    return Margin + (width() - 2.0 * Margin) * i / (n - 1);
}

double GameChartWidget::yOfDiscs(int discs) const {
    return height() - Margin - (height() - 2.0 * Margin) * discs / Range;
}

double GameChartWidget::yOfValue(int value) const {
    return height() / 2.0 - (height() / 2.0 - Margin) * value / Range;
}

QPointF GameChartWidget::valuePoint(int i) const {
    const ChartPoint& p = chart_[std::size_t(i)];
    return QPointF(xOf(i), p.Value ? yOfValue(*p.Value) : height() / 2.0);
}

int GameChartWidget::pointAt(double x) const {
    int best = -1;
    double nearest = 0;
    for (int i = 0; i < int(chart_.size()); ++i) {
        const double d = std::abs(xOf(i) - x);
        if (best < 0 || d < nearest) {
            best = i;
            nearest = d;
        }
    }
    return best;
}

void GameChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 240));
    painter.setPen(QColor(160, 160, 150));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(180, 180, 170), 1, Qt::DashLine));
    painter.drawLine(QPointF(Margin, height() / 2.0), QPointF(width() - Margin, height() / 2.0));
    if (chart_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(chart_.size()); ++i) {
        if (!chart_[std::size_t(i)].Shown) continue;
        painter.fillRect(QRectF(xOf(i) - 2, 1, 4, height() - 2), QColor(215, 215, 205));
    }
    const auto line = [&](const QColor& color, auto y, auto has) {
        QPainterPath path;
        bool open = false;
        for (int i = 0; i < int(chart_.size()); ++i) {
            const ChartPoint& p = chart_[std::size_t(i)];
            if (!has(p)) {
                open = false;
                continue;
            }
            const QPointF at(xOf(i), y(p));
            if (open) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                open = true;
            }
        }
        painter.setPen(QPen(color, 1.5));
        painter.drawPath(path);
    };
    const auto always = [](const ChartPoint&) { return true; };
    line(ChartWhite, [&](const ChartPoint& p) { return yOfDiscs(p.WhiteDiscs); }, always);
    line(ChartBlack, [&](const ChartPoint& p) { return yOfDiscs(p.BlackDiscs); }, always);
    line(ChartValue, [&](const ChartPoint& p) { return yOfValue(p.Value.value_or(0)); },
         [](const ChartPoint& p) { return p.Value.has_value(); });
    for (int i = 0; i < int(chart_.size()); ++i) {
        const ChartPoint& p = chart_[std::size_t(i)];
        if (!p.Value) continue;
        const QPointF at = valuePoint(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChartValue);
        painter.drawEllipse(at, 2, 2);
        if (p.Lost > 0) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ChartLoss, 1.5));
            painter.drawEllipse(at, 4.5, 4.5);
        }
    }
}

void GameChartWidget::mousePressEvent(QMouseEvent* event) {
    const int i = pointAt(event->position().x());
    if (i < 0) return;
    const ChartPoint& p = chart_[std::size_t(i)];
    if (p.Reachable && onEntryClicked) onEntryClicked(p.Entry);
}

bool GameChartWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = pointAt(help->pos().x());
        if (i < 0) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(),
                               Translated(ChartPointText(chart_[std::size_t(i)])), this);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace wexel
