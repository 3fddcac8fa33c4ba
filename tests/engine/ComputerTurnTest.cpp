#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/PlainRules.h"
#include "support/ProgressHook.h"
#include "support/RecordingWindow.h"
#include "ui/Commands.h"

namespace wexel {
namespace {

class ComputerTurn : public ::testing::Test {
protected:
    std::unique_ptr<GameState> g = test::StartGame();
    test::RecordingWindow w;

    ComputerTurn() {
        // Five plies at every move: depth plays no part here.
        Fun11Click(*g, w);
        w.setEnabled(Control::Hint1, false);
        w.setEnabled(Control::Hintb, false);
    }

    void position(const char* picture, int moveNumber) {
        test::SetBoard(*g, picture);
        g->MoveNumber = moveNumber;
        g->RecordLength = moveNumber;
    }

    void expectCountsMatchBoard() {
        EXPECT_EQ(g->ComputerDiscs, test::CountCode(*g, ComputerCode));
        EXPECT_EQ(g->HumanDiscs, test::CountCode(*g, HumanCode));
    }
};

TEST_F(ComputerTurn, FinishedBoardIsAnnouncedWithoutSearching) {
    struct Case {
        const char* board;
        const char* result;
    } cases[] = {
        {"CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CHHHHHHH HHHHHHHH HHHHHHHH HHHHHHHH", "wexel wins "},
        {"HHHHHHHH CCCCCCCC CCCCCCCC CCCCCCCC HHHHHHHH HHHHHHHH HHHHHHHH CCCCCCCC", "it's a draw"},
        {"........ ........ ........ ...HH... ...HH... ........ ........ ........", "you win    "},
        {"C....... ........ ........ ........ ........ ........ ........ ........", "wexel wins "},
    };
    for (const Case& c : cases) {
        position(c.board, 50);
        g->ComputerPassFlag = 1;
        w.progress.clear();
        ComputerMove(*g, w);
        EXPECT_EQ(w.textOf(Control::lblover), c.result) << c.board;
        EXPECT_EQ(w.textOf(Control::lblhdisc), std::to_string(g->ComputerDiscs));
        EXPECT_EQ(w.textOf(Control::lblpdisc), std::to_string(g->HumanDiscs));
        EXPECT_EQ(g->ComputerPassFlag, 1) << "nothing was searched";
        EXPECT_TRUE(w.progress.empty());
        EXPECT_EQ(g->MoveNumber, 50);
    }
}

TEST_F(ComputerTurn, MoveThatFillsTheBoardIsPlayedRecordedAndEndsTheGame) {
    position(".HCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC", 59);
    g->HumanToMove[60] = 7;
    ComputerMove(*g, w);
    EXPECT_EQ(g->Board[11], ComputerCode);
    EXPECT_EQ(g->Board[21], ComputerCode);
    EXPECT_EQ(g->ComputerDiscs, 64);
    EXPECT_EQ(g->HumanDiscs, 0);
    EXPECT_EQ(g->MoveNumber, 60);
    EXPECT_EQ(g->RecordLength, 60);
    EXPECT_EQ(g->GameRecord[60].ComputerDiscs, 64);
    EXPECT_EQ(w.picture().at(1, 1), g->ComputerImage);
    EXPECT_EQ(w.textOf(Control::lblover), "wexel wins ");
    EXPECT_EQ(g->HumanToMove[59], 0);
    EXPECT_EQ(g->HumanToMove[60], 7) << "the final position gets no turn mark";
    EXPECT_EQ(g->HintBlocked, 1);
    EXPECT_FALSE(w.enabled(Control::Hint1));
}

TEST_F(ComputerTurn, ComputerMovesAndTheHumanCanReply) {
    g->ClickColumn = 4;
    g->ClickRow = 3;
    PlayHumanMove(*g, w);
    ASSERT_EQ(g->HumanMoveDone, 1);
    w.setVisible(Control::btnpass, true);
    ComputerMove(*g, w);
    EXPECT_EQ(g->MoveNumber, 2);
    EXPECT_EQ(g->RecordLength, 2);
    EXPECT_EQ(g->HumanToMove[1], 0);
    EXPECT_EQ(g->HumanToMove[2], 1);
    EXPECT_FALSE(w.visible(Control::btnpass));
    EXPECT_EQ(g->HintBlocked, 0);
    EXPECT_TRUE(w.enabled(Control::Hint1));
    EXPECT_TRUE(w.enabled(Control::Hintb));
    EXPECT_EQ(g->ComputerDiscs + g->HumanDiscs, 6);
    expectCountsMatchBoard();
    ASSERT_FALSE(w.progress.empty());
    EXPECT_EQ(w.progress.back(), 0) << "the bar goes back to 0 after the search";
    EXPECT_GT(*std::max_element(w.progress.begin(), w.progress.end()), 0);
    // The closing legal-move map shows the human's replies.
    EXPECT_GT(test::MarkersOnScreen(w), 0);
}

TEST_F(ComputerTurn, ComputerMovesAndTheHumanMustPass) {
    // The computer's only move is 13; afterwards the lone human disc on 81
    // closes no line.
    position("C......H"
             "H......."
             "........"
             "........"
             "........"
             "........"
             "........"
             "........",
             20);
    ComputerMove(*g, w);
    EXPECT_EQ(g->Board[13], ComputerCode);
    EXPECT_EQ(g->Board[12], ComputerCode);
    EXPECT_EQ(g->MoveNumber, 21);
    EXPECT_EQ(g->HumanToMove[21], 0);
    EXPECT_EQ(g->HumanPassFlag, 1);
    EXPECT_TRUE(w.visible(Control::btnpass));
    EXPECT_EQ(g->HintBlocked, 0);
    EXPECT_EQ(g->HintColumn, 1);
    EXPECT_EQ(g->HintRow, -1);
    expectCountsMatchBoard();
}

TEST_F(ComputerTurn, ComputerWithoutAMovePassesToTheHuman) {
    // The human can play 13 over 12; the computer closes no line.
    position("H......."
             "C......."
             "........"
             "........"
             "........"
             "........"
             "........"
             "........",
             20);
    w.setVisible(Control::btnpass, true);
    const std::string before = test::BoardPicture(*g);
    ComputerMove(*g, w);
    EXPECT_EQ(test::BoardPicture(*g), before);
    EXPECT_EQ(g->MoveNumber, 20);
    EXPECT_EQ(g->RecordLength, 20);
    EXPECT_EQ(g->HumanToMove[20], 1);
    EXPECT_EQ(g->ComputerPassFlag, 1);
    EXPECT_FALSE(w.visible(Control::btnpass)) << "the human has a move";
    EXPECT_EQ(w.textOf(Control::lblover), "");
    EXPECT_EQ(w.picture().at(1, 3), MoveMarker);
}

TEST_F(ComputerTurn, NeitherSideCanMoveEndsTheGame) {
    position("C....... ........ ........ ........ ........ ........ ........ .......H", 30);
    ComputerMove(*g, w);
    EXPECT_EQ(w.textOf(Control::lblover), "it's a draw");
    EXPECT_EQ(g->MoveNumber, 30);

    // The same through PASS, and again when PASS is pressed once more.
    w.setText(Control::lblover, "");
    g->HumanPassFlag = 1;
    passmove(*g, w);
    EXPECT_EQ(w.textOf(Control::lblover), "it's a draw");
    w.setText(Control::lblover, "");
    passmove(*g, w);
    EXPECT_EQ(w.textOf(Control::lblover), "it's a draw");
}

TEST_F(ComputerTurn, OpeningTurnsCloseTheStartOptions) {
    for (const int moveNumber : {0, 1, 2}) {
        g = test::StartGame();
        Fun11Click(*g, w);
        g->MoveNumber = moveNumber;
        w.setEnabled(Control::Invertdiscs1, true);
        w.setEnabled(Control::Change_side, true);
        ComputerMove(*g, w);
        const bool closed = moveNumber < 2;
        EXPECT_EQ(w.enabled(Control::Invertdiscs1), !closed) << moveNumber;
        EXPECT_EQ(w.enabled(Control::Change_side), !closed) << moveNumber;
    }
    // Also when the game turns out to be over at once.
    position("CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC CHHHHHHH HHHHHHHH HHHHHHHH HHHHHHHH", 1);
    w.setEnabled(Control::Invertdiscs1, true);
    ComputerMove(*g, w);
    EXPECT_FALSE(w.enabled(Control::Invertdiscs1));
}

// The search shows its first progress, 0, once its preparation is done: what
// the game holds at that moment is what the search works with.
class SearchStartWindow : public test::ProgressHook<test::RecordingWindow> {
public:
    explicit SearchStartWindow(const GameState& g) {
        onProgress = [this, &g](int) {
            if (searchStarted) return;
            searchStarted = true;
            phase = g.SearchPhase;
            std::copy(std::begin(g.SquareWeights), std::end(g.SquareWeights), weights);
        };
    }
    bool searchStarted = false;
    int phase = 0;
    std::int32_t weights[BoardSize] = {};
};

enum class Grid { Opening, Endgame, Zero };

// The weight of playing square s in each grid, from its distance to the
// nearest edge in either direction.
int GridWeight(Grid grid, int s) {
    const int dx = std::min(s / 10 - 1, 8 - s / 10);
    const int dy = std::min(s % 10 - 1, 8 - s % 10);
    const bool corner = dx == 0 && dy == 0;
    switch (grid) {
    case Grid::Opening:
        return corner ? 30 : dx + dy == 1 ? -1 : dx == 1 && dy == 1 ? -10 : 0;
    case Grid::Endgame:
        return corner ? 10 : 0;
    case Grid::Zero:
        return 0;
    }
    return 0;
}

const char* GridName(Grid grid) {
    return grid == Grid::Opening ? "opening" : grid == Grid::Endgame ? "endgame" : "zero";
}

TEST_F(ComputerTurn, SearchSeesThePhaseAndTheWeightsOfItsMoveNumber) {
    // The weights a turn may find: the opening grid, the endgame grid of an
    // earlier turn from move 40 on, or all 0 where an earlier turn was past
    // its level's PositionalUntil.
    struct Case {
        int moveNumber;
        Grid before;
        int phase;
        Grid seen;
    } cases[] = {
        {39, Grid::Opening, 2, Grid::Opening}, {39, Grid::Endgame, 2, Grid::Endgame},
        {39, Grid::Zero, 2, Grid::Zero},       {40, Grid::Opening, 3, Grid::Endgame},
        {40, Grid::Endgame, 3, Grid::Endgame}, {40, Grid::Zero, 3, Grid::Endgame},
        {41, Grid::Opening, 3, Grid::Endgame}, {41, Grid::Endgame, 3, Grid::Endgame},
        {41, Grid::Zero, 3, Grid::Endgame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "move " << c.moveNumber << ", " << GridName(c.before));
        g = test::StartGame();
        SearchStartWindow window(*g);
        Fun11Click(*g, window);
        // PositionalUntil above every move number here: the search itself
        // zeroes nothing.
        g->LevelSchedule[8] = 60;
        position(". . C C C H . ."
                 ". H C C H H . ."
                 "H H H C H C C ."
                 "H C H H C C H H"
                 "H C C H H C H ."
                 ". C H C H H . ."
                 ". . H C H . . ."
                 ". . . C . . . .",
                 c.moveNumber);
        for (int s = 11; s <= 88; ++s) {
            if (IsPlayingSquare(s)) g->SquareWeights[s] = GridWeight(c.before, s);
        }
        g->SearchPhase = 0;
        ComputerMove(*g, window);
        ASSERT_TRUE(window.searchStarted);
        EXPECT_EQ(window.phase, c.phase);
        std::vector<int> seen, expected;
        for (int s = 11; s <= 88; ++s) {
            if (!IsPlayingSquare(s)) continue;
            seen.push_back(window.weights[s]);
            expected.push_back(GridWeight(c.seen, s));
        }
        EXPECT_EQ(seen, expected) << "weights in square order 11, 12, ..., 88";
        EXPECT_EQ(g->MoveNumber, c.moveNumber + 1) << "the computer has a move here";
    }
}

// Whole games between a seeded random human and the computer, move by move
// beside a board kept by the plain rules: the human's moves and passes are
// chosen there, and every disc of both sides' moves must land as those rules
// say.
TEST(WholeGames, PlayToTheEndAsThePlainRulesSay) {
    const auto playingSquares = [](const std::int32_t* board) {
        std::vector<int> codes;
        for (int s = 11; s <= 88; ++s) {
            if (IsPlayingSquare(s)) codes.push_back(board[s]);
        }
        return codes;
    };
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        auto g = test::StartGame();
        test::RecordingWindow w;
        Fun11Click(*g, w);
        std::mt19937 random(seed);
        std::int32_t plain[BoardSize];
        std::copy(std::begin(g->Board), std::end(g->Board), plain);
        int turns = 0;
        while (w.textOf(Control::lblover).empty()) {
            ASSERT_LT(++turns, 200) << "the game does not end";
            const std::vector<int> legal = test::PlainMoves(plain, HumanCode);
            if (legal.empty()) {
                passmove(*g, w);
            } else {
                const int s = legal[random() % legal.size()];
                const int before = g->MoveNumber;
                mouseclick(*g, w, CellLeft(s / 10) + 20, CellTop(s % 10) + 20);
                ASSERT_EQ(g->HumanMoveDone, 1) << s;
                test::PlainPlay(plain, s, HumanCode);
                ASSERT_EQ(playingSquares(g->GameRecord[before + 1].Board), playingSquares(plain))
                    << "the human's move on " << s;
            }
            // The computer's reply: one new disc, or none when it has no move.
            std::vector<int> placed;
            for (int s = 11; s <= 88; ++s) {
                if (IsPlayingSquare(s) && plain[s] == Empty && g->Board[s] != Empty) {
                    placed.push_back(s);
                }
            }
            ASSERT_LE(placed.size(), 1u);
            if (placed.empty()) {
                ASSERT_FALSE(test::PlainHasMove(plain, ComputerCode)) << "the computer passed";
            } else {
                ASSERT_GT(test::PlainPlay(plain, placed[0], ComputerCode), 0)
                    << "the computer played " << placed[0];
            }
            ASSERT_EQ(playingSquares(g->Board), playingSquares(plain)) << test::BoardPicture(*g);
            const int computer = static_cast<int>(
                std::count(std::begin(plain), std::end(plain), std::int32_t{ComputerCode}));
            const int human = static_cast<int>(
                std::count(std::begin(plain), std::end(plain), std::int32_t{HumanCode}));
            ASSERT_EQ(g->ComputerDiscs, computer);
            ASSERT_EQ(g->HumanDiscs, human);
            ASSERT_EQ(g->MoveNumber, computer + human - 4);
            ASSERT_EQ(g->RecordLength, g->MoveNumber);
            if (w.textOf(Control::lblover).empty()) {
                const bool humanCanMove = test::PlainHasMove(plain, HumanCode);
                ASSERT_EQ(HumanToMoveAt(*g, g->MoveNumber), humanCanMove ? 1 : 0);
                ASSERT_EQ(w.visible(Control::btnpass), !humanCanMove);
            }
        }
        // The game ends only where neither side has a move.
        EXPECT_FALSE(test::PlainHasMove(plain, HumanCode));
        EXPECT_FALSE(test::PlainHasMove(plain, ComputerCode));
    }
}

} // namespace
} // namespace wexel
