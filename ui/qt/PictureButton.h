// A button that shows a picture instead of a caption, centred and clipped to
// the button, and never takes the keyboard focus. The picture is drawn for
// the device pixel ratio of the screen the button is on.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "resources/PictureDesigns.h"

namespace wexel {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(pictures::ButtonPicture picture, QWidget* parent);

    QSize sizeHint() const override;
    // The picture drawn `scale` times its design size.
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture();

    pictures::ButtonPicture design_;
    QPixmap picture_;
    double scale_ = 1;
};

} // namespace wexel
