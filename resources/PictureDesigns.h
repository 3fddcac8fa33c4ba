// The designs of the board cells and of the setup buttons' pictures, drawn
// at any device pixel ratio. The generator writes them at ratio 1 into the
// program's pictures; the window draws them for its screen's ratio.
#pragma once

#include <QImage>

#include <span>

#include "resources/Canvas.h"

namespace wexel::pictures {

inline constexpr int CellSize = 49;
inline constexpr int ButtonPictureSize = 40;

// The board cells in the order of the image list: empty square, light disc,
// dark disc, move marker, hint marker, and the light and dark disc marked as
// the last move. A new cell is one more entry: a
// function that paints the 49 x 49 logical pixels of the canvas.
using CellDesign = void (*)(Canvas& cell);
std::span<const CellDesign> CellDesigns();

// Board cell `image` at `grid`; at ratio 1 it is 49 x 49 pixels.
QImage DrawCell(int image, PixelGrid grid = {});

// The pictures of the three setup buttons.
enum class ButtonPicture { PutWhite, PutBlack, PutNothing };
QImage DrawButtonPicture(ButtonPicture picture, double ratio = 1);

} // namespace wexel::pictures
