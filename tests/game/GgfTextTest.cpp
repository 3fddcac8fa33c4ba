// Games in GGF: the same game from the standard start with and without BO,
// with its passes written, from a set-up position, a file of several games,
// malformed games, the players and the result kept in the game file, and
// the game written as GGF and read back.
#include <gtest/gtest.h>

#include <string>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "game/GgfText.h"
#include "game/Transcript.h"
#include "support/BoardFixture.h"
#include "support/GameComparison.h"
#include "support/SampleGames.h"
#include "support/StartOfPlay.h"

namespace wexel {
namespace {

using test::FullGame;
constexpr auto Read = test::ReadAtStartOfPlay;

const std::string StartBoard = "8 -------- -------- -------- ---O*--- ---*O--- -------- -------- "
                               "-------- *";

// A game as a server writes it, with ratings, times and evaluations.
const std::string ServerGame =
    "(;GM[Othello]PC[GGS/os]DT[2003.12.15_13:24:03.MST]PB[Alpha]PW[Beta]RB[2011.1]RW[1900]\n"
    "TI[05:00//02:00]TY[8]RE[+18.000]BO[" +
    StartBoard + "]\nB[f5//1.2]W[d6/0.53/3.1]B[C3/-1.00/]W[d3]B[c4];)\n";

// The whole sample game with each side's colour and black's two passes.
std::string FullGameAsGgf() {
    std::string out = "(;GM[Othello]TY[8]";
    for (int m = 0; m < 60; ++m) {
        const bool black = m < 50 ? m % 2 == 0 : (m == 51 || m == 53 || m == 56 || m == 58);
        if (m == 50 || m == 55) out += "B[PA]";
        out += std::string(black ? "B[" : "W[") + std::string(FullGame.substr(2 * m, 2)) + "]";
    }
    return out + ";)";
}

TEST(Ggf, AGameOpensAsItsTranscriptWouldAndKeepsItsTags) {
    const ReadResult transcript = Read("f5d6c3d3c4");
    ASSERT_TRUE(transcript.game);
    const std::string withoutBoard = "(;GM[othello]TY[8]B[f5]W[d6]B[c3]W[d3]B[c4];)";
    for (const std::string& text : {ServerGame, withoutBoard, "# saved\n  " + withoutBoard}) {
        SCOPED_TRACE(text);
        const ReadResult r = Read(text);
        ASSERT_TRUE(r.game) << r.line << ":" << r.column << ": " << r.error;
        EXPECT_EQ(test::Differences(*r.game, *transcript.game), "");
        EXPECT_EQ(r.notice, "");
    }
    const ReadResult r = Read(ServerGame);
    ASSERT_TRUE(r.game);
    const GameTags& tags = r.game->tags;
    EXPECT_EQ(tags.blackPlayer, "Alpha");
    EXPECT_EQ(tags.whitePlayer, "Beta");
    EXPECT_EQ(tags.date, "2003.12.15_13:24:03.MST");
    EXPECT_EQ(tags.place, "GGS/os");
    EXPECT_EQ(tags.result, "+18.000");

    const ReadResult whole = Read(FullGame);
    const ReadResult passes = Read(FullGameAsGgf());
    ASSERT_TRUE(passes.game) << passes.line << ":" << passes.column << ": " << passes.error;
    EXPECT_EQ(test::Differences(*passes.game, *whole.game), "");
}

TEST(Ggf, AGameFromASetUpPositionStartsThere) {
    // Black: a1; white b1 c1; black to move takes d1, and white has no disc
    // left.
    const std::string text =
        "(;GM[Othello]TY[8]BO[8 *OO----- " + std::string(56, '-') + " *]B[d1];)";
    const ReadResult r = Read(text);
    ASSERT_TRUE(r.game) << r.line << ":" << r.column << ": " << r.error;
    const GameState& g = r.game->game();
    // Three discs: move number 0 (at least 0), one move on.
    EXPECT_EQ(g.MoveNumber, 1);
    EXPECT_EQ(g.RecordInLine[0], 1) << "the set-up position is an entry";
    EXPECT_EQ(test::BoardPicture(g).substr(0, 8), "CCCC....");
    // The game is over; the human has the side to move, white.
    EXPECT_EQ(g.HumanImage, LightDisc);
    EXPECT_EQ(r.game->window.Result, int(ResultLabel::ComputerWins));
}

TEST(Ggf, AFileOfSeveralGamesOpensTheFirstAndSaysHowManyThereAre) {
    const ReadResult r =
        Read(ServerGame + "\n" + "(;GM[Othello]PC[x(;]TY[8]B[f5];)\n" + FullGameAsGgf() + "\n");
    ASSERT_TRUE(r.game) << r.error;
    EXPECT_EQ(r.game->tags.blackPlayer, "Alpha");
    EXPECT_EQ(r.notice, "The text holds 3 games; the first one is opened.");
}

TEST(Ggf, AMalformedGameIsReportedWhereItGoesWrong) {
    const struct {
        std::string text;
        int line;
        int column;
        std::string error;
    } cases[] = {
        {"(;GM[Othello]B[f5]W[d6]", 1, 23, "the game ends before its \";)\": it is cut short"},
        {"(;GM[Othello]PB[Alpha", 1, 21, "the game ends before its \";)\": it is cut short"},
        {"(;GM[Amazons]TY[10];)", 1, 6, "the game is \"Amazons\", not Othello"},
        {"(;GM[Othello]TY[10];)", 1, 17, "the board is 10 x 10; Wexel plays on 8 x 8"},
        {"(;FF[4]GM[2]SZ[8];B[fe];)", 1, 11, "GM[2] is SGF, not GGF; Wexel reads games in GGF"},
        {"(;GM[Othello]BO[10 " + std::string(100, '-') + " *];)", 1, 17,
         "the board is 10 x 10; Wexel plays on 8 x 8"},
        {"(;BO[8 " + std::string(63, '-') + " *];)", 1, 73, "BO gives no side to move (* or O)"},
        {"(;BO[8 " + std::string(62, '-') + "];)", 1, 70,
         "BO has 62 squares instead of 64 and a side to move"},
        {"(;BO[8 " + std::string(30, '-') + "?" + std::string(33, '-') + " *];)", 1, 38,
         "BO square g4: \"?\" is not a square (* black, O white, - empty)"},
        {"(;BO[8 " + std::string(64, '-') + " -];)", 1, 73,
         "\"-\" is not a side to move (* black, O white)"},
        {"(;BO[8 " + std::string(64, '-') + " * x];)", 1, 75, "unexpected \"x\" in BO"},
        {"(;GM[Othello]\nB[f5]\nW[f5];)", 3, 3, "move 2 (f5) is not a legal move for white"},
        {"(;GM[Othello]W[f5];)", 1, 16, "move 1 (f5) is white's, but black is to move"},
        {"(;GM[Othello]B[f5]B[PA];)", 1, 21,
         "the pass before move 2 is black's, but white is to move"},
        {"(;GM[Othello]B[z9];)", 1, 16, "\"z9\" is not a move (a1 to h8 or PA)"},
        {"(;GM[Othello]B[];)", 1, 16, "\"\" is not a move (a1 to h8 or PA)"},
        {"(;GM[Othello]B[f5]BO[" + StartBoard + "];)", 1, 19, "BO comes after the first move"},
        {"(;GM[Othello]PB Alpha;)", 1, 17, "PB needs a value in [ ]"},
        {"(;GM[Othello] b[f5];)", 1, 15, "\"b\" is not part of a GGF game"},
        {FullGameAsGgf().substr(0, FullGameAsGgf().size() - 2) + "B[PA];)", 1,
         int(FullGameAsGgf().size()) + 1, "the pass after move 60 comes after the end of the game"},
        {FullGameAsGgf().substr(0, FullGameAsGgf().size() - 2) + "W[b2];)", 1,
         int(FullGameAsGgf().size()) + 1, "move 61 (b2) comes after the end of the game"},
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

TEST(Ggf, TheTagsGoIntoTheGameFileOnlyWhenThereAreAny) {
    const ReadResult plain = Read("f5d6c3d3c4");
    ASSERT_TRUE(plain.game);
    EXPECT_EQ(WriteGameText(*plain.game), WriteGameFile(*plain.game))
        << "a game without tags saves as before";

    const ReadResult server = Read(ServerGame);
    ASSERT_TRUE(server.game);
    const std::string saved = WriteGameText(*server.game);
    EXPECT_NE(saved.find("\nBlackPlayer Alpha\nWhitePlayer Beta\nDate 2003.12.15_13:24:03.MST\n"
                         "Place GGS/os\nResult +18.000\nEnd\n"),
              std::string::npos)
        << saved;
    const ReadResult reopened = Read(saved);
    ASSERT_TRUE(reopened.game) << reopened.line << ": " << reopened.error;
    EXPECT_EQ(test::Differences(*reopened.game, *server.game), "");
    EXPECT_EQ(reopened.game->tags, server.game->tags);

    const std::string file = WriteGameFile(*plain.game);
    const std::size_t end = file.size() - 4; // before "End\n"
    const struct {
        std::string text;
        int line;
        std::string error;
    } bad[] = {
        {file.substr(0, end) + "Date\nEnd\n", int(std::count(file.begin(), file.end(), '\n')),
         "Date needs a text"},
        {file.substr(0, end) + "Place here\nPlace there\nEnd\n",
         int(std::count(file.begin(), file.end(), '\n')) + 1, "Place is given twice"},
        {file.substr(0, end) + "BlackPlayer " + std::string(201, 'a') + "\nEnd\n",
         int(std::count(file.begin(), file.end(), '\n')), "BlackPlayer is longer than 200 bytes"},
        {file + "Date today\n", int(std::count(file.begin(), file.end(), '\n')) + 1,
         "text after End"},
    };
    for (const auto& c : bad) {
        const ReadResult r = Read(c.text);
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(Ggf, AGameWrittenAsGgfReadsBackToTheSameGame) {
    const std::string edges = "*OOO----" + std::string(48, '-') + "-OOO*---";
    for (const std::string& text :
         {std::string(FullGame), std::string("f5d6c3d3c4"), std::string(FullGame.substr(0, 100)),
          std::string(FullGame.substr(0, 100)) + " pass", ServerGame, edges + " X", edges + " O"}) {
        SCOPED_TRACE(text);
        const ReadResult r = Read(text);
        ASSERT_TRUE(r.game) << r.error;
        const std::string ggf = GgfOf(*r.game);
        const ReadResult back = Read(ggf);
        ASSERT_TRUE(back.game) << ggf << "\n"
                               << back.line << ":" << back.column << ": " << back.error;
        EXPECT_EQ(test::Differences(*back.game, *r.game), "") << ggf;
        EXPECT_EQ(back.game->tags.blackPlayer, r.game->tags.blackPlayer);
    }
    // A set-up position gets its BO.
    const ReadResult setUp = Read(edges + " O");
    EXPECT_EQ(GgfOf(*setUp.game), "(;GM[Othello]TY[8]BO[8 *OOO---- "
                                  "-------- -------- -------- -------- -------- -------- -OOO*--- "
                                  "O];)\n");
    const ReadResult over = Read(FullGame);
    EXPECT_NE(GgfOf(*over.game).find("RE[-36]"), std::string::npos) << "white won by 36";
}

} // namespace
} // namespace wexel
