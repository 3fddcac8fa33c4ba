// Where the main window opens and where it goes when it grows: the rules on
// screens of every shape, and the real window on screens smaller than it.
#include "ui/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"

// Points in failure messages as coordinates.
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace wexel::test {
namespace {

struct PlacementCase {
    const char* name;
    QRect available;
    QSize frame;
    QPoint expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentresWhereTheWindowFitsAndStartsAtTheEdgeWhereNot) {
    EXPECT_EQ(PlacedOn(GetParam().available, GetParam().frame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(PlacementCase{"Large", {0, 0, 1024, 768}, {396, 485}, {314, 141}},
                      PlacementCase{
                          "PanelOnTopAndLeft", {60, 30, 964, 738}, {396, 485}, {344, 156}},
                      PlacementCase{"ExactFit", {0, 0, 396, 485}, {396, 485}, {0, 0}},
                      PlacementCase{"Small", {0, 0, 320, 240}, {396, 485}, {0, 0}},
                      PlacementCase{"SmallWithPanel", {0, 24, 320, 216}, {396, 485}, {0, 24}},
                      PlacementCase{"TooLowOnly", {0, 0, 800, 300}, {396, 485}, {202, 0}},
                      PlacementCase{"TooNarrowOnly", {0, 0, 300, 800}, {396, 485}, {0, 157}},
                      // A window grown beyond its first size.
                      PlacementCase{"GrownWindow", {0, 0, 1024, 768}, {900, 800}, {62, 0}},
                      // The second of two screens side by side.
                      PlacementCase{"SecondScreen", {1920, 0, 320, 240}, {396, 485}, {1920, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GrowthCase {
    const char* name;
    QRect frame;
    QPoint expected;
};

class GrowthTest : public ::testing::TestWithParam<GrowthCase> {};

// A window grown by the view panels on a 1024 x 768 screen.
TEST_P(GrowthTest, MovesBackInsideWhereItCrossedAnEdgeAndStaysWhereItFits) {
    EXPECT_EQ(KeptOn({0, 0, 1024, 768}, GetParam().frame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Growth, GrowthTest,
    ::testing::Values(GrowthCase{"Fits", {100, 50, 524, 505}, {100, 50}},
                      GrowthCase{"PastTheRightEdge", {700, 50, 524, 505}, {500, 50}},
                      GrowthCase{"PastTheBottom", {100, 400, 524, 505}, {100, 263}},
                      GrowthCase{"LargerThanTheScreen", {100, 50, 1100, 900}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The real window on a screen smaller than its default size: 320 x 240,
// 640 x 480, and 1280 x 1024 at a scale factor of 3.
class SmallScreen : public FormTest {
protected:
    QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Every control shown in the window lies whole on the screen.
    void expectEveryControlOnTheScreen() const {
        EXPECT_TRUE(screen().contains(form->frameGeometry()))
            << form->frameGeometry().width() << " x " << form->frameGeometry().height();
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || widget->objectName().isEmpty())
                continue;
            const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            EXPECT_TRUE(screen().contains(global))
                << widget->objectName().toStdString() << " at " << global.x() << ", "
                << global.y() << ", " << global.width() << " x " << global.height();
        }
    }
};

TEST_F(SmallScreen, TheWindowOpensWithASmallerBoardThatFits) {
    ASSERT_LT(screen().height(), 500) << "the test needs a screen too small for the window";
    EXPECT_LT(form->scale(), 1);
    expectEveryControlOnTheScreen();
    playFirstMove();
}

// Grown by every panel of the View menu, wherever it stood, the window
// shrinks its board until it fits and keeps every control on the screen.
TEST_F(SmallScreen, EveryViewOptionOnKeepsEveryControlOnTheScreen) {
    form->move(screen().topLeft() + QPoint(100, 50));
    const double before = form->scale();
    for (Control item : {Control::StatusLine1, Control::MoveList1, Control::Coordinates1,
                         Control::LastMove1}) {
        action(item)->trigger();
    }
    ASSERT_TRUE(action(Control::StatusLine1)->isChecked());
    EXPECT_LT(form->scale(), before);
    form->controller().trigger(Control::Setupboard); // shows the setup buttons
    QTest::qWait(20);
    expectEveryControlOnTheScreen();
    form->controller().trigger(Control::Setupboard);
    playFirstMove();
}

} // namespace
} // namespace wexel::test
