#include "resources/Pictures.h"

#include <cmath>
#include <stdexcept>

#include "resources/IconDesign.h"

namespace wexel::pictures {

namespace {

bool IsDefault(const PixelGrid& grid) {
    const PixelGrid standard;
    return grid.ratio == standard.ratio && grid.phase == standard.phase;
}

const char* ButtonPath(ButtonPicture picture) {
    switch (picture) {
    case ButtonPicture::PutWhite:
        return PutWhite;
    case ButtonPicture::PutBlack:
        return PutBlack;
    case ButtonPicture::PutNothing:
        return PutNothing;
    }
    return PutNothing;
}

} // namespace

QString cellPath(int image) {
    return QStringLiteral(":/images/cell%1.png").arg(image);
}

QString iconPath(int size) {
    return QStringLiteral(":/images/wexel-%1.png").arg(size);
}

QImage load(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("The picture " + path.toStdString() +
                                 " is missing from the program");
    }
    return image;
}

Placement place(int left, int top, double ratio) {
    const double x = left * ratio + 0.5, y = top * ratio + 0.5;
    return {QPoint(int(std::floor(x)), int(std::floor(y))),
            PixelGrid{ratio, QPointF(x - std::floor(x), y - std::floor(y))}};
}

QImage cellImage(int image, const PixelGrid& grid) {
    if (IsDefault(grid)) return load(cellPath(image));
    return DrawCell(image, grid);
}

const QImage& CellCache::at(int image, const PixelGrid& grid) {
    if (ratio_ != grid.ratio) {
        cells_.clear();
        ratio_ = grid.ratio;
    }
    const auto key = std::make_tuple(image, grid.phase.x(), grid.phase.y());
    auto found = cells_.find(key);
    if (found == cells_.end()) {
        // Cells are opaque; one format for all of them.
        found =
            cells_.emplace(key, cellImage(image, grid).convertToFormat(QImage::Format_RGB32)).first;
    }
    return found->second;
}

QImage buttonImage(ButtonPicture picture, double ratio) {
    if (ratio == 1) return load(QString::fromLatin1(ButtonPath(picture)));
    return DrawButtonPicture(picture, ratio);
}

QIcon appIcon() {
    QIcon icon;
    for (int size : IconSizes) icon.addPixmap(QPixmap::fromImage(load(iconPath(size))));
    return icon;
}

} // namespace wexel::pictures
