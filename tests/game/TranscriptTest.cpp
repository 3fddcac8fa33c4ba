// Transcripts: the notations of one game, legal and illegal games, passes
// written and left out, a whole game of 60 moves, and the line of play
// written back as a transcript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "game/Transcript.h"
#include "support/BoardFixture.h"
#include "support/GameComparison.h"
#include "support/SampleGames.h"
#include "support/StartOfPlay.h"

namespace wexel {
namespace {

using test::BoardPicture;
using test::StartOfPlay;
constexpr auto Read = test::ReadAtStartOfPlay;

using test::FullGame;

std::string FirstMoves(int n) {
    return std::string(FullGame.substr(0, 2 * n));
}

TEST(Transcript, EveryNotationOfAGameOpensTheSameGame) {
    const ReadResult plain = Read("f5d6c3d3c4");
    ASSERT_TRUE(plain.game) << plain.error;
    const GameState& g = plain.game->game();
    // White is to move, so the human plays white: its discs are the H ones.
    EXPECT_EQ(BoardPicture(g), "........\n"
                               "........\n"
                               "..CH....\n"
                               "..CCC...\n"
                               "...HCC..\n"
                               "...H....\n"
                               "........\n"
                               "........");
    EXPECT_EQ(g.HumanImage, LightDisc);
    EXPECT_EQ(g.ComputerImage, DarkDisc);
    EXPECT_EQ(g.MoveNumber, 5);
    EXPECT_EQ(g.RecordLength, 5);
    EXPECT_EQ(g.HumanToMove[5], 1);

    const char* notations[] = {
        "F5D6C3D3C4",
        "f5 d6 c3 d3 c4",
        "1. f5 d6 2. c3 d3 3. c4",
        "1.f5 d6 2.c3 d3 3.c4",
        "1. F5 d6 2. C3 D3 3. c4",
        "f5,d6,c3,d3,c4",
        "f5, d6, c3, d3, c4",
        "1... f5 d6 c3 d3 c4",
        "\n  # a game of five moves\r\n\r\n  f5 d6\r\n c3 d3 \r\n# the last one\n\tc4 \n\n",
        "\xEF\xBB\xBF"
        "f5d6c3d3c4\r\n",
    };
    for (const char* text : notations) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        const ReadResult r = Read(text);
        ASSERT_TRUE(r.game) << r.error;
        EXPECT_EQ(test::Differences(*r.game, *plain.game), "");
    }
}

TEST(Transcript, ReportsTheFirstMoveTheRulesDoNotAllow) {
    const std::string whole(FullGame);
    const int end = int(whole.size()) + 2; // the column after "<game> "
    const struct {
        std::string text;
        int line;
        int column;
        const char* error;
    } cases[] = {
        {"f5 f5", 1, 4, "move 2 (f5) is not a legal move for white"},
        {"f5 d6 a1", 1, 7, "move 3 (a1) is not a legal move for black"},
        {"f5\nd6\n# a comment\nc3\n  h8 d3", 5, 3, "move 4 (h8) is not a legal move for white"},
        {"f5 d9", 1, 4, "\"d9\" is not a square (a1 to h8)"},
        {"f5 d", 1, 4, "\"d\" is not a square (a1 to h8)"},
        {"f5 d6 c3 d3 e 3", 1, 13, "\"e\" is not a square (a1 to h8)"},
        {"f5 i4", 1, 4, "\"i\" is not part of a move"},
        {"f5; d6", 1, 3, "\";\" is not part of a move"},
        {"f5 pass d6", 1, 4, "the pass before move 2: white has a legal move"},
        {"f5 PA d6", 1, 4, "the pass before move 2: white has a legal move"},
        {"pass f5", 1, 1, "the pass before move 1: black has a legal move"},
        {"1.", 1, 1, "the transcript holds no move"},
        {"f5\n1. d6 \xC3\xA9", 2, 7, "byte 0xC3 is not part of a move"},
        {whole + " b2", 1, end, "move 61 (b2) comes after the end of the game"},
        // A pass after the end is refused like a move there, however many.
        {whole + " pass", 1, end, "the pass after move 60 comes after the end of the game"},
        {whole + " pass pass", 1, end, "the pass after move 60 comes after the end of the game"},
        {whole + " pa", 1, end, "the pass after move 60 comes after the end of the game"},
        // The result line of a finished game.
        {whole + "\nfinal: black 30 white 34", 2, 14,
         "the result 30-34 is not the game's: black 14, white 50"},
        {whole + "\nwell played", 2, 1,
         "after the end of the game only a result may follow, such as \"black 38 white 26\""},
        {whole + "\n14-50\n14-50", 3, 1, "the result is given twice"},
        {whole + "\n14-50\nb2", 3, 1, "move 61 (b2) comes after the end of the game"},
        {"f5 d6\nfinal: black 38 white 26", 2, 14,
         "the result 38-26 comes before the end of the game: black has a legal move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + "..." +
                     c.text.substr(std::max<int>(0, int(c.text.size()) - 20)));
        const ReadResult r = Read(c.text);
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.column, c.column);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(Transcript, AResultLineAfterTheEndIsPassedOver) {
    const ReadResult plain = Read(FullGame);
    ASSERT_TRUE(plain.game) << plain.error;
    for (const char* result : {"final: black 14 white 50", "14-50", "White 50 - Black 14",
                               "Result: 14 - 50 (white wins)", "# the result\n  14:50  "}) {
        SCOPED_TRACE(result);
        const ReadResult r = Read(std::string(FullGame) + "\n" + result + "\n");
        ASSERT_TRUE(r.game) << r.line << ": " << r.error;
        EXPECT_EQ(test::Differences(*r.game, *plain.game), "");
    }
}

TEST(Transcript, ATextOfOneMiBIsReadAndOneByteMoreIsNot) {
    std::string text = std::string(FullGame) + "\n#";
    text.resize(MaxGameTextSize - 1, '-');
    text += '\n';
    ASSERT_EQ(text.size(), MaxGameTextSize);
    const ReadResult atBound = Read(text);
    EXPECT_TRUE(atBound.game) << atBound.error;
    text += ' ';
    const ReadResult over = Read(text);
    EXPECT_FALSE(over.game);
    EXPECT_EQ(over.error, "it is larger than 1 MiB");
}

TEST(Transcript, PassesMayBeWrittenOrLeftOut) {
    const ReadResult left = Read(FullGame);
    ASSERT_TRUE(left.game) << left.error;
    const std::string head = FirstMoves(50);
    const std::string middle(FullGame.substr(100, 10));
    const std::string tail(FullGame.substr(110));
    for (const char* pass : {"pass", "PASS", "Pass", "ps", "--", "PA", "pa"}) {
        SCOPED_TRACE(pass);
        const ReadResult written = Read(head + " " + pass + " " + middle + pass + tail);
        ASSERT_TRUE(written.game) << written.error;
        EXPECT_EQ(test::Differences(*written.game, *left.game), "");
    }
}

TEST(Transcript, AWholeGameEndsWithTheResultAsPlayShowsIt) {
    const ReadResult r = Read(FullGame);
    ASSERT_TRUE(r.game) << r.error;
    const GameState& g = r.game->game();
    EXPECT_EQ(g.MoveNumber, 60);
    EXPECT_EQ(g.RecordLength, 60);
    // White moved last, so black is to move: the human is black, with 14
    // discs against the computer's 50.
    EXPECT_EQ(g.HumanImage, DarkDisc);
    EXPECT_EQ(g.HumanDiscs, 14);
    EXPECT_EQ(g.ComputerDiscs, 50);
    EXPECT_EQ(r.game->window.Result, int(ResultLabel::ComputerWins));
    EXPECT_EQ(r.game->window.PassShown, 0);
    EXPECT_EQ(r.game->window.StartOptions, 0);
    EXPECT_EQ(g.HintBlocked, 1);

    // Every position of the game is an entry of the line of play, with the
    // weights of its move number.
    for (int n = 1; n <= 60; ++n) {
        EXPECT_EQ(g.RecordInLine[n], 1) << n;
        EXPECT_EQ(g.GameRecord[n].ComputerDiscs + g.GameRecord[n].HumanDiscs, n + 4) << n;
        EXPECT_EQ(g.GameRecord[n].SquareWeights[11], n < 40 ? 30 : 10) << n;
        EXPECT_EQ(g.GameRecord[n].SquareWeights[22], n < 40 ? -10 : 0) << n;
    }
    EXPECT_EQ(g.RecordInLine[0], 0) << "the start position is not recorded";
    // The human (black) is to move where black made the next move: moves 1
    // to 50 alternate from black, white makes 51 and 56 after black's passes.
    for (int n = 0; n < 50; ++n) EXPECT_EQ(g.HumanToMove[n], n % 2 == 0 ? 1 : 0) << n;
    const int after[] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0};
    for (int n = 50; n <= 60; ++n) EXPECT_EQ(g.HumanToMove[n], after[n - 50]) << n;
}

TEST(Transcript, EndingWhereTheHumanMustPassShowsPass) {
    // Black has no move after move 50.
    const ReadResult r = Read(FirstMoves(50));
    ASSERT_TRUE(r.game) << r.error;
    const GameState& g = r.game->game();
    EXPECT_EQ(g.HumanImage, DarkDisc);
    EXPECT_EQ(g.HumanPassFlag, 1);
    EXPECT_EQ(g.HumanToMove[50], 0);
    EXPECT_EQ(r.game->window.PassShown, 1);
    EXPECT_EQ(r.game->window.Result, int(ResultLabel::NewGameBlanks));

    // With the pass written, white is to move and the computer, black, has
    // just passed.
    const ReadResult passed = Read(FirstMoves(50) + " pass");
    ASSERT_TRUE(passed.game) << passed.error;
    const GameState& p = passed.game->game();
    EXPECT_EQ(p.HumanImage, LightDisc);
    EXPECT_EQ(p.HumanPassFlag, 0);
    EXPECT_EQ(p.ComputerPassFlag, 1);
    EXPECT_EQ(p.HumanToMove[50], 1);
    EXPECT_EQ(passed.game->window.PassShown, 0);
}

TEST(Transcript, TheLineOfPlayIsWrittenBackLowercaseWithoutPasses) {
    for (const std::string& moves : {std::string(FullGame), FirstMoves(1), FirstMoves(50)}) {
        const ReadResult r = Read(moves);
        ASSERT_TRUE(r.game) << r.error;
        EXPECT_EQ(TranscriptOf(r.game->game()), moves);
        EXPECT_EQ(CopyMovesText(r.game->game()), moves);
    }
    // Stepped back, the whole line is still written.
    ReadResult r = Read("F5 D6 C3 D3 C4");
    ASSERT_TRUE(r.game);
    GameState& g = r.game->game();
    g.MoveNumber = 3;
    std::memcpy(g.Board, g.GameRecord[3].Board, sizeof g.Board);
    EXPECT_EQ(TranscriptOf(g), "f5d6c3d3c4");
    // A board that shows no position of the line is not a transcript.
    g.Board[11] = HumanCode;
    EXPECT_EQ(TranscriptOf(g), std::nullopt);
}

TEST(Transcript, AGameThatDidNotBeginAtTheStandardStartIsNoTranscript) {
    // The inverted centre: every move differs from one on the standard one.
    SavedGame inverted = StartOfPlay();
    GameState& g = inverted.game();
    SetUpStartPosition(g, true);
    // Black's c5, which flips d5 there, is no move on the standard centre.
    g.Board[35] = g.Board[45] = HumanCode;
    g.MoveNumber = g.RecordLength = 1;
    std::memcpy(g.GameRecord[1].Board, g.Board, sizeof g.Board);
    g.GameRecord[1].ComputerImage = 1;
    g.GameRecord[1].HumanImage = 2;
    g.RecordInLine[1] = 1;
    EXPECT_EQ(TranscriptOf(g), std::nullopt);
    // Nothing played yet: no transcript either.
    EXPECT_EQ(TranscriptOf(StartOfPlay().game()), std::nullopt);
}

} // namespace
} // namespace wexel
