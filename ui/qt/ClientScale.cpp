#include "ui/qt/ClientScale.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

#include "ui/qt/PictureButton.h"

namespace wexel {

QRect Scaled(const QRect& design, double scale) {
    if (scale == 1) return design;
    const int left = int(std::floor(design.left() * scale));
    const int top = int(std::floor(design.top() * scale));
    const int right = int(std::ceil((design.left() + design.width()) * scale));
    const int bottom = int(std::ceil((design.top() + design.height()) * scale));
    return QRect(left, top, right - left, bottom - top);
}

QPoint Unscaled(const QPointF& at, double scale) {
    return QPoint(int(std::floor(at.x() / scale)), int(std::floor(at.y() / scale)));
}

double FitScale(const QSize& design, const QSize& room) {
    const double across = double(room.width()) / design.width();
    const double down = double(room.height()) / design.height();
    return std::clamp(std::min(across, down), MinimumScale, MaximumScale);
}

QFont ScaledFont(const QFont& design, double scale) {
    QFont font = design;
    if (scale == 1) return font;
    if (design.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(design.pixelSize() * scale))));
    } else if (design.pointSizeF() > 0) {
        font.setPointSizeF(design.pointSizeF() * scale);
    }
    return font;
}

ClientScaler::ClientScaler(QWidget* client) : client_(client), clientFont_(client->font()) {
    for (QObject* child : client->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        designs_.push_back({widget, widget->geometry(), widget->font(),
                            widget->testAttribute(Qt::WA_SetFont),
                            qobject_cast<QLabel*>(widget) != nullptr});
    }
}

void ClientScaler::apply(double scale) {
    if (scale == scale_) return;
    scale_ = scale;
    client_->setFont(ScaledFont(clientFont_, scale));
    for (const Design& d : designs_) {
        if (d.ownFont) d.widget->setFont(ScaledFont(d.font, scale));
        if (auto* picture = qobject_cast<PictureButton*>(d.widget)) picture->setScale(scale);
        if (d.label) {
            d.widget->move(Scaled(d.geometry, scale).topLeft());
            d.widget->adjustSize();
        } else {
            d.widget->setGeometry(Scaled(d.geometry, scale));
        }
    }
}

} // namespace wexel
