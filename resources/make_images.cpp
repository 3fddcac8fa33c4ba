// Writes the game's pictures as PNG files into the folder given as the only
// argument: the 49 x 49 board cells, the three 40 x 40 pictures of the setup
// buttons and the 32 x 32 application icon.
//
// Every pixel is computed here, so the pictures are the same on every build
// machine and need no font: the icon's lettering is drawn from the small
// bitmap glyphs below.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int CellSize = 49;
constexpr int PictureSize = 40;
constexpr int IconSize = 32;

const QColor FrameGrey(128, 128, 128);
const QColor EmptyField(222, 225, 227);
const QColor DiscField(225, 223, 225);
const QColor ButtonField(229, 229, 229);

struct Rgb {
    double r, g, b;
};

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

// A shaded disc: `shade` gives the colour at a point of the unit disc (u, v
// from -1 to 1, v downwards). Edge pixels are blended with the field by the
// share of 4 x 4 samples that fall inside the ellipse.
struct Disc {
    double left, top, width, height;
    std::function<Rgb(double u, double v)> shade;
};

void PaintDisc(QImage& image, const Disc& disc, Rgb field) {
    const double cx = disc.left + disc.width / 2;
    const double cy = disc.top + disc.height / 2;
    constexpr int Samples = 4;
    for (int y = int(disc.top); y < int(std::ceil(disc.top + disc.height)); ++y) {
        for (int x = int(disc.left); x < int(std::ceil(disc.left + disc.width)); ++x) {
            Rgb sum{0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = (x + (sx + 0.5) / Samples - cx) / (disc.width / 2);
                    const double v = (y + (sy + 0.5) / Samples - cy) / (disc.height / 2);
                    if (u * u + v * v > 1) continue;
                    const Rgb c = disc.shade(u, v);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++inside;
                }
            }
            if (inside == 0) continue;
            const Rgb mean{sum.r / inside, sum.g / inside, sum.b / inside};
            image.setPixelColor(x, y,
                                ToColor(Mix(field, mean, double(inside) / (Samples * Samples))));
        }
    }
}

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

QImage Filled(int size, const QColor& color, QImage::Format format) {
    QImage image(size, size, format);
    image.fill(color);
    return image;
}

// --------------------------------------------------------------- board cells

QImage EmptyCell() {
    QImage cell = Filled(CellSize, EmptyField, QImage::Format_RGB32);
    for (int i = 0; i < CellSize; ++i) {
        cell.setPixelColor(i, 0, FrameGrey);
        cell.setPixelColor(i, CellSize - 1, FrameGrey);
        cell.setPixelColor(0, i, FrameGrey);
        cell.setPixelColor(CellSize - 1, i, FrameGrey);
    }
    return cell;
}

// The disc covers x 11..37 and y 10..37 of the cell.
QImage DiscCell(std::function<Rgb(double, double)> shade) {
    QImage cell = EmptyCell();
    for (int y = 1; y < CellSize - 1; ++y) {
        for (int x = 1; x < CellSize - 1; ++x) cell.setPixelColor(x, y, DiscField);
    }
    PaintDisc(cell, {11, 10, 27, 28, std::move(shade)}, FromColor(DiscField));
    return cell;
}

// The last move: a red dot in the middle of the disc, which shows on the
// pale disc and on the dark one alike.
QImage LastMoveCell(std::function<Rgb(double, double)> shade) {
    QImage cell = DiscCell(std::move(shade));
    const Rgb red{214, 34, 34};
    constexpr double Cx = 24.5, Cy = 24.0, Radius = 3.5;
    constexpr int Samples = 4;
    for (int y = int(Cy - Radius); y <= int(Cy + Radius); ++y) {
        for (int x = int(Cx - Radius); x <= int(Cx + Radius); ++x) {
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double u = x + (sx + 0.5) / Samples - Cx;
                    const double v = y + (sy + 0.5) / Samples - Cy;
                    inside += u * u + v * v <= Radius * Radius ? 1 : 0;
                }
            }
            if (inside == 0) continue;
            const Rgb under = FromColor(cell.pixelColor(x, y));
            cell.setPixelColor(x, y,
                               ToColor(Mix(under, red, double(inside) / (Samples * Samples))));
        }
    }
    return cell;
}

QImage MarkerCell() {
    QImage cell = EmptyCell();
    for (int y = 23; y <= 26; ++y) {
        for (int x = 23; x <= 26; ++x) cell.setPixelColor(x, y, FrameGrey);
    }
    return cell;
}

QImage HintCell() {
    QImage cell = EmptyCell();
    for (int x = 15; x <= 33; ++x) cell.setPixelColor(x, 25, FrameGrey);
    for (int y = 16; y <= 34; ++y) cell.setPixelColor(24, y, FrameGrey);
    return cell;
}

// ----------------------------------------------------- setup button pictures

// The one-pixel border is the pictures' transparent colour: black, and not
// shown.
QImage ButtonPicture(std::function<Rgb(double, double)> shade) {
    QImage picture = Filled(PictureSize, QColor(0, 0, 0, 0), QImage::Format_ARGB32);
    for (int y = 1; y < PictureSize - 1; ++y) {
        for (int x = 1; x < PictureSize - 1; ++x) picture.setPixelColor(x, y, ButtonField);
    }
    // Kept within rows 8..31, the part that a 25-pixel-high button shows.
    if (shade) PaintDisc(picture, {9, 9, 22, 22, std::move(shade)}, FromColor(ButtonField));
    return picture;
}

// ---------------------------------------------------------------------- icon

// Lower-case letters on a grid of seven rows; the x-height is rows 2..6.
struct Glyph {
    int width;
    const char* rows[7];
};

const Glyph GlyphW{5, {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}};
const Glyph GlyphE{4, {"....", "....", ".##.", "#..#", "####", "#...", ".###"}};
const Glyph GlyphX{5, {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}};
const Glyph GlyphL{2, {"#.", "#.", "#.", "#.", "#.", "#.", ".#"}};

// Sixteen colours, index 0 transparent; the rest of the table stays black.
enum IconColor : uint { Clear, Black, DarkGrey, Grey, White, Field, Ink, PaleYellow, Olive };

QImage Icon() {
    QImage icon(IconSize, IconSize, QImage::Format_Indexed8);
    QList<QRgb> colors{qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(64, 64, 64),
                       qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(222, 225, 227),
                       qRgb(0, 0, 128),     qRgb(247, 243, 205), qRgb(139, 137, 78)};
    colors.resize(16, qRgb(0, 0, 0));
    icon.setColorTable(colors);
    icon.fill(Clear);

    // "wexel", slanted by shifting the upper rows to the right.
    const Glyph* word[] = {&GlyphW, &GlyphE, &GlyphX, &GlyphE, &GlyphL};
    int left = 2;
    for (const Glyph* g : word) {
        for (int row = 0; row < 7; ++row) {
            const int slant = (6 - row) / 2;
            for (int col = 0; col < g->width; ++col) {
                if (g->rows[row][col] == '#') icon.setPixel(left + col + slant, 1 + row, Ink);
            }
        }
        left += g->width + 1;
    }

    // The four centre squares of the start position, white on the diagonal
    // from the top left, on a board field with a grey grid.
    constexpr int Top = 9, Left = 5, Square = 11;
    for (int y = Top; y <= Top + 2 * Square; ++y) {
        for (int x = Left; x <= Left + 2 * Square; ++x) {
            const bool grid = (x - Left) % Square == 0 || (y - Top) % Square == 0;
            icon.setPixel(x, y, grid ? Grey : Field);
        }
    }
    for (int sq = 0; sq < 4; ++sq) {
        const int col = sq % 2, row = sq / 2;
        const bool whiteDisc = col == row;
        const double cx = Left + col * Square + Square / 2.0 + 0.5;
        const double cy = Top + row * Square + Square / 2.0 + 0.5;
        for (int y = Top + row * Square + 1; y < Top + (row + 1) * Square; ++y) {
            for (int x = Left + col * Square + 1; x < Left + (col + 1) * Square; ++x) {
                const double u = (x + 0.5 - cx) / 4.6, v = (y + 0.5 - cy) / 4.6;
                const double d = std::hypot(u, v);
                if (d > 1) continue;
                const bool light = std::hypot(u - 0.3, v - 0.3) < 0.45;
                uint index;
                if (whiteDisc)
                    index = d > 0.8 ? Olive : light ? White : PaleYellow;
                else
                    index = d > 0.8 ? Black : light ? Grey : DarkGrey;
                icon.setPixel(x, y, index);
            }
        }
    }
    return icon;
}

bool Save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "make_images: cannot make %s\n", argv[1]);
        return 1;
    }
    // The board cells in the order of the image list.
    const struct {
        const char* name;
        std::function<QImage()> draw;
    } cells[] = {
        {"cell0.png", EmptyCell},
        {"cell1.png", [] { return DiscCell(WhiteDiscShade); }},
        {"cell2.png", [] { return DiscCell(BlackDiscShade); }},
        {"cell3.png", MarkerCell},
        {"cell4.png", HintCell},
        {"cell5.png", [] { return LastMoveCell(WhiteDiscShade); }},
        {"cell6.png", [] { return LastMoveCell(BlackDiscShade); }},
    };
    bool ok = true;
    for (const auto& cell : cells) ok &= Save(cell.draw(), dir, cell.name);
    ok &= Save(ButtonPicture(SilverDiscShade), dir, "putwhite.png");
    ok &= Save(ButtonPicture(BlackDiscShade), dir, "putblack.png");
    ok &= Save(ButtonPicture(nullptr), dir, "putnothing.png");
    ok &= Save(Icon(), dir, "wexel.png");
    return ok ? 0 : 1;
}
