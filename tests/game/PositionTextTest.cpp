// Positions in the one-line form: the start position, set-up positions with
// either side to move, positions in which the side to move must pass or
// nobody can move, bad lengths and characters, and the position written
// back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/GameText.h"
#include "game/PositionText.h"
#include "game/SquareWeights.h"
#include "support/BoardFixture.h"
#include "support/GameComparison.h"
#include "support/StartOfPlay.h"

namespace wexel {
namespace {

using test::BoardPicture;
using test::StartOfPlay;
constexpr auto Read = test::ReadAtStartOfPlay;

// Rows from the top joined together, in the characters given.
std::string Rows(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) out += r;
    return out;
}

const std::string StartSquares = Rows({"--------", "--------", "--------", "---OX---", "---XO---",
                                       "--------", "--------", "--------"});

// Edges only: black can take e1 and a8, white f8.
const std::string EmptyCentre = Rows({"XOOO----", "--------", "--------", "--------", "--------",
                                      "--------", "--------", "-OOOX---"});

TEST(Position, TheStartPositionOpensAsANewGame) {
    const ReadResult r = Read(StartSquares + " X");
    ASSERT_TRUE(r.game) << r.error;
    const GameState& g = r.game->game();
    const std::unique_ptr<GameState> fresh = test::StartGame();
    EXPECT_EQ(BoardPicture(g), BoardPicture(*fresh));
    EXPECT_EQ(g.ComputerImage, LightDisc);
    EXPECT_EQ(g.HumanImage, DarkDisc);
    EXPECT_EQ(g.ComputerDiscs, 2);
    EXPECT_EQ(g.HumanDiscs, 2);
    EXPECT_EQ(g.MoveNumber, 0);
    EXPECT_EQ(g.RecordLength, 0);
    EXPECT_EQ(std::memcmp(g.SquareWeights, fresh->SquareWeights, sizeof g.SquareWeights), 0);
    EXPECT_EQ(g.RecordInLine[0], 1);
    EXPECT_EQ(g.HumanToMove[0], 1);
    EXPECT_EQ(g.HintBlocked, 1);
    EXPECT_EQ(r.game->window.StartOptions, 1) << "Switch colors and Invert discs stay open";
    EXPECT_EQ(r.game->window.PassShown, 0);
    EXPECT_EQ(r.game->window.Result, int(ResultLabel::NewGameBlanks));
    EXPECT_EQ(g.LevelNumber, 4) << "the level of the game on screen";

    // Every spelling of the squares and the side, with or without ';'.
    std::string spelled = StartSquares;
    for (char& c : spelled) c = c == '-' ? '.' : c == 'X' ? '*' : 'o';
    for (const std::string& text :
         {spelled + " *", StartSquares + "\tx;", StartSquares + " X ;",
          "  " + StartSquares + "  X;  ", "# the start\r\n" + StartSquares + " X\r\n\r\n",
          StartSquares + " b", StartSquares + " B;", StartSquares + " Black",
          StartSquares + " black",
          // An endgame suite's line: the moves' scores follow the side.
          StartSquares + " X; F5:+0; D6:-2;", StartSquares + " X;F5:+0",
          StartSquares + " B; pa:0"}) {
        SCOPED_TRACE(text);
        const ReadResult same = Read(text);
        ASSERT_TRUE(same.game) << same.error;
        EXPECT_EQ(test::Differences(*same.game, *r.game), "");
    }
}

TEST(Position, ASetUpPositionOpensForEitherSideToMove) {
    const struct {
        char side;
        std::int32_t humanImage;
        const char* picture;
    } cases[] = {
        {'X', DarkDisc,
         "HCCC....\n........\n........\n........\n........\n........\n........\n.CCCH..."},
        {'O', LightDisc,
         "CHHH....\n........\n........\n........\n........\n........\n........\n.HHHC..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const ReadResult r = Read(EmptyCentre + " " + c.side);
        ASSERT_TRUE(r.game) << r.error;
        const std::string word = c.side == 'X' ? "Black" : "White";
        for (const std::string& side :
             {word, word.substr(0, 1), std::string(1, char(word[0] + 32))}) {
            const ReadResult same = Read(EmptyCentre + " " + side);
            ASSERT_TRUE(same.game) << side << ": " << same.error;
            EXPECT_EQ(test::Differences(*same.game, *r.game), "") << side;
        }
        const GameState& g = r.game->game();
        EXPECT_EQ(BoardPicture(g), c.picture);
        EXPECT_EQ(g.HumanImage, c.humanImage);
        EXPECT_EQ(g.ComputerImage, 3 - c.humanImage);
        // Eight discs: as many moves as a game needs to place them.
        EXPECT_EQ(g.MoveNumber, 4);
        EXPECT_EQ(g.RecordLength, 4);
        for (int n = 0; n < RecordSize; ++n) EXPECT_EQ(g.RecordInLine[n], n == 4 ? 1 : 0) << n;
        EXPECT_EQ(std::memcmp(g.GameRecord[4].Board, g.Board, sizeof g.Board), 0);
        EXPECT_EQ(g.GameRecord[4].ComputerImage, g.ComputerImage);
        EXPECT_EQ(g.HumanToMove[4], 1);
        EXPECT_EQ(g.HumanPassFlag, 0);
        EXPECT_EQ(r.game->window.StartOptions, 0);
        EXPECT_EQ(PositionOf(g), EmptyCentre + " " + c.side);
    }
}

TEST(Position, TheSideToMoveMayHaveToPassOrTheGameBeOver) {
    const std::string whiteBlocked = Rows({"XOO-----", "--------", "--------", "--------",
                                           "--------", "--------", "--------", "--------"});
    const std::string full = std::string(40, 'X') + std::string(24, 'O');
    const std::string lonely = "X" + std::string(63, '-');
    const struct {
        std::string text;
        int passShown;
        ResultLabel result;
    } cases[] = {
        // White has nothing to flank; black has d1.
        {whiteBlocked + " O", 1, ResultLabel::NewGameBlanks},
        {whiteBlocked + " X", 0, ResultLabel::NewGameBlanks},
        {full + " X", 0, ResultLabel::HumanWins},
        {full + " O", 0, ResultLabel::ComputerWins},
        {lonely + " O", 0, ResultLabel::ComputerWins},
        {std::string(32, 'X') + std::string(32, 'O') + " O", 0, ResultLabel::Draw},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadResult r = Read(c.text);
        ASSERT_TRUE(r.game) << r.error;
        EXPECT_EQ(r.game->window.PassShown, c.passShown);
        EXPECT_EQ(r.game->window.Result, int(c.result));
        const GameState& g = r.game->game();
        EXPECT_EQ(g.HumanPassFlag, c.passShown == 1 || c.result != ResultLabel::NewGameBlanks);
        EXPECT_EQ(g.HumanToMove[g.MoveNumber], g.HumanPassFlag == 1 ? 0 : 1);
    }
}

TEST(Position, BadLengthsAndCharactersAreReported) {
    const struct {
        std::string text;
        int line;
        int column;
        const char* error;
    } cases[] = {
        {StartSquares.substr(1) + " X", 1, 1, "the board has 63 squares instead of 64"},
        {StartSquares + "- X", 1, 1, "the board has 65 squares instead of 64"},
        {StartSquares.substr(0, 20) + " " + StartSquares.substr(20) + " X", 1, 1,
         "the board has 20 squares instead of 64"},
        {"  " + StartSquares.substr(0, 10) + "Z" + StartSquares.substr(11) + " X", 1, 13,
         "square c2: \"Z\" is not a square (X or * black, O white, - or . empty)"},
        {StartSquares + "Z X", 1, 65, "unexpected \"Z\" right after the 64 squares"},
        {StartSquares, 1, 64, "the side to move (X or O) is missing"},
        {StartSquares + " ", 1, 64, "the side to move (X or O) is missing"},
        {StartSquares + " -", 1, 66,
         "\"-\" is not a side to move (X, *, B or Black for black; O, W or White for white)"},
        {StartSquares + " Blue", 1, 66,
         "\"Blue\" is not a side to move (X, *, B or Black for black; O, W or White for white)"},
        {StartSquares + " X O", 1, 68, "unexpected \"O\" after the side to move"},
        {StartSquares + " XF", 1, 66,
         "\"XF\" is not a side to move (X, *, B or Black for black; O, W or White for white)"},
        {StartSquares + " X F", 1, 68, "unexpected \"F\" after the side to move"},
        {StartSquares + " X;;", 1, 68, "unexpected \";\" after the side to move"},
        {StartSquares + " X; A2+38;", 1, 71, "unexpected \"+\" after the side to move"},
        {StartSquares + " X; A2:;", 1, 72, "unexpected \";\" after the side to move"},
        {StartSquares + " X; A2:+38 C7:+36", 1, 76, "unexpected \"C\" after the side to move"},
        {StartSquares + " X\n# and then\n" + StartSquares + " Q", 3, 66,
         "\"Q\" is not a side to move (X, *, B or Black for black; O, W or White for white) (in "
         "a suite of positions every line holds one)"},
        {StartSquares + " X\nf5 d6", 2, 1,
         "square a1: \"f\" is not a square (X or * black, O white, - or . empty) (in a suite of "
         "positions every line holds one)"},
        {"------", 1, 1, "the board has 6 squares instead of 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadResult r = Read(c.text);
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.column, c.column);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(Position, ASuiteOfPositionsOpensItsFirstAndSaysHowManyThereAre) {
    const ReadResult first = Read(EmptyCentre + " X");
    ASSERT_TRUE(first.game);
    EXPECT_EQ(first.notice, "");
    const ReadResult suite = Read("# three endgames\n" + EmptyCentre + " X; E1:+4; A8:+2;\n" +
                                  StartSquares + " O; F5:-1;\n\n" + StartSquares + " X\n");
    ASSERT_TRUE(suite.game) << suite.error;
    EXPECT_EQ(test::Differences(*suite.game, *first.game), "");
    EXPECT_EQ(suite.notice, "The text holds 3 positions; the first one is opened.");
}

TEST(Position, ThePositionIsWrittenWithTheSideToMove) {
    std::unique_ptr<GameState> g = test::StartGame();
    EXPECT_EQ(PositionOf(*g), StartSquares + " X");
    EXPECT_EQ(CopyMovesText(*g), StartSquares + " X") << "nothing played: no transcript";
    // The computer plays black after Switch colors.
    g->ComputerImage = DarkDisc;
    g->HumanImage = LightDisc;
    EXPECT_EQ(PositionOf(*g),
              StartSquares.substr(0, 27) + "XO------OX" + StartSquares.substr(37) + " O");
    // A recorded position in which the computer is to move.
    g->ComputerImage = LightDisc;
    g->HumanImage = DarkDisc;
    g->MoveNumber = 1;
    g->HumanToMove[1] = 0;
    EXPECT_EQ(PositionOf(*g).back(), 'O');
    g->HumanToMove[1] = 1;
    EXPECT_EQ(PositionOf(*g).back(), 'X');
}

} // namespace
} // namespace wexel
