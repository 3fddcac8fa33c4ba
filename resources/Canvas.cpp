#include "resources/Canvas.h"

#include <algorithm>
#include <cmath>

namespace wexel::pictures {

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb FromColor(const QColor& c) {
    return {double(c.red()), double(c.green()), double(c.blue())};
}

QColor ToColor(Rgb c) {
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return QColor(channel(c.r), channel(c.g), channel(c.b));
}

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

int PixelGrid::deviceX(double u) const {
    return int(std::floor(u * ratio + phase.x()));
}

int PixelGrid::deviceY(double v) const {
    return int(std::floor(v * ratio + phase.y()));
}

Canvas::Canvas(int logicalWidth, int logicalHeight, QImage::Format format, PixelGrid grid)
    : grid_(grid), image_(grid.deviceX(logicalWidth) - grid.deviceX(0),
                          grid.deviceY(logicalHeight) - grid.deviceY(0), format) {
    image_.setDevicePixelRatio(grid.ratio);
}

void Canvas::fill(const QColor& color) {
    image_.fill(color);
}

void Canvas::fillRect(int x, int y, int width, int height, const QColor& color) {
    const int x0 = grid_.deviceX(0), y0 = grid_.deviceY(0);
    const int left = std::max(grid_.deviceX(x) - x0, 0);
    const int right = std::min(grid_.deviceX(x + width) - x0, image_.width());
    const int top = std::max(grid_.deviceY(y) - y0, 0);
    const int bottom = std::min(grid_.deviceY(y + height) - y0, image_.height());
    for (int dy = top; dy < bottom; ++dy) {
        for (int dx = left; dx < right; ++dx) image_.setPixelColor(dx, dy, color);
    }
}

void Canvas::paintDisc(const Disc& disc, std::optional<Rgb> field) {
    const double cx = disc.left + disc.width / 2;
    const double cy = disc.top + disc.height / 2;
    const double ratio = grid_.ratio;
    // Device coordinate d shows the logical point (d - offset) / ratio.
    const double offsetX = grid_.phase.x() - 0.5 - grid_.deviceX(0);
    const double offsetY = grid_.phase.y() - 0.5 - grid_.deviceY(0);
    const int firstX = std::max(int(std::floor(disc.left * ratio + offsetX)), 0);
    const int endX =
        std::min(int(std::ceil((disc.left + disc.width) * ratio + offsetX)), image_.width());
    const int firstY = std::max(int(std::floor(disc.top * ratio + offsetY)), 0);
    const int endY =
        std::min(int(std::ceil((disc.top + disc.height) * ratio + offsetY)), image_.height());
    constexpr int Samples = 4;
    for (int y = firstY; y < endY; ++y) {
        for (int x = firstX; x < endX; ++x) {
            Rgb sum{0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double px = (x + (sx + 0.5) / Samples - offsetX) / ratio;
                    const double py = (y + (sy + 0.5) / Samples - offsetY) / ratio;
                    const double u = (px - cx) / (disc.width / 2);
                    const double v = (py - cy) / (disc.height / 2);
                    if (u * u + v * v > 1) continue;
                    const Rgb c = disc.shade(u, v);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++inside;
                }
            }
            if (inside == 0) continue;
            const Rgb mean{sum.r / inside, sum.g / inside, sum.b / inside};
            const Rgb under = field ? *field : FromColor(image_.pixelColor(x, y));
            image_.setPixelColor(x, y,
                                 ToColor(Mix(under, mean, double(inside) / (Samples * Samples))));
        }
    }
}

} // namespace wexel::pictures
