#include "resources/Pictures.h"

#include <stdexcept>

namespace wexel::pictures {

QString cellPath(int image) {
    return QStringLiteral(":/images/cell%1.png").arg(image);
}

QImage load(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        throw std::runtime_error("The picture " + path.toStdString() +
                                 " is missing from the program");
    }
    return image;
}

} // namespace wexel::pictures
