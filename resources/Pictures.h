// The game's pictures as the program shows them: at ratio 1 the images that
// make_images drew at build time, compiled into the program; for a screen
// of any other device pixel ratio the same designs drawn for that ratio.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

#include <map>
#include <tuple>

#include "resources/Canvas.h"
#include "resources/PictureDesigns.h"

namespace wexel::pictures {

// The board cells in the order of the image list: empty square, light disc,
// dark disc, move marker, hint marker, and the light and the dark disc
// marked as the last move.
inline constexpr int CellCount = 7;
QString cellPath(int image);

inline constexpr const char* PutWhite = ":/images/putwhite.png";
inline constexpr const char* PutBlack = ":/images/putblack.png";
inline constexpr const char* PutNothing = ":/images/putnothing.png";
inline constexpr const char* Icon = ":/images/wexel-32.png";
QString iconPath(int size);

// The picture at `path`; throws std::runtime_error when it cannot be read,
// which only a broken build can cause.
QImage load(const QString& path);

// Where a picture whose top left corner is at logical pixel (left, top)
// lands on a screen of `ratio`: the device pixel of its corner, and the
// grid that keeps its pixel edges on those of its neighbours.
struct Placement {
    QPoint device;
    PixelGrid grid;
};
Placement place(int left, int top, double ratio);

// Board cell `image` drawn on `grid`, with its device pixel ratio set.
QImage cellImage(int image, const PixelGrid& grid);

// The board cells drawn for one ratio at a time, each once per grid phase;
// a cell of another ratio starts the cache afresh.
class CellCache {
public:
    const QImage& at(int image, const PixelGrid& grid);

private:
    double ratio_ = 0;
    std::map<std::tuple<int, double, double>, QImage> cells_;
};
QImage buttonImage(ButtonPicture picture, double ratio);

// The application icon in all its sizes.
QIcon appIcon();

} // namespace wexel::pictures
