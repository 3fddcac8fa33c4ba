// How deep each level looks at each move number: the last ply of the search
// follows from the level's schedule alone, whatever the position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/Levels.h"
#include "engine/Search.h"
#include "engine/SearchRules.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "reference/ReferenceSearch.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/SearchDepth.h"

namespace wexel {
namespace {

struct DepthRow {
    int Level;
    int From;
    int To;
    int LastPly;
};

// Level by level and move number by move number, the ply at which the
// search ends (To 60 stands for "from here on").
constexpr DepthRow DepthTable[] = {
    {4, 0, 0, 5},    {4, 1, 29, 6},   {4, 30, 39, 7},  {4, 40, 43, 8},  {4, 44, 45, 9},
    {4, 46, 46, 10}, {4, 47, 60, 14}, {5, 0, 0, 5},    {5, 1, 1, 6},    {5, 2, 32, 7},
    {5, 33, 39, 8},  {5, 40, 44, 9},  {5, 45, 45, 10}, {5, 46, 60, 15}, {6, 0, 0, 5},
    {6, 1, 1, 6},    {6, 2, 35, 8},   {6, 36, 43, 9},  {6, 44, 45, 10}, {6, 46, 60, 15},
    {7, 0, 0, 5},    {7, 1, 1, 6},    {7, 2, 35, 9},   {7, 36, 44, 10}, {7, 45, 60, 16},
    {9, 0, 47, 5},   {9, 48, 60, 16}, {8, 0, 60, 5},
};

// A position from a seeded game with a dozen empty squares: any depth is
// cheap to reach there, and the move number is set apart from the board.
std::unique_ptr<GameState> Endgame(int seed) {
    std::mt19937 rng(seed);
    return test::RandomGame(rng, 1000, 52);
}

// The computer's search on `board` at move number n under `schedule`, with
// the weights a game has there.
std::unique_ptr<GameState> SearchAt(const GameState& board, const int* schedule, int n) {
    auto g = std::make_unique<GameState>(board);
    std::copy_n(schedule, ScheduleSize, g->LevelSchedule);
    g->MoveNumber = n;
    g->SearchPhase = SearchPhaseAt(n);
    ResetSquareWeights(*g);
    ApplyEndgameWeights(*g);
    test::RecordingWindow w;
    FindComputerMove(*g, w);
    return g;
}

using test::LowestLastPly;

TEST(LevelDepth, EachLevelEndsTheSearchAtTheTablesPly) {
    for (const int seed : {3, 8}) {
        const auto board = Endgame(seed);
        for (const DepthRow& row : DepthTable) {
            for (const int n : {row.From, row.To}) {
                const auto g = SearchAt(*board, FindLevel(row.Level)->Schedule, n);
                ASSERT_NE(g->MoveSquare, 0) << test::BoardPicture(*g);
                EXPECT_EQ(LowestLastPly(*g), row.LastPly) << "level " << row.Level << " move " << n;
                EXPECT_GE(g->Search.DeepestPly, row.LastPly)
                    << "level " << row.Level << " move " << n;
                EXPECT_EQ(0, std::memcmp(g->Board, board->Board, sizeof g->Board));
                EXPECT_EQ(g->ComputerDiscs, board->ComputerDiscs);
                EXPECT_EQ(g->HumanDiscs, board->HumanDiscs);
            }
        }
    }
}

// Fun1 chosen after another level keeps that level's other elements: still
// five plies at every move.
TEST(LevelDepth, Fun1AfterAmateurStillLooksFivePliesAhead) {
    const auto board = Endgame(5);
    for (const int n : {1, 30, 46, 60}) {
        int schedule[ScheduleSize];
        std::copy_n(FindLevel(4)->Schedule, ScheduleSize, schedule);
        schedule[0] = FindLevel(8)->Schedule[0];
        const auto g = SearchAt(*board, schedule, n);
        EXPECT_EQ(LowestLastPly(*g), 5) << "move " << n;
    }
}

// A board with `discs` discs on which the computer's only move, 11, takes
// the human's only disc, 12: below ply 1 every ply passes, down to ply 16.
// The search is cheap at any depth, and what it examines shows the depth
// that its schedule gave it.
std::unique_ptr<GameState> LoneHumanDisc(int discs) {
    auto g = test::EmptyGame();
    g->Board[12] = HumanCode;
    g->Board[13] = ComputerCode;
    int placed = 2;
    for (int s = 88; s > 13 && placed < discs; --s) {
        if (!IsPlayingSquare(s)) continue;
        g->Board[s] = ComputerCode;
        ++placed;
    }
    g->ComputerDiscs = test::CountCode(*g, ComputerCode);
    g->HumanDiscs = test::CountCode(*g, HumanCode);
    return g;
}

// Repeated exits from a board setup raise MoveNumber past the discs on the
// board less 4. The schedule is read at no more than the discs less 3: one
// exit changes nothing, further ones no longer deepen the search. Checked on
// both sides of every threshold of every level, with MoveNumber one below,
// at, one above and far above the discs less 3, in the fast and the plain
// search alike.
TEST(LevelDepth, ScheduleReadAtNoMoreThanTheDiscsLessThree) {
    std::vector<std::vector<int>> schedules;
    for (const Level& level : Levels) {
        schedules.emplace_back(level.Schedule, level.Schedule + ScheduleSize);
    }
    schedules.push_back(schedules[2]); // Fun1 after Amateur
    schedules.back()[0] = FindLevel(8)->Schedule[0];
    int searched = 0;
    for (const auto& schedule : schedules) {
        for (const int threshold : schedule) {
            for (const int discs : {threshold + 3, threshold + 4}) {
                if (discs < 2 || discs > 63) continue;
                const auto board = LoneHumanDisc(discs);
                const int capped = discs - 3;
                for (const int n : {capped - 1, capped, capped + 1, capped + 30}) {
                    const int expected = test::LastPlyOf(schedule.data(), std::min(n, capped));
                    const bool counting = std::min(n, capped) > schedule[8];
                    SCOPED_TRACE(::testing::Message() << "discs " << discs << " MoveNumber " << n
                                                      << " PositionalUntil " << schedule[8]);
                    for (const bool fast : {true, false}) {
                        auto g = std::make_unique<GameState>(*board);
                        std::copy(schedule.begin(), schedule.end(), g->LevelSchedule);
                        g->MoveNumber = n;
                        g->SearchPhase = SearchPhaseAt(n);
                        ResetSquareWeights(*g);
                        ApplyEndgameWeights(*g);
                        test::RecordingWindow w;
                        if (fast) {
                            FindComputerMove(*g, w);
                        } else {
                            reference::ReferenceFindComputerMove(*g, w);
                        }
                        ASSERT_EQ(g->MoveSquare, 11);
                        EXPECT_EQ(g->Search.ScheduleMoveNumber, std::min(n, capped));
                        EXPECT_EQ(LowestLastPly(*g), expected) << (fast ? "fast" : "plain");
                        EXPECT_EQ(g->SquareWeights[18] == 0, counting) << (fast ? "fast" : "plain");
                        ++searched;
                    }
                }
            }
        }
    }
    EXPECT_GT(searched, 300);
}

} // namespace
} // namespace wexel
