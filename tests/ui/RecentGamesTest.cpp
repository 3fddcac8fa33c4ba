// The Game menu's "Open recent": the list file's text, the list's order and
// length, two windows adding to one file, and the commands that feed and use
// the list on a recording window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingFileWindow.h"
#include "support/SampleGames.h"
#include "support/ScratchFolder.h"
#include "ui/GameController.h"
#include "ui/RecentGames.h"

namespace fs = std::filesystem;

namespace wexel {
namespace {

using test::WriteBytes;

std::vector<std::string> Strings(const std::vector<fs::path>& files) {
    std::vector<std::string> out;
    for (const fs::path& f : files) out.push_back(f.string());
    return out;
}

TEST(RecentGamesText, PathsOfAnyCharacterComeBackAsWritten) {
    const std::vector<fs::path> files = {"/games/plain.wexel",      "/games/back\\slash.wexel",
                                         "/games/two\nlines.wexel", "/games/cr\r.wexel",
                                         "/games/a=b [c].wexel",    "/games/ trailing blank "};
    EXPECT_EQ(Strings(ReadRecentGamesText(RecentGamesText(files))), Strings(files));
}

TEST(RecentGamesText, ReadsOnlyWhatItWrites) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"keys in order of their number", "[Recent]\nFile2=/b\nFile1=/a\n", {"/a", "/b"}},
        {"CRLF and blanks", "[Recent] \r\n  File1 = /a\r\n  File2=  /b \n", {"/a", "/b "}},
        {"another section", "[Other]\nFile1=/x\n[Recent]\nFile2=/b\n", {"/b"}},
        {"a relative path", "[Recent]\nFile1=games/x.wexel\nFile2=/b\n", {"/b"}},
        {"a key twice: the first counts", "[Recent]\nFile1=/a\nFile1=/x\n", {"/a"}},
        {"past eight and other keys", "[Recent]\nFile9=/x\nFile0=/y\nFile10=/z\nName=/w\n", {}},
        {"a bad escape", "[Recent]\nFile1=/a\\tb\nFile2=/trailing\\\n", {}},
        {"one file twice", "[Recent]\nFile1=/a\nFile2=/b/../a\n", {"/a"}},
        {"no section", "File1=/a\n", {}},
        {"not text at all", "\x01\x02\xff[Recent\n=\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Strings(ReadRecentGamesText(c.text)), c.files);
    }
}

class RecentGamesList : public ::testing::Test {
protected:
    fs::path listFile() const { return folder.path() / RecentGamesFileName; }
    test::ScratchFolder folder;
};

TEST_F(RecentGamesList, NewestFirstEachFileOnceAtMostEight) {
    RecentGames recent(listFile());
    for (int i = 1; i <= 10; ++i) recent.add("/g/" + std::to_string(i) + ".wexel");
    recent.add("/g/x/../7.wexel");
    const std::vector<std::string> expected = {"/g/7.wexel", "/g/10.wexel", "/g/9.wexel",
                                               "/g/8.wexel", "/g/6.wexel",  "/g/5.wexel",
                                               "/g/4.wexel", "/g/3.wexel"};
    EXPECT_EQ(Strings(recent.files()), expected);
    EXPECT_EQ(Strings(RecentGames(listFile()).files()), expected) << "as the file keeps it";
    recent.remove("/g/10.wexel");
    EXPECT_EQ(recent.files().size(), 7u);
    EXPECT_EQ(RecentGames(listFile()).files().size(), 7u);
}

TEST_F(RecentGamesList, ARelativeNameIsKeptAsTheFileItNamesNow) {
    RecentGames recent(listFile());
    recent.add("game.wexel");
    ASSERT_EQ(recent.files().size(), 1u);
    EXPECT_EQ(recent.files()[0], (fs::current_path() / "game.wexel").lexically_normal());
}

TEST_F(RecentGamesList, TwoWindowsAddToOneList) {
    RecentGames first(listFile());
    RecentGames second(listFile());
    first.add("/g/first.wexel");
    second.add("/g/second.wexel");
    first.add("/g/third.wexel");
    const std::vector<std::string> expected = {"/g/third.wexel", "/g/second.wexel",
                                               "/g/first.wexel"};
    EXPECT_EQ(Strings(first.files()), expected);
    second.reload();
    EXPECT_EQ(Strings(second.files()), expected);
}

TEST_F(RecentGamesList, AListThatCannotBeWrittenLivesOnInMemory) {
    // The list's place is taken by a folder: nothing can be written there.
    fs::create_directory(listFile());
    RecentGames recent(listFile());
    recent.add("/g/a.wexel");
    recent.add("/g/b.wexel");
    EXPECT_EQ(Strings(recent.files()), (std::vector<std::string>{"/g/b.wexel", "/g/a.wexel"}));
    EXPECT_TRUE(fs::is_directory(listFile()));
}

TEST(RecentGamesLabels, NameTheFolderOnlyWhereTwoFilesShareAName) {
    RecentGames recent;
    recent.add("/home/a/game.wexel");
    recent.add("/home/b/game.wexel");
    recent.add("/home/a/other.wexel");
    // A path without a file name, as a hand-edited list may hold, is shown whole.
    recent.add("/home/a/");
    EXPECT_EQ(recent.labels(),
              (std::vector<std::string>{"/home/a/", "other.wexel", "game.wexel (/home/b)",
                                        "game.wexel (/home/a)"}));
}

// The commands on a recording window, with the settings in a folder of
// their own.
class OpenRecent : public ::testing::Test {
protected:
    OpenRecent() { controller->trigger(Control::Fun11); }
    fs::path file(const char* name) const { return folder.path() / name; }
    std::vector<fs::path> listed() { return controller->recentGames().files(); }

    test::ScratchFolder folder;
    test::RecordingFileWindow w;
    std::unique_ptr<GameController> controller =
        std::make_unique<GameController>(w, SettingsFile(folder.path() / "Rizuze.ini"), &w);
};

TEST_F(OpenRecent, GamesOpenedAndSavedAreListedAndOpenAgain) {
    WriteBytes(file("moves.txt"), test::FullGame);
    w.openAnswer = file("moves.txt");
    controller->trigger(Control::Opengame1);
    const int moveNumber = controller->state().MoveNumber;
    ASSERT_GT(moveNumber, 0);
    w.saveAnswer = file("saved.wexel");
    controller->trigger(Control::Savegame1);
    EXPECT_EQ(listed(), (std::vector<fs::path>{file("saved.wexel"), file("moves.txt")}));
    EXPECT_TRUE(fs::exists(folder.path() / "Recent.ini"));

    controller->trigger(Control::New_game);
    controller->openRecent(1);
    EXPECT_EQ(controller->state().MoveNumber, moveNumber);
    EXPECT_EQ(listed().front(), file("moves.txt")) << "opened again, so the newest";
    EXPECT_TRUE(w.messages.empty());

    // A new run of the game finds the list.
    controller.reset();
    test::RecordingFileWindow w2;
    GameController again(w2, SettingsFile(folder.path() / "Rizuze.ini"), &w2);
    EXPECT_EQ(again.recentGames().files().size(), 2u);
}

TEST_F(OpenRecent, WhatFailsToOpenOrSaveIsNotListed) {
    WriteBytes(file("junk.txt"), "no game here\n");
    w.openAnswer = file("junk.txt");
    controller->trigger(Control::Opengame1);
    w.saveAnswer = folder.path() / "gone" / "x.wexel";
    controller->trigger(Control::Savegame1);
    w.openAnswer.reset();
    controller->trigger(Control::Opengame1);
    EXPECT_EQ(w.messages.size(), 2u);
    EXPECT_TRUE(listed().empty());
}

TEST_F(OpenRecent, AMissingFileIsTakenOffTheListWithAMessage) {
    WriteBytes(file("a.txt"), test::FullGame);
    WriteBytes(file("b.txt"), test::FullGame);
    for (const char* name : {"a.txt", "b.txt"}) {
        w.openAnswer = file(name);
        controller->trigger(Control::Opengame1);
    }
    controller->trigger(Control::New_game);
    fs::remove(file("b.txt"));
    controller->openRecent(0);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_NE(w.messages[0].find(file("b.txt").string()), std::string::npos) << w.messages[0];
    EXPECT_EQ(w.messages[0].rfind("Open recent: ", 0), 0u) << w.messages[0];
    EXPECT_EQ(controller->state().MoveNumber, 0) << "the game stays as it was";
    EXPECT_EQ(listed(), (std::vector<fs::path>{file("a.txt")}));
    // An entry past the end, as a stale menu might ask for, does nothing.
    controller->openRecent(5);
    EXPECT_EQ(w.messages.size(), 1u);
}

} // namespace
} // namespace wexel
