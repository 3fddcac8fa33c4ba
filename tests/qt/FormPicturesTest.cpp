// The window's pictures at the device pixel ratio of its screen: at ratio 1
// exactly the pictures of earlier versions, at any other ratio the cells
// and button pictures drawn for it, and drawn anew when the window moves to
// a screen of another ratio.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "resources/Pictures.h"
#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"

namespace wexel::test {
namespace {

using FormPictures = FormTest;

QImage Reference(const QString& name) {
    return QImage(QStringLiteral(WEXEL_REFERENCE_DIR "/") + name)
        .convertToFormat(QImage::Format_ARGB32);
}

// The device pixels of `client` in the rectangle of `part`, placed at
// `device`.
bool Shows(const QImage& client, QPoint device, const QImage& part, QRect within = {}) {
    const QImage want = part.convertToFormat(QImage::Format_ARGB32);
    if (within.isNull()) within = want.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = want.pixel(x, y);
            if (qAlpha(p) != 255) continue;
            if ((client.pixel(device.x() + x, device.y() + y) & 0xffffff) != (p & 0xffffff))
                return false;
        }
    }
    return true;
}

double RatioOf(const QImage& client) {
    return double(client.width()) / ClientWidth;
}

TEST_F(FormPictures, BoardCellsAreDrawnForTheScreenRatio) {
    const QImage client = ClientRendered(*form);
    const double ratio = RatioOf(client);
    struct Case {
        int column, row, image;
    };
    // The start position: a light and a dark disc, a marker, an empty square.
    for (const Case& c : {Case{4, 4, LightDisc}, Case{5, 4, DarkDisc}, Case{4, 3, MoveMarker},
                          Case{1, 1, EmptyCell}}) {
        SCOPED_TRACE(testing::Message() << "cell " << c.column << c.row << " at " << ratio);
        const pictures::Placement at = pictures::place(CellLeft(c.column), CellTop(c.row), ratio);
        const QImage reference = Reference(QStringLiteral("cell%1.png").arg(c.image));
        if (ratio == 1) {
            EXPECT_TRUE(Shows(client, at.device, reference)) << "the picture of earlier versions";
            continue;
        }
        EXPECT_TRUE(Shows(client, at.device, pictures::DrawCell(c.image, at.grid)));
        if (c.image == LightDisc || c.image == DarkDisc) {
            const QImage enlarged = reference.scaled(reference.size() * ratio);
            EXPECT_FALSE(Shows(client, at.device, enlarged)) << "not the small picture enlarged";
            if (ratio == 2) {
                EXPECT_GT(DetailedDiscBlocks(client, at.device), 150);
            }
        }
    }
}

TEST_F(FormPictures, PictureButtonsAreDrawnForTheScreenRatio) {
    form->controller().trigger(Control::Setupboard);
    const QImage client = ClientRendered(*form);
    const double ratio = RatioOf(client);
    struct Case {
        const char* name;
        pictures::ButtonPicture picture;
        QPoint at;
    };
    for (const Case& c : {Case{"putwhite", pictures::ButtonPicture::PutWhite, {288, 408}},
                          Case{"putblack", pictures::ButtonPicture::PutBlack, {288, 432}}}) {
        SCOPED_TRACE(c.name);
        // The 40 x 40 picture centred on the 49 x 25 button shows rows 8..31
        // and columns 1..38, inside the button's edge.
        const QImage picture = ratio == 1
                                   ? Reference(QString::fromLatin1(c.name) + QStringLiteral(".png"))
                                   : pictures::DrawButtonPicture(c.picture, ratio);
        const QPoint device((c.at + QPoint(4, -7)) * ratio);
        const QRect shown(QPoint(int(2 * ratio), int(9 * ratio)),
                          QPoint(int(37 * ratio), int(30 * ratio)));
        EXPECT_TRUE(Shows(client, device, picture, shown));
    }
}

// Two screens side by side, of ratios 1 and 2 (the configuration of the
// offscreen platform that runs this test).
TEST_F(FormPictures, MovingToAScreenOfAnotherRatioRedraws) {
    QScreen* plain = nullptr;
    QScreen* fine = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        (screen->devicePixelRatio() == 2 ? fine : plain) = screen;
    }
    ASSERT_TRUE(plain && fine && plain->devicePixelRatio() == 1);
    form->windowHandle()->setScreen(plain);
    QTest::qWait(50);
    ASSERT_EQ(form->devicePixelRatioF(), 1);
    clickCell(4, 3);
    QTest::qWait(20);
    const BoardText before = shown();
    ASSERT_EQ(ShownBoard(ClientOnScreen(*form)), before);

    form->windowHandle()->setScreen(fine);
    QTest::qWait(50);
    ASSERT_EQ(form->devicePixelRatioF(), 2);
    // The offscreen platform keeps its stored picture at ratio 1 whatever
    // the screen, so the window is asked for a fresh picture.
    const QImage fresh = ClientRendered(*form);
    ASSERT_EQ(fresh.width(), 2 * ClientWidth);
    EXPECT_EQ(ShownBoard(fresh), before) << "every cell drawn for ratio 2";
    EXPECT_GT(DetailedDiscBlocks(fresh, pictures::place(CellLeft(4), CellTop(4), 2).device), 150);

    form->windowHandle()->setScreen(plain);
    QTest::qWait(50);
    EXPECT_EQ(ClientRendered(*form).width(), ClientWidth);
    EXPECT_EQ(shown(), before);
}

} // namespace
} // namespace wexel::test
