#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/SquareWeights.h"
#include "game/Record.h"
#include "support/BoardFixture.h"

namespace wexel {
namespace {

bool entryIsBlank(const RecordEntry& e) {
    static const RecordEntry blank{};
    return std::memcmp(&e, &blank, sizeof e) == 0;
}

TEST(Record, FirstMoveIsEntryOneAndEntryZeroStaysUnwritten) {
    auto g = test::StartGame();
    g->Board[43] = HumanCode;
    g->Board[44] = HumanCode;
    g->ComputerDiscs = 1;
    g->HumanDiscs = 4;
    RecordPosition(*g);
    EXPECT_EQ(g->MoveNumber, 1);
    EXPECT_EQ(g->RecordLength, 1);
    EXPECT_TRUE(InLine(*g, 1));
    const RecordEntry& e = g->GameRecord[1];
    EXPECT_EQ(std::memcmp(e.Board, g->Board, sizeof e.Board), 0);
    EXPECT_EQ(std::memcmp(e.SquareWeights, g->SquareWeights, sizeof e.SquareWeights), 0);
    EXPECT_EQ(e.ComputerDiscs, 1);
    EXPECT_EQ(e.HumanDiscs, 4);
    EXPECT_TRUE(entryIsBlank(g->GameRecord[0]));
}

TEST(Record, RecordingBelowTheEndCutsTheLineThere) {
    auto g = test::StartGame();
    for (int i = 0; i < 5; ++i) RecordPosition(*g);
    g->MoveNumber = 2;
    RecordPosition(*g);
    EXPECT_EQ(g->MoveNumber, 3);
    EXPECT_EQ(g->RecordLength, 3);
    EXPECT_TRUE(InLine(*g, 3));
    EXPECT_FALSE(InLine(*g, 4));
    EXPECT_FALSE(InLine(*g, 5));
}

TEST(Record, RestoreBringsBackBoardCountsWeightsAndColours) {
    auto g = test::StartGame();
    RecordPosition(*g); // entry 1 with the opening grid and the start colours
    const RecordEntry saved = g->GameRecord[1];
    g->MoveNumber = 45;
    ApplyEndgameWeights(*g);
    g->Board[11] = ComputerCode;
    g->ComputerDiscs = 3;
    g->ComputerImage = 2;
    g->HumanImage = 1;
    g->ComputerPassFlag = 1;
    g->HumanToMove[1] = 1;
    RestoreEntry(*g, 1);
    EXPECT_EQ(std::memcmp(g->Board, saved.Board, sizeof g->Board), 0);
    EXPECT_EQ(g->SquareWeights[11], 30);
    EXPECT_EQ(g->SquareWeights[22], -10);
    EXPECT_EQ(g->ComputerDiscs, 2);
    EXPECT_EQ(g->ComputerImage, 1);
    EXPECT_EQ(g->HumanImage, 2);
    // Only the position comes back; the rest of the game stays as it is.
    EXPECT_EQ(g->ComputerPassFlag, 1);
    EXPECT_EQ(g->HumanToMove[1], 1);
    EXPECT_EQ(g->MoveNumber, 45);
}

TEST(Record, EveryRecordedPositionGetsAnEntryOfTheLine) {
    // The start position has 4 discs: from move number 63 on a line could
    // still run to 123, the record's last entry, before the board is full.
    const struct {
        int from;
        int recorded;
    } cases[] = {
        {60, 61}, {61, 62}, {80, 81}, {122, 123}, {123, 63}, {5000, 63},
        {-1, 0},  {-2, 1},  {-5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        auto g = test::StartGame();
        g->MoveNumber = c.from;
        RecordPosition(*g);
        EXPECT_EQ(g->MoveNumber, c.recorded);
        EXPECT_EQ(g->RecordLength, c.recorded);
        for (int n = 0; n < RecordSize; ++n) EXPECT_EQ(InLine(*g, n), n == c.recorded) << n;
        EXPECT_EQ(std::memcmp(g->GameRecord[c.recorded].Board, g->Board, sizeof g->Board), 0);
    }
}

// A set-up position with `discs` discs (the computer's first, then the
// human's), handed over at move number `from`.
std::unique_ptr<GameState> SetUpAt(int from, int discs) {
    auto g = test::EmptyGame();
    for (int i = 0; i < discs; ++i) {
        const int s = SquareOf(1 + i / 8, 1 + i % 8);
        g->Board[s] = i == 0 ? ComputerCode : HumanCode;
        ++(i == 0 ? g->ComputerDiscs : g->HumanDiscs);
    }
    g->MoveNumber = from;
    return g;
}

TEST(Record, SetUpPositionsOutsideTheMoveNumbersOfAGameLandWhereTheirLineFits) {
    const struct {
        int from, discs, recorded;
        const char* why;
    } cases[] = {
        {40, 30, 41, "inside 0..61: the next move number"},
        {60, 2, 61, "inside 0..61 even when the line may run on to 123"},
        {-1, 3, 0, "up to 0 is inside too"},
        {61, 34, 62, "past 61, the next while the line fits: 62 + 30 empty squares"},
        {93, 34, 93, "past 61, the highest from which it fits: 34 + 59"},
        {70, 64, 71, "a full board fits anywhere"},
        {130, 64, 123, "a full board at the record's end"},
        {80, 2, 61, "two discs: 61, which 62 empty squares lead to 123 from"},
        {62, 1, 60, "one disc"},
        {70, 0, 59, "no disc at all"},
        {-3, 2, 1, "below 0: at 1, which the jump to the first position shows"},
        {-9, 0, 1, "far below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto g = SetUpAt(c.from, c.discs);
        RecordSetUpPosition(*g);
        EXPECT_EQ(g->MoveNumber, c.recorded);
        EXPECT_EQ(g->RecordLength, c.recorded);
        EXPECT_TRUE(InLine(*g, c.recorded));
        EXPECT_EQ(g->GameRecord[c.recorded].ComputerDiscs + g->GameRecord[c.recorded].HumanDiscs,
                  c.discs);
        EXPECT_LE(c.recorded + 64 - c.discs, RecordSize - 1) << "the line from here fits";
    }
}

TEST(Record, HumanToMoveOutsideTheRecordUsesTheStandIn) {
    auto g = test::StartGame();
    HumanToMoveAt(*g, 62) = 1;
    HumanToMoveAt(*g, -4) = 0;
    HumanToMoveAt(*g, 61) = 1;
    EXPECT_EQ(g->HumanToMoveOutside, 0);
    EXPECT_EQ(g->HumanToMove[61], 1);
    for (int n = 0; n < 61; ++n) EXPECT_EQ(g->HumanToMove[n], 0);
}

} // namespace
} // namespace wexel
