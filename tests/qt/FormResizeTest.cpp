// The window resized: the board, its pictures and every control at the size
// the window gives them, clicks and setup clicks on the squares under them,
// the default size exactly as it always was, and the size kept for the next
// start.
#include <QAbstractButton>
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/SettingsFile.h"
#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"
#include "ui/qt/ClientScale.h"
#include "ui/ViewOptions.h"

namespace wexel::test {
namespace {

class FormResize : public FormTest {
protected:
    QWidget* panels() const { return find<QWidget>("ViewPanels"); }
    // Gives the panels below the menu bar `room`.
    void resizeTo(const QSize& room) {
        form->resize(room + QSize(0, form->menuBar()->height()));
        QTest::qWait(20);
        ASSERT_EQ(panels()->size(), room);
    }
    // A click at the centre of the widget as it lies now.
    void press(const char* name) {
        auto* widget = find<QWidget>(name);
        ASSERT_TRUE(widget && widget->isVisible()) << name;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

struct SizeCase {
    const char* name;
    QSize room;
    double scale;
};

class ResizedWindow : public FormResize, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ResizedWindow, DrawsTheBoardAtItsSizeAndPlaysTheSquaresClicked) {
    const SizeCase& c = GetParam();
    resizeTo(c.room);
    EXPECT_DOUBLE_EQ(form->scale(), c.scale);
    EXPECT_EQ(client()->size(), QSize(ClientWidth, ClientHeight) * c.scale);
    EXPECT_EQ(shown(), BoardOf(state())) << "the start position at the new size";

    // The pictures of the whole client area are those of the designs at
    // this size: the count labels and buttons keep their places on it.
    const QRect pass = find<QWidget>("Hintb")->geometry();
    EXPECT_EQ(pass, Scaled(QRect(136, 416, 33, 25), c.scale));

    playFirstMove();
    EXPECT_EQ(shown(), BoardOf(state()));

    // Setup clicks on each corner square place the dark disc chosen.
    form->controller().trigger(Control::Setupboard);
    press("putblack");
    for (const auto& [column, row] : {std::pair{1, 1}, {8, 1}, {1, 8}, {8, 8}}) {
        clickCell(column, row);
        EXPECT_EQ(At(shown(), column, row), 'x') << column << ", " << row;
    }
    EXPECT_EQ(shown(), PaintedBoard(*form));
    EXPECT_EQ(Discs(shown()), Discs(BoardOf(state())));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizedWindow,
    ::testing::Values(SizeCase{"Half", {198, 230}, 0.5},
                      SizeCase{"OneAndAHalf", {594, 690}, 1.5},
                      SizeCase{"Double", {792, 920}, 2},
                      // Room to spare at the right: the height sets the size.
                      SizeCase{"WiderThanTheBoard", {700, 690}, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormResize, BackAtTheDefaultSizeThePicturesAreAsBefore) {
    const QImage before = ClientRendered(*form);
    const QSize room = panels()->size();
    resizeTo(room * 2);
    ASSERT_EQ(form->scale(), 2);
    resizeTo(room);
    EXPECT_EQ(form->scale(), 1);
    EXPECT_EQ(ClientRendered(*form), before);
}

TEST_F(FormResize, TheCursorFramesItsSquareAtTheNewSize) {
    resizeTo(QSize(594, 690));
    QTest::keyClick(client(), Qt::Key_Right);
    const QImage picture = ClientRendered(*form);
    // The frame's colour on the second pixel column of the cursor's square
    // (its first is also its left neighbour's last), halfway down.
    ASSERT_TRUE(find<QWidget>("board")->hasFocus());
    const QColor highlight = find<QWidget>("board")->palette().color(QPalette::Highlight);
    int framed = 0;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const double device = 1.5 * picture.devicePixelRatio();
            const QPoint inside(int(std::floor((CellLeft(column) + 1.5) * device)),
                                int(std::floor((CellTop(row) + CellSize / 2.0) * device)));
            if (picture.pixelColor(inside) == highlight) ++framed;
        }
    }
    EXPECT_EQ(framed, 1);
}

TEST_F(FormResize, TheSizeIsKeptForTheNextStart) {
    resizeTo(QSize(198, 230));
    form->close();
    form = makeForm(SettingsFile(settingsPath()));
    EXPECT_DOUBLE_EQ(form->scale(), 0.5);
    EXPECT_EQ(ReadBoardScale(ViewOptionsFileBeside(SettingsFile(settingsPath()))), 500);
}

TEST_F(FormResize, ASizeThatIsNoneOfTheWindowsOpensItAtItsDefault) {
    const std::string view = ViewOptionsFileBeside(SettingsFile(settingsPath())).path().string();
    for (const char* value : {"0", "-1000", "249", "8001", "abc", "1e3", ""}) {
        QFile file(QString::fromStdString(view));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[View]\nScale=") + value + "\n");
        file.close();
        form = makeForm(SettingsFile(settingsPath()));
        EXPECT_EQ(form->scale(), 1) << value;
        EXPECT_EQ(client()->size(), QSize(ClientWidth, ClientHeight)) << value;
    }
}

} // namespace
} // namespace wexel::test
