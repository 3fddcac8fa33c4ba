#include "resources/IconDesign.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace wexel::pictures {

namespace {

// ------------------------------------------------ the sixteen-colour icon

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

// Every pixel is computed here, so the icon is the same on every build
// machine and needs no font.
QImage ClassicIcon() {
    QImage icon(ClassicIconSize, ClassicIconSize, QImage::Format_Indexed8);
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

// ---------------------------------------------------- the scalable design

// Everything in units of the 32 x 32 icon.
struct Layout {
    bool lettering;
    double left, top, square, line, radius;
};

// The board as in the sixteen-colour icon, below the lettering.
constexpr Layout Full{true, 5, 9, 11.5, 0.6, 4.6};
// The board alone, filling the picture.
constexpr Layout BoardOnly{false, 1, 1, 15, 1.4, 6.2};

const QColor InkColor(0, 0, 128);
const QColor FieldColor(222, 225, 227);
const QColor GridColor(128, 128, 128);

struct Stop {
    double at;
    QColor color;
};
const Stop LightStops[] = {{0, QColor(255, 255, 255)},
                           {0.35, QColor(247, 243, 205)},
                           {0.7, QColor(240, 235, 190)},
                           {1, QColor(139, 137, 78)}};
const Stop DarkStops[] = {{0, QColor(128, 128, 128)},
                          {0.35, QColor(64, 64, 64)},
                          {0.75, QColor(40, 40, 40)},
                          {1, Qt::black}};
// The highlight lies toward the lower right, as on the board's discs.
constexpr double Focal = 0.65;

// The letters as strokes of a pen, upright, on the baseline y = 8; the slant
// comes from a shear about the baseline.
struct Segment {
    char kind; // 'M' move, 'L' line, 'C' curve through two control points
    double x1, y1, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
const std::vector<Segment>& Lettering() {
    static const std::vector<Segment> strokes = [] {
        std::vector<Segment> s = {
            // w
            {'M', 2.5, 3.5},
            {'L', 3.6, 7.6},
            {'L', 4.5, 5},
            {'L', 5.4, 7.6},
            {'L', 6.5, 3.5},
            // x
            {'M', 13.3, 3.5},
            {'L', 17.3, 7.6},
            {'M', 17.3, 3.5},
            {'L', 13.3, 7.6},
            // l
            {'M', 24.6, 0.8},
            {'L', 24.6, 6.6},
            {'C', 24.6, 7.4, 25, 7.7, 25.6, 7.6},
        };
        // e, twice
        for (double x : {8.0, 18.9}) {
            s.push_back({'M', x + 0.4, 5.5});
            s.push_back({'L', x + 3.6, 5.5});
            s.push_back({'C', x + 3.6, 4.2, x + 2.9, 3.4, x + 2, 3.4});
            s.push_back({'C', x + 1, 3.4, x + 0.4, 4.3, x + 0.4, 5.6});
            s.push_back({'C', x + 0.4, 6.9, x + 1.1, 7.6, x + 2.1, 7.6});
            s.push_back({'C', x + 2.8, 7.6, x + 3.3, 7.3, x + 3.6, 6.9});
        }
        return s;
    }();
    return strokes;
}
constexpr double Shear = 0.3;
constexpr double PenWidth = 1.0;

QPainterPath LetteringPath() {
    QPainterPath path;
    for (const Segment& s : Lettering()) {
        if (s.kind == 'M') path.moveTo(s.x1, s.y1);
        if (s.kind == 'L') path.lineTo(s.x1, s.y1);
        if (s.kind == 'C') path.cubicTo(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
    }
    return path;
}

QPointF DiscCentre(const Layout& l, int col, int row) {
    return {l.left + (col + 0.5) * l.square, l.top + (row + 0.5) * l.square};
}

QRadialGradient DiscGradient(const Stop (&stops)[4]) {
    QRadialGradient gradient(QPointF(0.5, 0.5), 0.5, QPointF(Focal, Focal));
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (const Stop& s : stops) gradient.setColorAt(s.at, s.color);
    return gradient;
}

void PaintBoard(QPainter& painter, const Layout& l) {
    const double side = 2 * l.square;
    painter.fillRect(QRectF(l.left, l.top, side, side), FieldColor);
    painter.setPen(QPen(GridColor, l.line, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i <= 2; ++i) {
        const double at = i * l.square + (i == 0 ? l.line / 2 : i == 2 ? -l.line / 2 : 0);
        painter.drawLine(QPointF(l.left + at, l.top), QPointF(l.left + at, l.top + side));
        painter.drawLine(QPointF(l.left, l.top + at), QPointF(l.left + side, l.top + at));
    }
    painter.setPen(Qt::NoPen);
    for (int sq = 0; sq < 4; ++sq) {
        const int col = sq % 2, row = sq / 2;
        painter.setBrush(DiscGradient(col == row ? LightStops : DarkStops));
        painter.drawEllipse(DiscCentre(l, col, row), l.radius, l.radius);
    }
}

void PaintDesign(QPainter& painter, const Layout& l) {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintBoard(painter, l);
    if (!l.lettering) return;
    painter.save();
    painter.setTransform(QTransform(1, 0, -Shear, 1, 8 * Shear, 0), true);
    QPen ink(InkColor, PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(LetteringPath(), ink);
    painter.restore();
}

QString Number(double v) {
    return QString::number(v, 'g', 6);
}

QString SvgStops(const Stop (&stops)[4]) {
    QString text;
    for (const Stop& s : stops) {
        text += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>\n")
                    .arg(Number(s.at), s.color.name());
    }
    return text;
}

// The start of an SVG document of the design's 32 units with the discs'
// gradients.
QString SvgHead(const QString& title) {
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 32 32\">\n"
                       "  <title>%1</title>\n"
                       "  <defs>\n")
            .arg(title);
    const QString gradient = QStringLiteral(
        "    <radialGradient id=\"%1\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" fx=\"%2\" fy=\"%2\">\n");
    svg += gradient.arg(QStringLiteral("light"), Number(Focal)) + SvgStops(LightStops) +
           QStringLiteral("    </radialGradient>\n");
    svg += gradient.arg(QStringLiteral("dark"), Number(Focal)) + SvgStops(DarkStops) +
           QStringLiteral("    </radialGradient>\n");
    svg += QStringLiteral("  </defs>\n");
    return svg;
}

// The board field, its grid and the four discs, as PaintBoard draws them.
QString SvgBoard(const Layout& l) {
    const double side = 2 * l.square;
    QString svg =
        QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
            .arg(Number(l.left), Number(l.top), Number(side), FieldColor.name());
    svg += QStringLiteral("  <g stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"square\">\n")
               .arg(GridColor.name(), Number(l.line));
    for (int i = 0; i <= 2; ++i) {
        const double at = i * l.square + (i == 0 ? l.line / 2 : i == 2 ? -l.line / 2 : 0);
        svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>\n")
                   .arg(Number(l.left + at), Number(l.top), Number(l.top + side));
        svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>\n")
                   .arg(Number(l.left), Number(l.top + at), Number(l.left + side));
    }
    svg += QStringLiteral("  </g>\n");
    for (int sq = 0; sq < 4; ++sq) {
        const int col = sq % 2, row = sq / 2;
        const QPointF c = DiscCentre(l, col, row);
        svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#%4)\"/>\n")
                   .arg(Number(c.x()), Number(c.y()), Number(l.radius),
                        col == row ? QStringLiteral("light") : QStringLiteral("dark"));
    }
    return svg;
}

// ------------------------------------------------ the game file's icon

// A sheet with a folded top right corner and the board of the start
// position on it, in the units of the 32 x 32 icon.
constexpr double PageLeft = 5.5, PageTop = 1.5, PageRight = 26.5, PageBottom = 30.5, Fold = 6;
constexpr Layout PageBoard{false, 7.5, 11.5, 8.5, 0.8, 3.4};
constexpr double PageLine = 1.0;
const QColor PageColor(255, 255, 255);

QPolygonF PageOutline() {
    return QPolygonF({{PageLeft, PageTop},
                      {PageRight - Fold, PageTop},
                      {PageRight, PageTop + Fold},
                      {PageRight, PageBottom},
                      {PageLeft, PageBottom}});
}

QPolygonF PageFold() {
    return QPolygonF({{PageRight - Fold, PageTop},
                      {PageRight - Fold, PageTop + Fold},
                      {PageRight, PageTop + Fold}});
}

QString SvgPoints(const QPolygonF& polygon) {
    QStringList points;
    for (const QPointF& p : polygon) points << Number(p.x()) + ',' + Number(p.y());
    return points.join(' ');
}

} // namespace

QImage DrawIcon(int size) {
    if (size == ClassicIconSize) return ClassicIcon();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.scale(size / 32.0, size / 32.0);
    PaintDesign(painter, size < ClassicIconSize ? BoardOnly : Full);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSvg() {
    QString svg = SvgHead(QStringLiteral("Wexel")) + SvgBoard(Full);

    QString d;
    for (const Segment& s : Lettering()) {
        if (!d.isEmpty()) d += ' ';
        d += QChar::fromLatin1(s.kind);
        d += ' ' + Number(s.x1) + ',' + Number(s.y1);
        if (s.kind == 'C') {
            d += ' ' + Number(s.x2) + ',' + Number(s.y2) + ' ' + Number(s.x3) + ',' + Number(s.y3);
        }
    }
    svg += QStringLiteral("  <path transform=\"matrix(1 0 %1 1 %2 0)\" d=\"%3\" fill=\"none\" "
                          "stroke=\"%4\" stroke-width=\"%5\" stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(Number(-Shear), Number(8 * Shear), d, InkColor.name(), Number(PenWidth));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage DrawGameFileIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(GridColor, PageLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(PageColor);
    painter.drawPolygon(PageOutline());
    painter.setBrush(FieldColor);
    painter.drawPolygon(PageFold());
    PaintBoard(painter, PageBoard);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray GameFileIconSvg() {
    QString svg = SvgHead(QStringLiteral("Wexel game"));
    const QString polygon =
        QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                       "stroke-linejoin=\"miter\"/>\n");
    svg +=
        polygon.arg(SvgPoints(PageOutline()), PageColor.name(), GridColor.name(), Number(PageLine));
    svg +=
        polygon.arg(SvgPoints(PageFold()), FieldColor.name(), GridColor.name(), Number(PageLine));
    svg += SvgBoard(PageBoard);
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace wexel::pictures
