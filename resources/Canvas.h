// A picture drawn for one device pixel ratio. Shapes are given in logical
// pixels, as on a screen of ratio 1, and laid onto the device pixels of the
// ratio: a logical pixel becomes the block of device pixels between its
// rounded edges, and a disc is sampled at device resolution, so the same
// design is crisp at 1, 1.5, 2 or 3 device pixels per logical pixel. At
// ratio 1 every logical pixel is one device pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <functional>
#include <optional>

namespace wexel::pictures {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb FromColor(const QColor& c);
QColor ToColor(Rgb c);
double SmoothStep(double edge0, double edge1, double x);

// A shaded disc: `shade` gives the colour at a point of the unit disc (u, v
// from -1 to 1, v downwards).
struct Disc {
    double left, top, width, height;
    std::function<Rgb(double u, double v)> shade;
};

// Where the logical pixel edges fall: edge u lands on device pixel
// floor(u * ratio + phase). The phase of a picture placed at a fractional
// device position keeps its edges on the same device pixels as its
// neighbours'; 0.5 rounds to the nearest pixel.
struct PixelGrid {
    double ratio = 1;
    QPointF phase{0.5, 0.5};

    int deviceX(double u) const;
    int deviceY(double v) const;
};

class Canvas {
public:
    Canvas(int logicalWidth, int logicalHeight, QImage::Format format, PixelGrid grid = {});

    void fill(const QColor& color);
    void fillRect(int x, int y, int width, int height, const QColor& color);
    // Edge pixels are blended with `field` by the share of 4 x 4 samples per
    // device pixel that fall inside the ellipse; without a field, with what
    // the canvas already shows there.
    void paintDisc(const Disc& disc, std::optional<Rgb> field);

    // The picture, its device pixel ratio set.
    const QImage& image() const { return image_; }

private:
    PixelGrid grid_;
    QImage image_;
};

} // namespace wexel::pictures
