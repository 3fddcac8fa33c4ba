// A button that shows a picture instead of a caption, centred and clipped to
// the button, and never takes the keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace wexel {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap& picture, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace wexel
