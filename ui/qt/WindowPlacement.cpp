#include "ui/qt/WindowPlacement.h"

namespace wexel {

namespace {

int Start(int areaStart, int areaLength, int length) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

} // namespace

QPoint PlacedOn(const QRect& available, const QSize& frame) {
    return {Start(available.left(), available.width(), frame.width()),
            Start(available.top(), available.height(), frame.height())};
}

} // namespace wexel
