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

QPoint KeptOn(const QRect& available, const QRect& frame) {
    const auto along = [](int start, int size, int areaStart, int areaSize) {
        return std::max(areaStart, std::min(start, areaStart + areaSize - size));
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

} // namespace wexel
