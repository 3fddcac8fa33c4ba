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

const QPixmap& PictureButton::picture() {
    const double ratio = devicePixelRatioF();
    if (picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap::fromImage(pictures::buttonImage(design_, ratio));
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
    constexpr int Size = pictures::ButtonPictureSize;
    QPoint at((width() - Size) / 2, (height() - Size) / 2);
    if (isDown()) at += QPoint(1, 1);
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.drawPixmap(at, picture());
}

} // namespace wexel
