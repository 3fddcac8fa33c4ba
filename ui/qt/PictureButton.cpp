#include "ui/qt/PictureButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "resources/Pictures.h"

namespace wexel {

PictureButton::PictureButton(pictures::ButtonPicture picture, QWidget* parent)
    : QAbstractButton(parent), design_(picture),
      picture_(QPixmap::fromImage(pictures::buttonImage(picture, 1))) {
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureButton::sizeHint() const {
    return QSize(pictures::ButtonPictureSize, pictures::ButtonPictureSize);
}

void PictureButton::setScale(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    picture_ = QPixmap();
    update();
}

const QPixmap& PictureButton::picture() {
    const double ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        // Drawn for the device pixels it covers, shown at the window's ratio.
        picture_ = QPixmap::fromImage(pictures::buttonImage(design_, ratio * scale_));
        picture_.setDevicePixelRatio(ratio);
    }
    return picture_;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Centred like a caption, and pushed in with the button while it is held.
    const QPixmap& shown = picture();
    const QSizeF size = shown.deviceIndependentSize();
    QPointF at((width() - size.width()) / 2, (height() - size.height()) / 2);
    constexpr int Size = pictures::ButtonPictureSize;
    if (scale_ == 1) at = QPointF((width() - Size) / 2, (height() - Size) / 2);
    if (isDown()) at += QPointF(scale_, scale_);
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.drawPixmap(at, shown);
}

} // namespace wexel
