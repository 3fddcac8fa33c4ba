// The commands that keep and share games, on a recording window whose
// dialogs answer what the test puts in: opening the three forms, what the
// game does afterwards, saving and its failures, the clipboard, and files
// that hold no game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ComputerTurn.h"
#include "game/GameFile.h"
#include "game/Record.h"
#include "game/Transcript.h"
#include "game/Wthor.h"
#include "support/BoardFixture.h"
#include "support/FileSession.h"
#include "support/GameComparison.h"
#include "support/RecordingFileWindow.h"
#include "support/SameBytes.h"
#include "support/SampleGames.h"
#include "support/WthorFixture.h"
#include "ui/GameController.h"
#include "ui/GameFiles.h"

namespace fs = std::filesystem;

namespace wexel {
namespace {

using test::ReadBytes;
using test::WriteBytes;

using test::FullGame;

using Session = test::FileSession;

class GameFiles : public ::testing::Test {
protected:
    fs::path file(const char* name) const { return folder.path() / name; }
    // Writes `text` into a file and opens it through the dialog.
    void open(const char* name, std::string_view text) {
        WriteBytes(file(name), text);
        s.w.openAnswer = file(name);
        s.trigger(Control::Opengame1);
    }
    std::string board() const {
        std::string out;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) out.push_back(".oxmh"[s.w.picture().at(x, y)]);
            if (y < 8) out.push_back('/');
        }
        return out;
    }
    // The board of a recorded position in the same letters: 'o' white, 'x'
    // black.
    std::string entryBoard(int n) {
        const RecordEntry& e = s.g().GameRecord[n];
        std::string out;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                const int code = e.Board[SquareOf(x, y)];
                const int image = code == ComputerCode ? e.ComputerImage
                                  : code == HumanCode  ? e.HumanImage
                                                       : 0;
                out.push_back(".ox"[image]);
            }
            if (y < 8) out.push_back('/');
        }
        return out;
    }
    // The board without the markers.
    std::string discs() const {
        std::string out = board();
        for (char& c : out) c = c == 'm' || c == 'h' ? '.' : c;
        return out;
    }

    test::ScratchFolder folder;
    Session s{folder.path()};
};

TEST_F(GameFiles, ATranscriptOpensAtItsLastPositionAndTheButtonsStepThroughIt) {
    open("five.txt", "1. f5 d6 2. c3 d3 3. c4\n");
    ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
    EXPECT_EQ(s.g().MoveNumber, 5);
    // White to move: the human plays white; the markers show its moves.
    EXPECT_EQ(s.g().HumanImage, LightDisc);
    EXPECT_EQ(discs(), "......../......../..xo..../..xxx.../...oxx../...o..../......../........");
    EXPECT_NE(board().find('m'), std::string::npos);
    EXPECT_EQ(s.w.textOf(Control::lblhdisc), "6");
    EXPECT_EQ(s.w.textOf(Control::lblpdisc), "3");
    EXPECT_FALSE(s.w.enabled(Control::Hint1));
    EXPECT_FALSE(s.w.enabled(Control::Change_side));
    EXPECT_FALSE(s.w.enabled(Control::Invertdiscs1));
    EXPECT_FALSE(s.w.visible(Control::btnpass));

    s.trigger(Control::dxButton1);
    EXPECT_EQ(s.g().MoveNumber, 1);
    EXPECT_EQ(discs(), "......../......../......../...ox.../...xxx../......../......../........");
    s.trigger(Control::dxButton3);
    EXPECT_EQ(s.g().MoveNumber, 2);
    EXPECT_EQ(discs(), entryBoard(2));
    s.trigger(Control::dxButton4);
    EXPECT_EQ(s.g().MoveNumber, 5);
    s.trigger(Control::dxButton2);
    EXPECT_EQ(s.g().MoveNumber, 4);
    EXPECT_EQ(discs(), entryBoard(4));

    // Back at the end, the game goes on as in play: the human's move and
    // the computer's reply.
    s.trigger(Control::dxButton4);
    s.clickSquare(s.legalSquare());
    EXPECT_EQ(s.g().MoveNumber, 7);
    EXPECT_EQ(s.g().RecordLength, 7);
    EXPECT_TRUE(s.w.enabled(Control::Hint1));
}

TEST_F(GameFiles, AFinishedTranscriptShowsItsResultAndOneEndingInAPassShowsPass) {
    open("full.txt", FullGame);
    EXPECT_EQ(s.w.textOf(Control::lblover), "wexel wins ");
    EXPECT_EQ(s.g().ComputerDiscs + s.g().HumanDiscs, 64);

    open("pass.txt", FullGame.substr(0, 100));
    EXPECT_TRUE(s.w.visible(Control::btnpass));
    EXPECT_EQ(s.w.textOf(Control::lblover), "           ") << "the old result is wiped";
    s.trigger(Control::btnpass);
    EXPECT_EQ(s.g().MoveNumber, 51) << "the computer moved after the human's pass";
}

TEST_F(GameFiles, AtStartUpABadFileLeavesTheStartPosition) {
    Session fresh(folder.path());
    Session started(folder.path());
    WriteBytes(file("bad.txt"), "f5 f5\n");
    started.controller->open(file("bad.txt"));
    ASSERT_EQ(started.w.messages.size(), 1u);
    EXPECT_EQ(started.w.messages[0],
              "Open game: Cannot open \"" + file("bad.txt").string() +
                  "\".\nLine 1, column 4: move 2 (f5) is not a legal move for white.");
    EXPECT_EQ(test::Differences(started.g(), fresh.g()), "");
    EXPECT_EQ(test::WindowDifferences(started.w, fresh.w), "");
}

TEST_F(GameFiles, ATranscriptOrAPositionKeepsTheLevelChosenNow) {
    s.trigger(Control::Master1);
    open("five.txt", "f5d6c3d3c4");
    EXPECT_EQ(s.g().LevelNumber, 5);
    EXPECT_TRUE(s.w.isChecked(Control::Master1));
    open("start.txt", std::string(27, '-') + "OX------XO" + std::string(27, '-') + " X");
    EXPECT_EQ(s.g().LevelNumber, 5);
    EXPECT_EQ(s.g().MoveNumber, 0);
    EXPECT_TRUE(s.w.enabled(Control::Change_side)) << "the start options are open again";
    EXPECT_TRUE(s.w.enabled(Control::Invertdiscs1));
}

TEST_F(GameFiles, ASavedGameOpensInAnotherWindowToTheSameGame) {
    // A game with some of everything: moves, a take back, setup edits.
    s.clickSquare(43);
    s.clickSquare(s.legalSquare());
    s.clickSquare(s.legalSquare());
    s.trigger(Control::tback);
    s.trigger(Control::Setupboard);
    s.trigger(Control::putblack);
    s.clickSquare(11);
    s.w.saveAnswer = file("kept.wexel");
    s.trigger(Control::Savegame1);
    ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
    const std::optional<std::string> kept = ReadBytes(file("kept.wexel"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rfind("Wexel game file 1\n", 0), 0u);

    Session other(folder.path());
    other.w.openAnswer = file("kept.wexel");
    other.trigger(Control::Opengame1);
    ASSERT_TRUE(other.w.messages.empty()) << other.w.messages.front();
    s.controller->Bupdate();
    EXPECT_EQ(test::Differences(other.g(), s.g()), "");
    EXPECT_EQ(test::WindowDifferences(other.w, s.w), "");

    // Both go on alike: the setup ends with the computer playing white.
    for (Session* session : {&s, &other}) session->trigger(Control::white);
    EXPECT_EQ(test::Differences(other.g(), s.g()), "");
    EXPECT_EQ(test::WindowDifferences(other.w, s.w), "");
}

// A game at either end of the move numbers a file holds goes on, and what
// it comes to is saved and opened again: a move (and the computer's reply)
// at the top, a disc taken off in setup at the bottom.
TEST_F(GameFiles, AGameAtTheEdgeOfTheMoveNumbersGoesOnAndOpensAgain) {
    const std::string start = WriteGameFile(CurrentGame(s.g(), s.w, s.w));
    const auto with = [&](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
        std::function<void(Session&)> play;
    } cases[] = {
        {"the top, after a move",
         with(with(with(start, "\nMoveNumber 0\n", "\nMoveNumber 16777216\n"),
                   "\nRecordLength 0\n", "\nRecordLength 16777216\n"),
              "\nHumanToMoveOutside 0\n", "\nHumanToMoveOutside 1\n"),
         [](Session& s) { s.clickSquare(43); }},
        {"the bottom, a disc taken off in setup",
         with(with(start, "\nMoveNumber 0\n", "\nMoveNumber -16777216\n"), "\nSetupModeOn 0\n",
              "\nSetupModeOn 1\n"),
         [](Session& s) {
             s.trigger(Control::putnothing);
             s.clickSquare(44);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.w.messages.clear();
        open("edge.wexel", c.text);
        ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
        const std::string opened = WriteGameFile(CurrentGame(s.g(), s.w, s.w));
        c.play(s);
        ASSERT_NE(WriteGameFile(CurrentGame(s.g(), s.w, s.w)), opened) << "nothing was played";
        s.w.saveAnswer = file("after.wexel");
        s.trigger(Control::Savegame1);
        ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
        Session other(folder.path());
        other.w.openAnswer = file("after.wexel");
        other.trigger(Control::Opengame1);
        ASSERT_TRUE(other.w.messages.empty()) << other.w.messages.front();
        s.controller->Bupdate();
        EXPECT_EQ(test::Differences(other.g(), s.g()), "");
    }
}

TEST_F(GameFiles, ACancelledDialogDoesNothing) {
    s.clickSquare(43);
    const SavedGame before(s.g(), {});
    s.w.openAnswer.reset();
    s.w.saveAnswer.reset();
    s.trigger(Control::Opengame1);
    s.trigger(Control::Savegame1);
    EXPECT_EQ(s.w.dialogsShown, 2);
    EXPECT_TRUE(s.w.messages.empty());
    EXPECT_EQ(test::Differences(s.g(), before.game()), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1)
        << "nothing but the settings file";
}

TEST_F(GameFiles, SavingFollowsASymbolicLinkAndReplacesItsTarget) {
    fs::create_directory(file("games"));
    WriteBytes(file("games/target.wexel"), "an older game");
    fs::create_symlink("games/target.wexel", file("link.wexel"));
    s.clickSquare(43);
    s.w.saveAnswer = file("link.wexel");
    s.trigger(Control::Savegame1);
    ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
    EXPECT_TRUE(fs::is_symlink(file("link.wexel")));
    const std::optional<std::string> saved = ReadBytes(file("games/target.wexel"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, WriteGameFile(CurrentGame(s.g(), s.w, s.w)));
    EXPECT_EQ(std::distance(fs::directory_iterator(file("games")), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(GameFiles, AFailedSaveSaysSoAndLeavesTheEarlierFileWhole) {
    s.clickSquare(43);
    fs::create_directory(file("gone"));
    const fs::path inGone = file("gone") / "game.wexel";
    fs::remove(file("gone"));
    fs::create_directory(file("folder.wexel"));
    fs::create_symlink("loop.wexel", file("loop.wexel"));
    ASSERT_EQ(::mkfifo(file("pipe.wexel").c_str(), 0600), 0);
    const struct {
        fs::path target;
        std::string failure;
    } cases[] = {
        {inGone, "the folder \"" + file("gone").string() + "\" does not exist"},
        {file("folder.wexel"), "it is a folder"},
        {file("loop.wexel"), "the symbolic link cannot be followed"},
        {file("pipe.wexel"), "it is not a regular file (a pipe or a device), which is left as it is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        s.w.messages.clear();
        s.w.saveAnswer = c.target;
        s.trigger(Control::Savegame1);
        ASSERT_EQ(s.w.messages.size(), 1u);
        // There was no earlier file to keep.
        EXPECT_EQ(s.w.messages[0],
                  "Save game: Cannot save \"" + c.target.string() + "\": " + c.failure + ".");
    }
    EXPECT_FALSE(fs::exists(file("gone"))) << "a folder that went is not made anew";
    EXPECT_TRUE(fs::is_directory(file("folder.wexel")));
    EXPECT_TRUE(fs::is_fifo(file("pipe.wexel")));

    // No room on the disk for the new file: the old one stays as it was.
    WriteBytes(file("old.wexel"), "the earlier game");
    s.w.messages.clear();
    s.w.saveAnswer = file("old.wexel");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 200;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.trigger(Control::Savegame1);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Save game: Cannot save \"" + file("old.wexel").string() +
                                   "\": cannot write the file: File too large.\nAn earlier file "
                                   "of that name is left as it was.");
    EXPECT_TRUE(test::SameBytes(ReadBytes(file("old.wexel")), "the earlier game"));
}

TEST_F(GameFiles, CopyMovesGivesTheTranscriptOfAPlayedGameAndPasteOpensIt) {
    s.clickSquare(43);
    s.clickSquare(s.legalSquare());
    s.trigger(Control::Copymoves1);
    ASSERT_TRUE(s.w.clipboard);
    const std::string moves = *s.w.clipboard;
    EXPECT_EQ(moves.size(), 8u);
    EXPECT_EQ(moves.substr(0, 2), "d3");
    EXPECT_EQ(TranscriptOf(s.g()), moves);

    Session other(folder.path());
    other.w.clipboard = moves;
    other.trigger(Control::Pastegame1);
    ASSERT_TRUE(other.w.messages.empty()) << other.w.messages.front();
    EXPECT_EQ(other.g().MoveNumber, 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(std::memcmp(other.g().GameRecord[n].Board, s.g().GameRecord[n].Board,
                              sizeof s.g().Board),
                  0)
            << n;
    }

    // After a setup edit the board is copied as a position.
    s.trigger(Control::Setupboard);
    s.trigger(Control::putwhite);
    s.clickSquare(11);
    s.trigger(Control::Copymoves1);
    ASSERT_EQ(s.w.clipboard->size(), 66u);
    EXPECT_EQ(s.w.clipboard->substr(0, 1), "O");
    other.w.clipboard = s.w.clipboard;
    other.trigger(Control::Pastegame1);
    ASSERT_TRUE(other.w.messages.empty()) << other.w.messages.front();
    EXPECT_EQ(other.g().Board[11], other.g().HumanImage == LightDisc ? HumanCode : ComputerCode);
    EXPECT_EQ(other.g().SetupModeOn, 0) << "an opened game leaves setup mode";
    EXPECT_FALSE(other.w.isChecked(Control::Setupboard));
}

TEST_F(GameFiles, AClipboardWithoutAGameChangesNothing) {
    s.clickSquare(43);
    const SavedGame before(s.g(), {});
    const struct {
        std::optional<std::string> clipboard;
        const char* message;
    } cases[] = {
        {std::nullopt, "Paste game: Cannot paste a game from the clipboard.\nIt holds no text."},
        {"", "Paste game: Cannot paste a game from the clipboard.\nIt is empty."},
        {"Dear friend,\nf5 d6", "Paste game: Cannot paste a game from the clipboard.\nLine 1, "
                                "column 1: \"De\" is not a square (a1 "
                                "to h8)."},
        {"f5\nf5",
         "Paste game: Cannot paste a game from the clipboard.\nLine 2, column 1: move 2 (f5) is "
         "not a legal move for white."},
    };
    for (const auto& c : cases) {
        s.w.messages.clear();
        s.w.clipboard = c.clipboard;
        s.trigger(Control::Pastegame1);
        ASSERT_EQ(s.w.messages.size(), 1u);
        EXPECT_EQ(s.w.messages[0], c.message);
        EXPECT_EQ(test::Differences(s.g(), before.game()), "");
    }
}

TEST_F(GameFiles, AFileWithoutAGameIsReportedAndChangesNothing) {
    // A game file to spoil: the one the game on screen saves to.
    s.clickSquare(43);
    s.clickSquare(s.legalSquare());
    const std::string good = WriteGameFile(CurrentGame(s.g(), s.w, s.w));
    const std::string half = good.substr(0, good.find("Entry 2\n"));
    std::string outOfRange = good;
    outOfRange.replace(outOfRange.find("MoveNumber 4"), 12, "MoveNumber 99999999");
    std::string badCode = good;
    badCode[badCode.find("Board ") + 6] = 'Q';
    std::string huge = "f5\n";
    while (huge.size() <= MaxGameTextSize) huge += "# a comment to make the file large\n";

    const struct {
        const char* name;
        std::optional<std::string> content; // nothing: the case makes the file itself
        std::string error;
    } cases[] = {
        {"empty", "", "It is empty."},
        {"blank", " \n\n# only a comment\r\n", "It holds nothing but blanks and comments."},
        {"page.html", "<html>\n",
         "Line 1, column 1: this is not a Wexel game file, a GGF game, a transcript of moves or "
         "a position."},
        {"binary", std::string("\0\x01\x02garbage", 10),
         "Line 1, column 1: this is not a Wexel game file, a GGF game, a transcript of moves or "
         "a position."},
        {"half.wexel", half,
         "Line " + std::to_string(std::count(half.begin(), half.end(), '\n')) +
             ", column 1: the file ends before its End line: it is cut short."},
        {"range.wexel", outOfRange,
         "Line 2, column 1: MoveNumber: \"99999999\" is outside -16777216..16777216."},
        {"code.wexel", badCode, "Line 5, column 1: Board: letter 1, \"Q\", is not one of \".CH\"."},
        {"newer.wexel", "Wexel game file 7\nEnd\n",
         "Line 1, column 1: the file is of version 7; this Wexel reads versions up to 2."},
        {"illegal.txt", "f5 d6\n# and then\nc3 c3\n",
         "Line 3, column 4: move 4 (c3) is not a legal move for white."},
        {"square.txt", std::string(30, '-') + "?" + std::string(33, '-') + " X",
         "Line 1, column 31: square g4: \"?\" is not a square (X or * black, O white, - or . "
         "empty)."},
        {"short.txt", std::string(60, '-') + " X",
         "Line 1, column 1: the board has 60 squares instead of 64."},
        {"huge.txt", huge, "It is larger than 1 MiB."},
        {"missing.wexel", std::nullopt, "It does not exist."},
        {"folder.wexel", std::nullopt, "It is a folder."},
        {"pipe.wexel", std::nullopt, "It is not a regular file."},
    };
    fs::create_directory(file("folder.wexel"));
    ASSERT_EQ(::mkfifo(file("pipe.wexel").c_str(), 0600), 0);
    s.trigger(Control::Hint1);
    const SavedGame before(s.g(), {});
    const test::RecordingWindow window = s.w;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) WriteBytes(file(c.name), *c.content);
        s.w.messages.clear();
        s.w.openAnswer = file(c.name);
        s.trigger(Control::Opengame1);
        ASSERT_EQ(s.w.messages.size(), 1u);
        EXPECT_EQ(s.w.messages[0],
                  "Open game: Cannot open \"" + file(c.name).string() + "\".\n" + c.error);
        EXPECT_EQ(test::Differences(s.g(), before.game()), "");
        EXPECT_EQ(test::WindowDifferences(s.w, window), "");
        if (c.content) {
            EXPECT_TRUE(test::SameBytes(ReadBytes(file(c.name)), *c.content));
        }
    }
}

} // namespace
} // namespace wexel

namespace wexel {
namespace {

TEST_F(GameFiles, AGgfGameKeepsItsPlayersThroughSavesUntilNewGame) {
    const std::string ggf = "(;GM[Othello]PB[Alpha]PW[Beta]RE[+2]TY[8]B[f5]W[d6]B[c3];)\n"
                            "(;GM[Othello]TY[8]B[f5];)\n";
    open("two.ggf", ggf);
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Open game: The text holds 2 games; the first one is opened.");
    EXPECT_EQ(s.g().MoveNumber, 3);

    // Saved as GGF (by its name) and as a game file, the players stay.
    s.w.saveAnswer = file("again.GGF");
    s.trigger(Control::Savegame1);
    const std::optional<std::string> again = ReadBytes(file("again.GGF"));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, "(;GM[Othello]PB[Alpha]PW[Beta]RE[+2]TY[8]BO[8 -------- -------- -------- "
                      "---O*--- ---*O--- -------- -------- -------- *]B[f5]W[d6]B[c3];)\n");
    s.w.saveAnswer = file("kept.wexel");
    s.trigger(Control::Savegame1);
    const std::optional<std::string> kept = ReadBytes(file("kept.wexel"));
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->find("\nBlackPlayer Alpha\nWhitePlayer Beta\nResult +2\nEnd\n"),
              std::string::npos);

    // Another window opens the saved file with them.
    Session other(folder.path());
    other.w.openAnswer = file("kept.wexel");
    other.trigger(Control::Opengame1);
    EXPECT_TRUE(other.w.messages.empty());
    EXPECT_EQ(other.w.tags.blackPlayer, "Alpha");

    // New game starts a game of nobody's.
    s.trigger(Control::New_game);
    s.trigger(Control::Savegame1);
    const std::optional<std::string> fresh = ReadBytes(file("kept.wexel"));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->find("BlackPlayer"), std::string::npos);
}

TEST_F(GameFiles, ADatabaseShowsItsGamesWithTheNamesBesideItAndOpensTheOneChosen) {
    using test::WthorFixtureGame;
    const std::vector<WthorFixtureGame> games = {
        {"f5d6c3d3c4", 0, 0, 1, 36}, {std::string(FullGame), 1, 1, 0, 14}, {"f5f6", 0, 0, 1, 33}};
    WriteBytes(file("WTH_2004.wtb"), test::WthorDatabase(games, 2004));
    WriteBytes(file("WTHOR.JOU"), test::WthorNamesBytes({"Alpha", "Beta"}, WthorPlayerSize));
    WriteBytes(file("wth_2004.trn"), test::WthorNamesBytes({"Open", "Masters"}, 26));
    WriteBytes(file("other.trn"), test::WthorNamesBytes({"Wrong", "Wrong"}, 26));

    // Cancelled, the list changes nothing.
    const SavedGame before(s.g(), {});
    s.w.openAnswer = file("WTH_2004.wtb");
    s.trigger(Control::Opengame1);
    EXPECT_EQ(s.w.listTitle, "Open game: WTH_2004.wtb");
    EXPECT_EQ(s.w.listRows, (std::vector<std::string>{"1. Alpha 36-28 Beta, Open 2004",
                                                      "2. Beta 14-50 Alpha, Masters 2004",
                                                      "3. Alpha 33-31 Beta, Open 2004"}));
    EXPECT_TRUE(s.w.messages.empty());
    EXPECT_EQ(test::Differences(s.g(), before.game()), "");

    s.w.listAnswer = 1;
    s.trigger(Control::Opengame1);
    EXPECT_TRUE(s.w.messages.empty());
    EXPECT_EQ(s.g().MoveNumber, 60);
    EXPECT_EQ(s.w.textOf(Control::lblover), ComputerWinsText);
    EXPECT_EQ(s.w.tags.place, "Masters");

    // Without names beside it, the numbers; a bad record is reported.
    fs::create_directory(file("alone"));
    std::string bad = test::WthorDatabase(games, 2004);
    bad[WthorHeaderSize + 2 * WthorGameSize + 8] = char(99);
    WriteBytes(file("alone/base.WTB"), bad);
    s.w.openAnswer = file("alone/base.WTB");
    s.w.listAnswer = 2;
    s.trigger(Control::Opengame1);
    EXPECT_EQ(s.w.listRows.front(), "1. player 0 36-28 player 1, tournament 0 2004");
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Open game: Cannot open \"" + file("alone/base.WTB").string() +
                                   "\".\nGame 3, move 1: 99 is not a square (11 to 88).");
    EXPECT_EQ(s.g().MoveNumber, 60) << "the game on screen stays";

    WriteBytes(file("short.wtb"), test::WthorDatabase(games, 2004).substr(0, 100));
    s.w.messages.clear();
    s.w.openAnswer = file("short.wtb");
    s.trigger(Control::Opengame1);
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Open game: Cannot open \"" + file("short.wtb").string() +
                                   "\".\nIts header counts 3 games, but it holds only 1 and 16 "
                                   "bytes of another: it is cut short.");
}

TEST_F(GameFiles, AFileOfExactlyOneMiBOpensAndOneByteMoreDoesNot) {
    std::string text = "f5 d6 c3\n#";
    text.resize(MaxGameTextSize - 1, '-');
    text += '\n';
    open("bound.txt", text);
    EXPECT_TRUE(s.w.messages.empty());
    EXPECT_EQ(s.g().MoveNumber, 3);
    open("over.txt", text + " ");
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Open game: Cannot open \"" + file("over.txt").string() +
                                   "\".\nIt is larger than 1 MiB.");
}

TEST_F(GameFiles, ADroppedTextOpensAsAPastedOne) {
    s.controller->openText("f5 d6 c3");
    EXPECT_EQ(s.g().MoveNumber, 3);
    s.controller->openText("f5 f5");
    ASSERT_EQ(s.w.messages.size(), 1u);
    EXPECT_EQ(s.w.messages[0], "Paste game: Cannot open a game from the dropped text.\nLine 1, "
                               "column 4: move 2 (f5) is not a legal move for white.");
    EXPECT_EQ(s.g().MoveNumber, 3);
}

} // namespace
} // namespace wexel
