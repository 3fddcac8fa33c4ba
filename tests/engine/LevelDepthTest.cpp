// How deep each level looks at each move number: the last ply of the search
// follows from the level's schedule alone, whatever the position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "engine/Levels.h"
#include "engine/Search.h"
#include "game/SquareWeights.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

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
    g->SearchPhase = n < 40 ? 2 : 3;
    ResetSquareWeights(*g);
    ApplyEndgameWeights(*g);
    test::RecordingWindow w;
    FindComputerMove(*g, w);
    return g;
}

// The first ply examined as a last ply; plies above it never are.
int LowestLastPly(const GameState& g) {
    for (int k = 1; k <= 16; ++k) {
        if (g.Search.LastPlies & (1u << k)) return k;
    }
    return 0;
}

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

} // namespace
} // namespace wexel
