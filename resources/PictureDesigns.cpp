#include "resources/PictureDesigns.h"

#include <cmath>
#include <iterator>

#include "resources/Pictures.h"

namespace wexel::pictures {

namespace {

const QColor FrameGrey(128, 128, 128);
const QColor EmptyField(222, 225, 227);
const QColor DiscField(225, 223, 225);
const QColor ButtonField(229, 229, 229);

// How much of the highlight toward the lower right falls on (u, v).
double Highlight(double u, double v, double radius) {
    const double d = std::hypot(u - 0.32, v - 0.36) / radius;
    return d >= 1 ? 0 : (1 - d) * (1 - d);
}

Rgb WhiteDiscShade(double u, double v) {
    const double rim = SmoothStep(0.45, 1.0, std::hypot(u, v));
    const Rgb paleYellow{247, 243, 205};
    const Rgb olive{139, 137, 78};
    return Mix(Mix(paleYellow, olive, rim), Rgb{255, 255, 255}, Highlight(u, v, 0.6));
}

Rgb BlackDiscShade(double u, double v) {
    const double rim = SmoothStep(0.0, 1.0, std::hypot(u, v));
    const Rgb midGrey{128, 128, 128};
    const Rgb black{0, 0, 0};
    return Mix(Mix(midGrey, black, rim), Rgb{178, 178, 178}, 0.8 * Highlight(u, v, 0.55));
}

Rgb SilverDiscShade(double u, double v) {
    const double rim = SmoothStep(0.35, 1.0, std::hypot(u, v));
    const Rgb white{252, 252, 252};
    const Rgb silver{150, 152, 160};
    return Mix(Mix(white, silver, rim), Rgb{255, 255, 255}, Highlight(u, v, 0.5));
}

// --------------------------------------------------------------- board cells

void EmptyCell(Canvas& cell) {
    cell.fill(EmptyField);
    cell.fillRect(0, 0, CellSize, 1, FrameGrey);
    cell.fillRect(0, CellSize - 1, CellSize, 1, FrameGrey);
    cell.fillRect(0, 0, 1, CellSize, FrameGrey);
    cell.fillRect(CellSize - 1, 0, 1, CellSize, FrameGrey);
}

// The disc covers x 11..37 and y 10..37 of the cell.
void DiscCell(Canvas& cell, Rgb (*shade)(double, double)) {
    EmptyCell(cell);
    cell.fillRect(1, 1, CellSize - 2, CellSize - 2, DiscField);
    cell.paintDisc({11, 10, 27, 28, shade}, FromColor(DiscField));
}

void LightDiscCell(Canvas& cell) {
    DiscCell(cell, WhiteDiscShade);
}

void DarkDiscCell(Canvas& cell) {
    DiscCell(cell, BlackDiscShade);
}

// The last move's disc carries a red dot in its middle.
void MarkLastMove(Canvas& cell) {
    constexpr double Radius = 3.5;
    cell.paintDisc({24.5 - Radius, 24.0 - Radius, 2 * Radius, 2 * Radius,
                    [](double, double) {
                        return Rgb{214, 34, 34};
                    }},
                   std::nullopt);
}

void LightDiscLastMoveCell(Canvas& cell) {
    LightDiscCell(cell);
    MarkLastMove(cell);
}

void DarkDiscLastMoveCell(Canvas& cell) {
    DarkDiscCell(cell);
    MarkLastMove(cell);
}

void MarkerCell(Canvas& cell) {
    EmptyCell(cell);
    cell.fillRect(23, 23, 4, 4, FrameGrey);
}

void HintCell(Canvas& cell) {
    EmptyCell(cell);
    cell.fillRect(15, 25, 19, 1, FrameGrey);
    cell.fillRect(24, 16, 1, 19, FrameGrey);
}

constexpr CellDesign Cells[] = {EmptyCell, LightDiscCell,         DarkDiscCell,        MarkerCell,
                                HintCell,  LightDiscLastMoveCell, DarkDiscLastMoveCell};
static_assert(std::size(Cells) == CellCount, "every image of the image list has its design");

} // namespace

std::span<const CellDesign> CellDesigns() {
    return Cells;
}

QImage DrawCell(int image, PixelGrid grid) {
    if (image < 0 || image >= int(std::size(Cells))) return {};
    Canvas cell(CellSize, CellSize, QImage::Format_RGB32, grid);
    Cells[image](cell);
    return cell.image();
}

// ----------------------------------------------------- setup button pictures

// The one-pixel border is the pictures' transparent colour: black, and not
// shown.
QImage DrawButtonPicture(ButtonPicture picture, double ratio) {
    Canvas canvas(ButtonPictureSize, ButtonPictureSize, QImage::Format_ARGB32, {ratio});
    canvas.fill(QColor(0, 0, 0, 0));
    canvas.fillRect(1, 1, ButtonPictureSize - 2, ButtonPictureSize - 2, ButtonField);
    // Kept within rows 8..31, the part that a 25-pixel-high button shows.
    Rgb (*shade)(double, double) = picture == ButtonPicture::PutWhite   ? SilverDiscShade
                                   : picture == ButtonPicture::PutBlack ? BlackDiscShade
                                                                        : nullptr;
    if (shade) canvas.paintDisc({9, 9, 22, 22, shade}, FromColor(ButtonField));
    return canvas.image();
}

} // namespace wexel::pictures
