#include <gtest/gtest.h>

#include <vector>

#include "game/Rules.h"
#include "support/BoardFixture.h"

namespace wexel {
namespace {

TEST(StartPosition, FreshGameHoldsTheFourCentreDiscsInsideTheRing) {
    auto g = test::StartGame();
    int ring = 0;
    for (int s = 0; s < BoardSize; ++s) {
        if (!IsPlayingSquare(s)) {
            EXPECT_EQ(g->Board[s], Border) << s;
            ++ring;
        }
    }
    EXPECT_EQ(ring, 36);
    EXPECT_EQ(test::BoardPicture(*g), "........\n"
                                      "........\n"
                                      "........\n"
                                      "...CH...\n"
                                      "...HC...\n"
                                      "........\n"
                                      "........\n"
                                      "........");
    EXPECT_EQ(g->ComputerDiscs, 2);
    EXPECT_EQ(g->HumanDiscs, 2);
    EXPECT_EQ(g->MoveNumber, 0);
    EXPECT_EQ(g->RecordLength, 0);
    EXPECT_EQ(g->ComputerPassFlag, 0);
    EXPECT_EQ(g->HumanPassFlag, 0);
    EXPECT_EQ(g->ComputerImage, 1);
    EXPECT_EQ(g->HumanImage, 2);
    EXPECT_EQ(g->SquareWeights[11], 30);
}

TEST(StartPosition, LegalMovesOfBothSidesForBothCentres) {
    auto standard = test::StartGame();
    EXPECT_EQ(test::LegalSquares(*standard, HumanCode), (std::vector<int>{34, 43, 56, 65}));
    EXPECT_EQ(test::LegalSquares(*standard, ComputerCode), (std::vector<int>{35, 46, 53, 64}));

    auto inverted = test::StartGame();
    SetUpStartPosition(*inverted, true);
    EXPECT_EQ(inverted->Board[44], HumanCode);
    EXPECT_EQ(inverted->Board[45], ComputerCode);
    EXPECT_EQ(test::LegalSquares(*inverted, HumanCode), (std::vector<int>{35, 46, 53, 64}));
    EXPECT_EQ(test::LegalSquares(*inverted, ComputerCode), (std::vector<int>{34, 43, 56, 65}));
}

TEST(StartPosition, LegalMapMarksExactlyTheHumansFirstMoves) {
    auto g = test::StartGame();
    ComputeLegalMap(*g);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            const bool legal = s == 34 || s == 43 || s == 56 || s == 65;
            EXPECT_EQ(g->LegalMap[x][y], legal ? 1 : 0) << s;
        }
    }
}

TEST(StartPosition, EveryWalkMeetsTheBorderBeforeLeavingTheBoard) {
    auto g = test::StartGame();
    for (int s = 0; s < BoardSize; ++s) {
        if (!IsPlayingSquare(s)) continue;
        for (const int d : Directions) {
            int p = s;
            do p += d;
            while (p >= 0 && p < BoardSize && g->Board[p] != Border);
            EXPECT_TRUE(p >= 0 && p < BoardSize) << s << " " << d;
        }
    }
}

TEST(StartPosition, NewSetUpKeepsRecordHumanToMoveAndDisplayFlags) {
    auto g = test::StartGame();
    g->HumanToMove[5] = 1;
    g->GameRecord[3].ComputerDiscs = 7;
    g->ShowMovesOn = 0;
    g->MoveNumber = 12;
    g->RecordLength = 20;
    g->Board[11] = HumanCode;
    SetUpStartPosition(*g, false);
    EXPECT_EQ(g->HumanToMove[5], 1);
    EXPECT_EQ(g->GameRecord[3].ComputerDiscs, 7);
    EXPECT_EQ(g->ShowMovesOn, 0);
    EXPECT_EQ(g->Board[11], Empty);
    EXPECT_EQ(g->MoveNumber, 0);
    EXPECT_EQ(g->RecordLength, 0);
}

} // namespace
} // namespace wexel
