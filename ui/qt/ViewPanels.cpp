#include "ui/qt/ViewPanels.h"

#include <QLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>

#include "seam/Window.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/MoveListWidget.h"
#include "ui/qt/StatusLineWidget.h"
#include "ui/qt/WindowPlacement.h"

namespace wexel {

ViewPanels::ViewPanels(const QPixmap& lightDisc, const QPixmap& darkDisc, QWidget* parent)
    : QWidget(parent), status_(new StatusLineWidget(lightDisc, darkDisc, this)),
      moves_(new MoveListWidget(lightDisc, darkDisc, this)) {
    setObjectName(QStringLiteral("ViewPanels"));
    setAutoFillBackground(true);
    status_->setAutoFillBackground(true);
    status_->hide();
    moves_->hide();
    moves_->setGeometry(ClientWidth, 0, MoveListWidget::Width, ClientHeight);
    setFixedSize(ClientWidth, ClientHeight);
}

void ViewPanels::setClient(QWidget* client) {
    client->setParent(this);
    client->move(0, 0);
    client_ = client;
}

void ViewPanels::arrange(const ViewOptions& options) {
    // The coordinates take a band on each side of the client area.
    margin_ = options.Coordinates ? CoordinateBand : 0;
    const int inner = ClientWidth + 2 * margin_;
    const int width = inner + (options.MoveList ? MoveListWidget::Width : 0);
    const int height =
        ClientHeight + 2 * margin_ + (options.StatusLine ? StatusLineWidget::Height : 0);
    if (client_) client_->move(margin_, margin_);
    moves_->setGeometry(inner, 0, MoveListWidget::Width, ClientHeight + 2 * margin_);
    status_->setGeometry(0, ClientHeight + 2 * margin_, width, StatusLineWidget::Height);
    status_->setVisible(options.StatusLine);
    moves_->setVisible(options.MoveList);
    update();
    if (size() == QSize(width, height)) return;
    setFixedSize(width, height);
    // The window takes its new size now, not at the next turn of the event
    // loop, so that it can be kept on the screen at once.
    if (QLayout* layout = window()->layout()) layout->activate();
    keepWindowOnScreen();
}

void ViewPanels::paintEvent(QPaintEvent*) {
    if (margin_ == 0) return;
    QPainter painter(this);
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

void ViewPanels::onEntryClicked(std::function<void(int entry)> run) {
    moves_->onEntryClicked = std::move(run);
}

void ViewPanels::keepWindowOnScreen() {
    QWidget* form = window();
    if (!form->isVisible() || !form->screen()) return;
    const QRect frame = form->frameGeometry();
    const QPoint corner = KeptOn(form->screen()->availableGeometry(), frame);
    if (corner != frame.topLeft()) form->move(corner);
}

} // namespace wexel
