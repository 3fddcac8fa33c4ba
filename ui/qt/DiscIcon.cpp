#include "ui/qt/DiscIcon.h"

#include <QImage>

namespace wexel {

QPixmap DiscIcon(const QPixmap& cell, int size, qreal ratio) {
    // The disc covers x 11..37 and y 10..37 of the cell.
    const qreal cellRatio = cell.devicePixelRatio();
    const QRect disc(int(11 * cellRatio), int(10 * cellRatio), int(27 * cellRatio),
                     int(28 * cellRatio));
    const int pixels = int(size * ratio + 0.5);
    QPixmap icon = QPixmap::fromImage(cell.toImage().copy(disc).scaled(
        pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    icon.setDevicePixelRatio(ratio);
    return icon;
}

} // namespace wexel
