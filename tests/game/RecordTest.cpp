#include <gtest/gtest.h>

#include <cstring>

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

TEST(Record, MoveNumbersWithoutAnEntryAreRecordedAsTheEndOnly) {
    for (const int from : {61, 80, -5, -1}) {
        auto g = test::StartGame();
        g->MoveNumber = from;
        RecordPosition(*g);
        EXPECT_EQ(g->MoveNumber, from + 1);
        EXPECT_EQ(g->RecordLength, from + 1);
        for (int n = 0; n < RecordSize; ++n) {
            EXPECT_EQ(InLine(*g, n), n == from + 1) << from << " " << n;
        }
        if (from + 1 < 0 || from + 1 >= RecordSize) {
            for (const RecordEntry& e : g->GameRecord) EXPECT_TRUE(entryIsBlank(e)) << from;
        }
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
