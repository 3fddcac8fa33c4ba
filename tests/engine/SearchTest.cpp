// The rules of the computer's look-ahead that show in single positions: the
// order of the candidates, the flip term, the pass before move 30, the hint,
// the progress bar, the weights of the disc-counting phase, and the board
// left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "support/BoardFixture.h"
#include "support/PlainRules.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

// A position ready for the search as the computer's turn leaves it: phase,
// level schedule, and the weights of a game at that move number.
std::unique_ptr<GameState> Prepared(const char* picture, int moveNumber, int level) {
    auto g = test::EmptyGame();
    test::SetBoard(*g, picture);
    g->MoveNumber = moveNumber;
    const Level* l = FindLevel(level);
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = l->Schedule[i];
    ResetSquareWeights(*g);
    g->SearchPhase = SearchPhaseAt(moveNumber);
    ApplyEndgameWeights(*g);
    return g;
}

int Search(GameState& g) {
    test::RecordingWindow w;
    FindComputerMove(g, w);
    return g.MoveSquare;
}

std::vector<int> EmptyList(const GameState& g) {
    return std::vector<int>(g.EmptySquares + 1, g.EmptySquares + 1 + g.EmptyCount);
}

int Gain(GameState& g, int square) {
    g.CurrentSquare = square;
    CollectFlipsComputer(g);
    return g.FlipCount;
}

// The board is symmetric under a half turn: the corners 11 and 88 are the
// only empty squares and the computer takes either by flipping the one human
// disc beside it; the human never has a reply. Both moves are worth exactly
// the same, so the first in trying order is played.
constexpr const char* TwoCorners = ". C C C C C C C"
                                   "H C C C C C C C"
                                   "C C C C C C C C"
                                   "C C C C C C C C"
                                   "C C C C C C C C"
                                   "C C C C C C C C"
                                   "C C C C C C C H"
                                   "C C C C C C C .";

TEST(SearchOrder, ColumnOrderUpToMove40EndgameOrderFrom41) {
    auto at40 = Prepared(TwoCorners, 40, 4);
    EXPECT_EQ(Search(*at40), 11);
    EXPECT_EQ(EmptyList(*at40), (std::vector<int>{11, 88}));

    auto at41 = Prepared(TwoCorners, 41, 4);
    EXPECT_EQ(Search(*at41), 88);
    EXPECT_EQ(EmptyList(*at41), (std::vector<int>{88, 11}));
}

TEST(SearchOrder, EndgameListKeepsEmptyCentreSquaresAtTheEnd) {
    // After a board setup the centre may be empty late in the game; here 44
    // is the computer's only move, flipping 45.
    auto g = Prepared(". . . . . . . ."
                      ". . . . . . . ."
                      ". . . . . . . ."
                      ". . . . . . . ."
                      ". . . H . . . ."
                      ". . . C . . . ."
                      ". . . . . . . ."
                      ". . . . . . . .",
                      41, 4);
    EXPECT_EQ(Search(*g), 44);
    EXPECT_EQ(g->Search.ChosenFlips, 1);
    EXPECT_EQ(g->Search.ChosenFlipped[1], 45);
    const std::vector<int> list = EmptyList(*g);
    ASSERT_EQ(list.size(), 62u);
    EXPECT_EQ(std::vector<int>(list.end() - 3, list.end()), (std::vector<int>{44, 54, 55}));
}

// Only the empty squares 52 and 73 are left. The computer's move on 52 flips
// two discs, the one on 73 flips one; the human then fills the other square.
// Between moves 19 and 20 nothing changes for this level but the gain that
// the own scores lose before move 20.
TEST(SearchScores, OwnScoresLoseTheGainBeforeMove20) {
    constexpr const char* picture = "C C C C C C C C"
                                    "C C C C . C C C"
                                    "C H C H C H . C"
                                    "C C C C C C C C"
                                    "C C C C C C C C"
                                    "C C C H C C C C"
                                    "C C C H H C C C"
                                    "C C C C C C C C";
    auto probe = Prepared(picture, 19, 4);
    ASSERT_EQ(Gain(*probe, 52), 3);
    ASSERT_EQ(Gain(*probe, 73), 2);
    for (const int n : {18, 19}) {
        auto g = Prepared(picture, n, 4);
        EXPECT_EQ(Search(*g), 52) << "move " << n;
    }
    for (const int n : {20, 21}) {
        auto g = Prepared(picture, n, 4);
        EXPECT_EQ(Search(*g), 73) << "move " << n;
    }
}

// Between moves 29 and 30 nothing changes for this level but the score of a
// computer pass at ply 3: one of the two moves lets the human leave the
// computer without a move.
TEST(SearchScores, ComputerPassAtPly3CostsOnlyBeforeMove30) {
    constexpr const char* picture = "C C H C C C C C"
                                    "C C C C C C C C"
                                    "C C C C C C C C"
                                    "H C C C C C H C"
                                    "H H C C C C C C"
                                    "C . C C C . H C"
                                    "C C H C C H H C"
                                    "C C C H C C C C";
    for (const int n : {28, 29}) {
        auto g = Prepared(picture, n, 5);
        EXPECT_EQ(Search(*g), 66) << "move " << n;
    }
    for (const int n : {30, 31}) {
        auto g = Prepared(picture, n, 5);
        EXPECT_EQ(Search(*g), 26) << "move " << n;
    }
}

TEST(SearchHint, HumanWithoutReplyGivesColumn1RowMinus1) {
    auto g = Prepared(TwoCorners, 40, 4);
    g->HintColumn = 5;
    g->HintRow = 5;
    Search(*g);
    EXPECT_EQ(g->HintColumn, 1);
    EXPECT_EQ(g->HintRow, -1);
}

// Whatever the hint pair held before, the hint after a chosen move is one of
// the human's legal replies to it, or column 1, row -1 when there is none.
TEST(SearchHint, HintIsALegalReplyToTheChosenMove) {
    int checked = 0;
    for (const int level : {4, 5}) {
        auto g = test::StartGame();
        for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = FindLevel(level)->Schedule[i];
        test::RecordingWindow w;
        // The human plays the first legal square in column order.
        while (g->ComputerDiscs + g->HumanDiscs < 64 && checked < 200) {
            const std::vector<int> moves = test::PlainMoves(g->Board, HumanCode);
            const int reply = moves.empty() ? 0 : moves[0];
            if (reply != 0) {
                g->ClickColumn = reply / 10;
                g->ClickRow = reply % 10;
                HumanToMoveAt(*g, g->MoveNumber) = 1;
                PlayHumanMove(*g, w);
                ASSERT_EQ(g->HumanMoveDone, 1) << reply;
            }
            g->HintColumn = 9;
            g->HintRow = 9;
            g->Search.HintCandidateColumn = 0;
            g->Search.HintCandidateRow = 0;
            SearchComputerMove(*g, w);
            if (g->MoveSquare == 0) {
                if (reply == 0) break;
                continue;
            }
            // Play the chosen move and list the human's replies.
            const int flips = test::PlainPlay(g->Board, g->MoveSquare, ComputerCode);
            ASSERT_GT(flips, 0) << "the chosen move " << g->MoveSquare << " is not legal";
            ASSERT_EQ(g->Search.ChosenFlips, flips);
            g->ComputerDiscs += flips + 1;
            g->HumanDiscs -= flips;
            g->MoveNumber += 1;
            const std::vector<int> replies = test::PlainMoves(g->Board, HumanCode);
            if (replies.empty()) {
                EXPECT_EQ(g->HintColumn, 1);
                EXPECT_EQ(g->HintRow, -1);
            } else {
                const int hint = SquareOf(g->HintColumn, g->HintRow);
                EXPECT_NE(std::find(replies.begin(), replies.end(), hint), replies.end())
                    << "hint " << hint << " at move " << g->MoveNumber << "\n"
                    << test::BoardPicture(*g);
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 50);
}

// Here every human reply to the computer's best move, 28, nets -200 or less
// under a five-ply search with penalties at plies 4 and 5: the best of ply 2
// never leaves -200. The hint is still the reply the search expects, not a
// square left from an earlier candidate or an earlier search.
TEST(SearchHint, ExpectedReplyEvenWhenEveryReplyNetsMinus200OrLess) {
    auto g = test::EmptyGame();
    test::SetBoard(*g, "C C H H C C H ."
                       "H C H H C H H C"
                       "C H H H H H H ."
                       "H C C C C H H H"
                       "H C H H H C H H"
                       "C C H H H C . H"
                       "C H C H H H C C"
                       "H . C H H H H H");
    g->MoveNumber = 30;
    const int schedule[ScheduleSize] = {127, 127, 0, 0, 0, 0, 0, 0, 127, 0, 0};
    std::copy(std::begin(schedule), std::end(schedule), g->LevelSchedule);
    ResetSquareWeights(*g);
    g->SearchPhase = 2;
    g->HintColumn = 2;
    g->HintRow = 2;
    g->Search.HintCandidateColumn = 2;
    g->Search.HintCandidateRow = 2;
    EXPECT_EQ(Search(*g), 28);
    EXPECT_EQ(g->HintColumn, 7);
    EXPECT_EQ(g->HintRow, 6);
    // 76 is a legal reply once 28 is played.
    ASSERT_GT(test::PlainPlay(g->Board, 28, ComputerCode), 0);
    EXPECT_TRUE(test::PlainLegal(g->Board, 76, HumanCode));
}

TEST(SearchProgress, NoLegalMoveMovesTheBarPerEmptySquareAndKeepsTheHint) {
    // The computer has no disc, so no move; thirteen squares are empty.
    auto g = Prepared("H H H H H H H H"
                      "H H H H H H H H"
                      "H H H . . . H H"
                      "H H H . . . H H"
                      "H H H H H H H H"
                      "H H H H . . . H"
                      "H H H H . . . H"
                      "H H H H H H H .",
                      30, 4);
    g->HintColumn = 3;
    g->HintRow = 4;
    g->ComputerPassFlag = 1;
    test::RecordingWindow w;
    FindComputerMove(*g, w);
    EXPECT_EQ(g->MoveSquare, 0);
    EXPECT_EQ(g->ComputerPassFlag, 0);
    EXPECT_EQ(g->HintColumn, 3);
    EXPECT_EQ(g->HintRow, 4);
    std::vector<int> expected;
    for (int p = 0; p <= 13 * 5; p += 5) expected.push_back(p);
    EXPECT_EQ(w.progress, expected);
    EXPECT_EQ(g->Search.Progress, 65);
}

TEST(SearchProgress, BarMovesOnFor5PerCandidate) {
    auto g = test::StartGame();
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = FindLevel(7)->Schedule[i];
    g->SearchPhase = 2;
    test::RecordingWindow w;
    FindComputerMove(*g, w);
    EXPECT_EQ(w.progress, (std::vector<int>{0, 5, 10, 15, 20}));
}

TEST(SearchWeights, ZeroedPastPositionalUntilAlsoWhenThePlayerPasses) {
    for (const bool computerCanMove : {true, false}) {
        SCOPED_TRACE(computerCanMove ? "with a move" : "without a move");
        // Amateur counts discs from move 47 on.
        auto at46 = Prepared(computerCanMove ? TwoCorners
                                             : "H H H H H H H H"
                                               "H H . . H H H H"
                                               "H H H H H H H H"
                                               "H H H H H H H H"
                                               "H H H H H H H H"
                                               "H H H H H H H H"
                                               "H H H H H H H H"
                                               "H H H H H H H H",
                             46, 4);
        auto at47 = std::make_unique<GameState>(*at46);
        at47->MoveNumber = 47;
        Search(*at46);
        Search(*at47);
        EXPECT_EQ(at46->SquareWeights[11], 10) << "still positional at 46";
        EXPECT_EQ(at46->SquareWeights[88], 10);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                EXPECT_EQ(at47->SquareWeights[SquareOf(x, y)], 0) << x << y;
            }
        }
    }
}

TEST(SearchBoard, BoardAndCountsAsBeforeAfterDeepSearches) {
    // Endgame positions with passes on the way, searched to the last ply.
    const char* pictures[] = {"C C C C C C C C"
                              "C H H H H H C ."
                              "C H C C C H C ."
                              "C H C H C H C C"
                              "C H C C H H C ."
                              "C H H H H H C ."
                              "C C C C C C C C"
                              "C C C C C C C .",
                              "H H H H H H H H"
                              "H . C C C . H H"
                              "H C H C C C . H"
                              "H C C H C . H H"
                              "H C C C H . . H"
                              "H . C . . H . H"
                              "H H H H H H H H"
                              "H H H H H H H H"};
    for (const char* picture : pictures) {
        for (const int level : {6, 7}) {
            auto g = Prepared(picture, 30, level);
            const auto before = std::make_unique<GameState>(*g);
            Search(*g);
            EXPECT_EQ(0, std::memcmp(g->Board, before->Board, sizeof g->Board))
                << test::BoardPicture(*g);
            EXPECT_EQ(g->ComputerDiscs, before->ComputerDiscs);
            EXPECT_EQ(g->HumanDiscs, before->HumanDiscs);
        }
    }
}

} // namespace
} // namespace wexel
