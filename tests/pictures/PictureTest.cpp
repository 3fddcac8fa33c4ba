// The picture designs: at ratio 1 exactly the pictures the program has
// always shown; at any other ratio the same layout in logical pixels with
// the detail of the device pixels.
#include <QGuiApplication>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "resources/IconDesign.h"
#include "resources/PictureDesigns.h"
#include "resources/Pictures.h"
#include "seam/Window.h"
#include "tests/qt/BoardReading.h"

namespace wexel::pictures {
namespace {

using wexel::CellSize;

QImage Reference(const char* name) {
    const QImage image(QStringLiteral(WEXEL_REFERENCE_DIR "/") + QString::fromLatin1(name));
    EXPECT_FALSE(image.isNull()) << name;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where two pictures differ, or "" when they are the same.
std::string Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size()) return "sizes differ";
    for (int py = 0; py < x.height(); ++py) {
        for (int px = 0; px < x.width(); ++px) {
            if (x.pixel(px, py) != y.pixel(px, py)) {
                return "pixel " + std::to_string(px) + ", " + std::to_string(py);
            }
        }
    }
    return "";
}

TEST(PictureDesigns, AtRatioOneAreThePicturesOfEarlierVersions) {
    struct Case {
        const char* reference;
        QImage drawn;
    };
    const Case cases[] = {
        {"cell0.png", DrawCell(EmptyCell)},
        {"cell1.png", DrawCell(LightDisc)},
        {"cell2.png", DrawCell(DarkDisc)},
        {"cell3.png", DrawCell(MoveMarker)},
        {"cell4.png", DrawCell(HintMarker)},
        {"cell5.png", DrawCell(LightDiscLastMove)},
        {"cell6.png", DrawCell(DarkDiscLastMove)},
        {"putwhite.png", DrawButtonPicture(ButtonPicture::PutWhite)},
        {"putblack.png", DrawButtonPicture(ButtonPicture::PutBlack)},
        {"putnothing.png", DrawButtonPicture(ButtonPicture::PutNothing)},
        {"wexel.png", DrawIcon(ClassicIconSize)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Difference(c.drawn, Reference(c.reference)), "") << c.reference;
    }
    EXPECT_EQ(int(CellDesigns().size()), CellCount);
}

constexpr double Ratios[] = {1.25, 1.5, 1.75, 2, 2.5, 3};

// The device pixel in the middle of logical pixel (x, y).
QRgb AtLogical(const QImage& image, double ratio, int x, int y) {
    return image.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
}

TEST(PictureDesigns, CellsKeepTheirLayoutAtEveryRatio) {
    for (double ratio : Ratios) {
        for (int cell = 0; cell < CellCount; ++cell) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", cell " << cell);
            const QImage drawn = DrawCell(cell, {ratio});
            const QImage flat = Reference(("cell" + std::to_string(cell) + ".png").c_str());
            ASSERT_EQ(drawn.width(), int(std::floor(CellSize * ratio + 0.5)));
            ASSERT_EQ(drawn.devicePixelRatio(), ratio);
            const bool disc = cell == LightDisc || cell == DarkDisc || cell == LightDiscLastMove ||
                              cell == DarkDiscLastMove;
            for (int y = 0; y < CellSize; ++y) {
                for (int x = 0; x < CellSize; ++x) {
                    const QColor want(flat.pixel(x, y)), got(AtLogical(drawn, ratio, x, y));
                    // Inside the disc the shading is sampled elsewhere and
                    // its edge is drawn anew; everything else is the same.
                    const bool onDisc = disc && x >= 10 && x <= 38 && y >= 9 && y <= 38;
                    // So is the edge of the last move's dot.
                    const bool marked = cell == LightDiscLastMove || cell == DarkDiscLastMove;
                    const bool onDotEdge = marked && x >= 20 && x <= 28 && y >= 19 && y <= 28 &&
                                           !(x >= 23 && x <= 25 && y >= 22 && y <= 25);
                    if (onDotEdge) continue;
                    if (!onDisc) {
                        ASSERT_EQ(got, want) << "logical pixel " << x << ", " << y;
                    } else if (x >= 16 && x <= 32 && y >= 15 && y <= 32) {
                        ASSERT_LE(std::abs(got.lightness() - want.lightness()), 24)
                            << "logical pixel " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(PictureDesigns, DiscsCarryDetailAtDeviceResolution) {
    for (int cell : {LightDisc, DarkDisc}) {
        SCOPED_TRACE(cell);
        const QImage doubled = Reference(("cell" + std::to_string(cell) + ".png").c_str())
                                   .scaled(2 * CellSize, 2 * CellSize);
        EXPECT_EQ(test::DetailedDiscBlocks(doubled), 0);
        EXPECT_GT(test::DetailedDiscBlocks(DrawCell(cell, {2.0})), 150);
    }
    for (ButtonPicture b : {ButtonPicture::PutWhite, ButtonPicture::PutBlack}) {
        const QImage picture = DrawButtonPicture(b, 2);
        EXPECT_EQ(picture.size(), QSize(80, 80));
        EXPECT_GT(test::DetailedDiscBlocks(picture), 100);
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "the border stays transparent";
    }
}

TEST(PictureDesigns, NeighbouringCellsShareTheirGridLinesOnTheDevice) {
    // Cells lie 48 logical pixels apart and overlap by their frame line; at
    // any ratio the next cell must start on the device column where this
    // cell's last frame line is drawn, or the grid shows a seam or a double
    // line.
    for (double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        for (int i = 1; i < 8; ++i) {
            const int left = 48 * i - 43, top = 48 * i - 32;
            const Placement here = place(left, top, ratio);
            const Placement next = place(left + 48, top + 48, ratio);
            EXPECT_EQ(here.device.x() + here.grid.deviceX(48) - here.grid.deviceX(0),
                      next.device.x());
            EXPECT_EQ(here.device.y() + here.grid.deviceY(48) - here.grid.deviceY(0),
                      next.device.y());
            const QImage cell = DrawCell(EmptyCell, next.grid);
            EXPECT_EQ(next.device.x() + cell.width(), place(left + 97, top, ratio).device.x());
        }
    }
}

TEST(Icon, ComesInEverySizeWithTheBoardInTheMiddle) {
    for (int size : IconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = DrawIcon(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size * 3 / 4)), 255) << "the board is opaque";
        // The two discs of a diagonal are light, the others dark.
        const double cell = size <= 24 ? size * 15 / 32.0 : size * 11.5 / 32.0;
        const double left = size <= 24 ? size / 32.0 : size * 5 / 32.0;
        const double top = size <= 24 ? size / 32.0 : size * 9 / 32.0;
        auto lightness = [&](int col, int row) {
            return QColor(
                       icon.pixel(int(left + (col + 0.35) * cell), int(top + (row + 0.35) * cell)))
                .lightness();
        };
        EXPECT_GT(lightness(0, 0), 150);
        EXPECT_GT(lightness(1, 1), 150);
        EXPECT_LT(lightness(1, 0), 110);
        EXPECT_LT(lightness(0, 1), 110);
    }
}

TEST(Icon, TheWindowsIconHoldsEverySize) {
    const QIcon icon = appIcon();
    for (int size : IconSizes) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(Difference(icon.pixmap(QSize(size, size)).toImage(), DrawIcon(size)), "");
    }
}

TEST(Icon, ScalableDesignIsAnSvgOfTheSameBoard) {
    QXmlStreamReader svg(IconSvg());
    int circles = 0, paths = 0;
    QString viewBox;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        if (svg.name() == QLatin1String("svg"))
            viewBox = svg.attributes().value("viewBox").toString();
        if (svg.name() == QLatin1String("circle")) ++circles;
        if (svg.name() == QLatin1String("path")) ++paths;
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("0 0 32 32"));
    EXPECT_EQ(circles, 4) << "the four centre discs";
    EXPECT_EQ(paths, 1) << "the lettering";
}

TEST(GameFileIcon, IsASheetWithTheStartDiscsInEverySize) {
    for (int size : IconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = DrawGameFileIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const double unit = size / 32.0;
        auto at = [&](double x, double y) { return icon.pixel(int(x * unit), int(y * unit)); };
        EXPECT_EQ(qAlpha(at(31, 0.5)), 0) << "the folded corner is cut away";
        EXPECT_EQ(qAlpha(at(1, 16)), 0) << "beside the sheet";
        EXPECT_EQ(at(14, 6), qRgb(255, 255, 255)) << "the sheet above the board";
        auto lightness = [&](int col, int row) {
            return QColor(at(7.5 + (col + 0.4) * 8.5, 11.5 + (row + 0.4) * 8.5)).lightness();
        };
        EXPECT_GT(lightness(0, 0), 150);
        EXPECT_GT(lightness(1, 1), 150);
        EXPECT_LT(lightness(1, 0), 110);
        EXPECT_LT(lightness(0, 1), 110);
    }
    QXmlStreamReader svg(GameFileIconSvg());
    int circles = 0, polygons = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        if (svg.name() == QLatin1String("circle")) ++circles;
        if (svg.name() == QLatin1String("polygon")) ++polygons;
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(circles, 4) << "the four centre discs";
    EXPECT_EQ(polygons, 2) << "the sheet and its fold";
}

} // namespace
} // namespace wexel::pictures

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
