#include "ui/qt/PictureButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace wexel {

PictureButton::PictureButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureButton::sizeHint() const {
    return picture_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Centred like a caption, and pushed in with the button while it is held.
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown()) at += QPoint(1, 1);
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.drawPixmap(at, picture_);
}

} // namespace wexel
