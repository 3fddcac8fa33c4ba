// Leaving board setup through "white" and "black" again and again: every
// exit records the set-up position and so adds a move number without a disc.
// The computer must still answer at the depth that the discs on the board
// give, never at the deeper one the inflated move number would ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/BoardFixture.h"
#include "support/GameFixture.h"
#include "support/SearchDepth.h"

namespace wexel {
namespace {

using SetupExits = test::GameFixture;

TEST_F(SetupExits, RepeatedExitsAnswerAtTheDepthOfTheDiscsOnTheBoard) {
    // Fun2 looks five plies ahead up to move 47 and sixteen from 48 on.
    trigger(Control::Fun21);
    // A position of 46 discs from a seeded game, composed square by square.
    std::mt19937 rng(44);
    const auto wanted = test::RandomGame(rng, 1000, 46);
    trigger(Control::Setupboard);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = wanted->Board[SquareOf(x, y)];
            // The computer plays white here.
            trigger(code == ComputerCode ? Control::putwhite
                    : code == HumanCode  ? Control::putblack
                                         : Control::putnothing);
            clickSquare(x, y);
        }
    }
    ASSERT_EQ(test::BoardPicture(g()), test::BoardPicture(*wanted));
    ASSERT_EQ(g().MoveNumber, 42);

    int deeperWithoutTheCap = 0;
    for (int round = 0; round < 6; ++round) {
        const int discs = g().ComputerDiscs + g().HumanDiscs;
        // The exit records the position: one move number more, no disc.
        const int n = g().MoveNumber + 1;
        const int capped = test::ScheduleNumberOf(n, discs);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << " discs " << discs << " MoveNumber " << n);
        if (round > 0) trigger(Control::Setupboard);
        w.progress.clear();
        trigger(round % 2 == 0 ? Control::white : Control::black);
        ASSERT_FALSE(w.progress.empty()) << "the computer searched";
        EXPECT_EQ(g().Search.ScheduleMoveNumber, capped);
        EXPECT_EQ(test::LowestLastPly(g()), test::LastPlyOf(g().LevelSchedule, capped));
        if (test::LastPlyOf(g().LevelSchedule, n) > test::LastPlyOf(g().LevelSchedule, capped)) {
            ++deeperWithoutTheCap;
        }
    }
    // The rounds reach the move numbers at which the level would have looked
    // sixteen plies ahead over 15 or more empty squares.
    EXPECT_GE(deeperWithoutTheCap, 2);
}

} // namespace
} // namespace wexel
