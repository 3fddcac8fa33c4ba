// Where the main window opens and where it goes when it grows: the rules on
// screens of every shape, and the real window on a screen of 320 x 240,
// smaller than it.
#include "ui/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <ostream>

#include "tests/qt/FormFixture.h"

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

class SmallScreen : public FormTest {};

TEST_F(SmallScreen, TheWindowOpensAtTheTopLeftWithItsMenuAndControlsOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(320, 240)) << "the test needs its small screen";
    EXPECT_EQ(form->frameGeometry().topLeft(), screen.topLeft());
    const QPoint menu = form->menuBar()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(screen.contains(menu)) << menu.x() << ", " << menu.y();
    EXPECT_TRUE(screen.contains(client()->mapToGlobal(QPoint(0, 0))));
}

// Grown by the status line and the move list, a window that no longer fits
// the screen goes back to its top left corner, wherever it stood, with its
// menu on the screen.
TEST_F(SmallScreen, AWindowGrownPastTheScreenMovesBackToItsTopLeft) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(320, 240)) << "the test needs its small screen";
    form->move(screen.topLeft() + QPoint(100, 50));
    ASSERT_EQ(form->frameGeometry().topLeft(), screen.topLeft() + QPoint(100, 50));
    const QSize before = form->frameGeometry().size();
    action(Control::StatusLine1)->trigger();
    action(Control::MoveList1)->trigger();
    ASSERT_GT(form->frameGeometry().width(), before.width()) << "the move list widens it";
    ASSERT_GT(form->frameGeometry().height(), before.height()) << "the status line lengthens it";
    EXPECT_EQ(form->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_TRUE(screen.contains(form->menuBar()->mapToGlobal(QPoint(0, 0))));
}

} // namespace
} // namespace wexel::test
