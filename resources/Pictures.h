// The game's pictures, compiled into the program from the images that
// make_images draws. Each is loaded once, by the window that shows it.
#pragma once

#include <QImage>
#include <QString>

namespace wexel::pictures {

// The board cells in the order of the image list: empty square, light disc,
// dark disc, move marker, hint marker, and the light and the dark disc
// marked as the last move.
inline constexpr int CellCount = 7;
QString cellPath(int image);

inline constexpr const char* PutWhite = ":/images/putwhite.png";
inline constexpr const char* PutBlack = ":/images/putblack.png";
inline constexpr const char* PutNothing = ":/images/putnothing.png";
inline constexpr const char* Icon = ":/images/wexel.png";

// The picture at `path`; throws std::runtime_error when it cannot be read,
// which only a broken build can cause.
QImage load(const QString& path);

} // namespace wexel::pictures
