#include "ui/qt/ViewPanels.h"

#include <QLayout>
#include <QScreen>

#include <algorithm>

#include "seam/Window.h"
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
}

void ViewPanels::arrange(const ViewOptions& options) {
    const int width = ClientWidth + (options.MoveList ? MoveListWidget::Width : 0);
    const int height = ClientHeight + (options.StatusLine ? StatusLineWidget::Height : 0);
    status_->setGeometry(0, ClientHeight, width, StatusLineWidget::Height);
    status_->setVisible(options.StatusLine);
    moves_->setVisible(options.MoveList);
    if (size() == QSize(width, height)) return;
    setFixedSize(width, height);
    // The window takes its new size now, not at the next turn of the event
    // loop, so that it can be kept on the screen at once.
    if (QLayout* layout = window()->layout()) layout->activate();
    keepWindowOnScreen();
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
