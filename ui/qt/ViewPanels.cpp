#include "ui/qt/ViewPanels.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "seam/Window.h"
#include "ui/qt/ClientScale.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/GameChartWidget.h"
#include "ui/qt/MoveListWidget.h"
#include "ui/qt/StatusLineWidget.h"
#include "ui/qt/WindowPlacement.h"

namespace wexel {

ViewPanels::ViewPanels(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent)
    : QWidget(parent), status_(new StatusLineWidget(lightDisc, darkDisc, this)),
      moves_(new MoveListWidget(lightDisc, darkDisc, this)), chart_(new GameChartWidget(this)) {
    setObjectName(QStringLiteral("ViewPanels"));
    setAutoFillBackground(true);
    status_->setAutoFillBackground(true);
    status_->hide();
    moves_->hide();
    chart_->hide();
    moves_->setGeometry(ClientWidth, 0, MoveListWidget::Width, ClientHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(ClientWidth, ClientHeight);
}

void ViewPanels::setClient(QWidget* client) {
    client->setParent(this);
    client->move(0, 0);
    client_ = client;
}

QSize ViewPanels::designInner() const {
    return QSize(ClientWidth + 2 * margin_, ClientHeight + 2 * margin_);
}

QSize ViewPanels::fixedPart() const {
    return QSize(options_.MoveList ? MoveListWidget::Width : 0,
                 (options_.StatusLine ? StatusLineWidget::Height : 0) +
                     (options_.GameChart ? GameChartWidget::Height : 0));
}

QSize ViewPanels::sizeAt(double scale) const {
    return Scaled(QRect(QPoint(0, 0), designInner()), scale).size() + fixedPart();
}

QSize ViewPanels::sizeHint() const {
    return hint_.isValid() ? hint_ : sizeAt(scale_);
}

QSize ViewPanels::minimumSizeHint() const {
    return sizeAt(MinimumScale);
}

double ViewPanels::scaleFitting(double wanted, const QSize& available, const QSize& around) const {
    return std::min(wanted, FitScale(designInner(), available - around - fixedPart()));
}

void ViewPanels::arrange(const ViewOptions& options) {
    options_ = options;
    // The coordinates take a band on each side of the client area.
    margin_ = options.Coordinates ? CoordinateBand : 0;
    status_->setVisible(options.StatusLine);
    moves_->setVisible(options.MoveList);
    chart_->setVisible(options.GameChart);
    updateGeometry();
    setMinimumSize(minimumSizeHint());
    // What the panels add may not fit the screen at the board's size: the
    // board gets smaller then.
    double scale = scale_;
    QWidget* form = window();
    if (QScreen* screen = form->screen()) {
        // The window's frame, once it has one, and its menu bar.
        QSize around = form->frameGeometry().size() - form->size();
        if (auto* main = qobject_cast<QMainWindow*>(form); main && main->menuBar()) {
            around += QSize(0, main->menuBar()->sizeHint().height());
        }
        scale = scaleFitting(scale_, screen->availableGeometry().size(), around);
    }
    takeSize(sizeAt(scale));
}

void ViewPanels::setScale(double scale) {
    takeSize(sizeAt(std::clamp(scale, MinimumScale, MaximumScale)));
}

void ViewPanels::takeSize(const QSize& wanted) {
    QWidget* form = window();
    hint_ = wanted;
    updateGeometry();
    if (size() != wanted && !(form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The window takes its new size now, not at the next turn of the
        // event loop, so that it can be kept on the screen at once.
        form->resize(form->sizeHint());
        if (QLayout* layout = form->layout()) layout->activate();
        if (size() != wanted) resize(wanted);
        keepWindowOnScreen();
        // Again once the platform has told the window its new frame.
        QTimer::singleShot(0, this, [this] { keepWindowOnScreen(); });
    }
    layOut();
    update();
}

void ViewPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The size the user gave is the one to keep.
    if (hint_.isValid() && size() != hint_) hint_ = QSize();
    layOut();
}

void ViewPanels::layOut() {
    const QSize room = size() - fixedPart();
    const QSize design = designInner();
    // The size the client area was made for fits exactly; other sizes take
    // the largest scale that fits.
    const double scale = room == sizeAt(scale_) - fixedPart() ? scale_ : FitScale(design, room);
    const QRect inner = Scaled(QRect(QPoint(0, 0), design), scale);
    const QRect client = Scaled(QRect(margin_, margin_, ClientWidth, ClientHeight), scale);
    if (client_) {
        client_->setFixedSize(client.size());
        client_->move(client.topLeft());
    }
    moves_->setGeometry(inner.width(), 0, MoveListWidget::Width, inner.height());
    const int chart = options_.GameChart ? GameChartWidget::Height : 0;
    chart_->setGeometry(0, inner.height(), inner.width(), GameChartWidget::Height);
    status_->setGeometry(0, inner.height() + chart, width(), StatusLineWidget::Height);
    if (scale != scale_) {
        scale_ = scale;
        if (scaleChanged_) scaleChanged_(scale);
        update();
    }
}

void ViewPanels::paintEvent(QPaintEvent*) {
    if (margin_ == 0) return;
    QPainter painter(this);
    painter.scale(scale_, scale_);
    painter.setFont(DesignFont(DesignFace::MsSansSerif, 11));
    painter.setPen(Qt::black);
    // Letters over and under the columns, digits beside the rows, each
    // centred on its cell.
    const int below = margin_ + ClientHeight;
    const int right = margin_ + ClientWidth;
    for (int i = 1; i <= 8; ++i) {
        const int x = margin_ + CellLeft(i);
        const int y = margin_ + CellTop(i);
        const QString letter(QChar(u'a' + (i - 1)));
        const QString digit(QChar(u'0' + i));
        painter.drawText(QRect(x, 0, CellSize, margin_), Qt::AlignCenter, letter);
        painter.drawText(QRect(x, below, CellSize, margin_), Qt::AlignCenter, letter);
        painter.drawText(QRect(0, y, margin_, CellSize), Qt::AlignCenter, digit);
        painter.drawText(QRect(right, y, margin_, CellSize), Qt::AlignCenter, digit);
    }
}

void ViewPanels::showStatus(const StatusLine& line) {
    status_->showLine(line);
}

void ViewPanels::showMoveList(const MoveList& list) {
    moves_->showList(list);
}

void ViewPanels::showMoveValues(const MoveValues& values) {
    if (values_) values_(values);
}

void ViewPanels::showChart(const GameChart& chart) {
    chart_->showChart(chart);
}

void ViewPanels::onEntryClicked(std::function<void(int entry)> run) {
    moves_->onEntryClicked = run;
    chart_->onEntryClicked = std::move(run);
}

void ViewPanels::keepWindowOnScreen() {
    QWidget* form = window();
    if (!form->isVisible() || !form->screen()) return;
    const QRect frame = form->frameGeometry();
    const QPoint corner = KeptOn(form->screen()->availableGeometry(), frame);
    if (corner != frame.topLeft()) form->move(corner);
}

} // namespace wexel
