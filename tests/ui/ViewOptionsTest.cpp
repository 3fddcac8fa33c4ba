// The View menu's options: all off on a first run, remembered across runs in
// their own file beside Rizuze.ini, and whatever that file holds, a start
// that never fails and never loses the user's other lines. Also the level,
// stored when the program closes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/SameBytes.h"
#include "tests/ui/ViewFixture.h"
#include "ui/ViewOptions.h"

namespace wexel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class ViewOptionsTest : public ViewFixture {
protected:
    void expectOptions(bool lastMove, bool statusLine, bool moveList) {
        const ViewOptions expected{lastMove, statusLine, moveList};
        EXPECT_EQ(controller->view().options(), expected);
        EXPECT_EQ(panel->options, expected) << "the window arranged for them";
        EXPECT_EQ(w->marksLastMove(), lastMove);
        EXPECT_EQ(w->isChecked(Control::LastMove1), lastMove);
        EXPECT_EQ(w->isChecked(Control::StatusLine1), statusLine);
        EXPECT_EQ(w->isChecked(Control::MoveList1), moveList);
    }
};

TEST_F(ViewOptionsTest, AreOffOnAFirstRunAndWriteNoFile) {
    expectOptions(false, false, false);
    EXPECT_FALSE(fs::exists(viewPath()));
    EXPECT_TRUE(SameBytes(ReadBytes(settingsPath()), "[Level]\nNumber=4\n"));
}

TEST_F(ViewOptionsTest, EachItemSwitchesItsOptionAndARestartKeepsIt) {
    trigger(Control::StatusLine1);
    expectOptions(false, true, false);
    trigger(Control::LastMove1);
    trigger(Control::MoveList1);
    expectOptions(true, true, true);
    EXPECT_EQ(panel->arranged, 4) << "at start-up and for each switch";
    EXPECT_TRUE(SameBytes(ReadBytes(viewPath()), "[View]\nStatusLine=1\nLastMove=1\nMoveList=1\n"));

    start();
    expectOptions(true, true, true);
    trigger(Control::StatusLine1);
    start();
    expectOptions(true, false, true);
    EXPECT_TRUE(SameBytes(ReadBytes(settingsPath()), "[Level]\nNumber=4\n"))
        << "Rizuze.ini keeps the level alone";
}

struct FileCase {
    const char* name;
    std::string contents;
    bool lastMove, statusLine, moveList;
};
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileFile : public ViewOptionsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(HostileFile, ReadsAsOffUnlessAValueIsOneAndKeepsTheOtherLines) {
    const FileCase& c = GetParam();
    WriteBytes(viewPath(), c.contents);
    start();
    expectOptions(c.lastMove, c.statusLine, c.moveList);
    EXPECT_TRUE(SameBytes(ReadBytes(viewPath()), c.contents)) << "reading changes nothing";

    // Switching one option rewrites its key alone.
    trigger(Control::MoveList1);
    EXPECT_EQ(controller->view().options().MoveList, !c.moveList);
    start();
    EXPECT_EQ(controller->view().options().MoveList, !c.moveList);
    EXPECT_EQ(controller->view().options().LastMove, c.lastMove);
    EXPECT_EQ(controller->view().options().StatusLine, c.statusLine);
    const std::optional<std::string> after = ReadBytes(viewPath());
    ASSERT_TRUE(after.has_value());
    for (const char* kept : {"; mine", "[Other]", "Colour=green"}) {
        if (c.contents.find(kept) != std::string::npos) {
            EXPECT_NE(after->find(kept), std::string::npos) << kept;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFile,
    ::testing::Values(
        FileCase{"AllOn", "[View]\nLastMove=1\nStatusLine=1\nMoveList=1\n", true, true, true},
        FileCase{"Empty", "", false, false, false},
        FileCase{"OtherValues", "[View]\nLastMove=2\nStatusLine=-1\nMoveList=yes\n", false, false,
                 false},
        FileCase{"NotIntegers", "[View]\nLastMove=1x\nStatusLine=\nMoveList=0x1\n", false, false,
                 false},
        FileCase{"BlanksAndCarriageReturns", "[View]\r\n LastMove = 1 \r\nMoveList=\t1\r\n", true,
                 false, true},
        FileCase{"WrongCase", "[view]\nlastmove=1\n[View]\nSTATUSLINE=1\n", false, false, false},
        FileCase{"OtherSectionsAndComments",
                 "; mine\n[Other]\nColour=green\nLastMove=1\n[View]\n# StatusLine=1\n", false,
                 false, false},
        FileCase{"FirstSectionCounts", "[View]\nLastMove=0\n[View]\nLastMove=1\n", false, false,
                 false},
        FileCase{"BinaryJunk", "\x01\xff\xfe[View\0]\nLastMove=1\n\0\0"s, false, false, false},
        FileCase{"NoLineEnd", "[View]\nStatusLine=1", false, true, false},
        FileCase{"Huge", "[View]\nLastMove=" + std::string(100000, '1') + "\n", false, false,
                 false}));

TEST_F(ViewOptionsTest, AFileThatCannotBeReadOrWrittenStillLetsTheOptionsSwitch) {
    fs::create_directory(viewPath());
    start();
    expectOptions(false, false, false);
    trigger(Control::LastMove1);
    expectOptions(true, false, false);
    EXPECT_TRUE(fs::is_directory(viewPath())) << "left alone";
}

TEST_F(ViewOptionsTest, WithoutASettingsFileThereIsNoOptionsFileEither) {
    ProgressWindow window;
    GameController game(window, SettingsFile({}));
    EXPECT_TRUE(game.view().file().path().empty());
    game.trigger(Control::StatusLine1);
    EXPECT_TRUE(game.view().options().StatusLine);
}

TEST_F(ViewOptionsTest, TheLevelIsStoredWhenTheProgramCloses) {
    trigger(Control::Master1);
    EXPECT_TRUE(SameBytes(ReadBytes(settingsPath()), "[Level]\nNumber=4\n"))
        << "choosing a level stores nothing";
    controller->closing();
    EXPECT_TRUE(SameBytes(ReadBytes(settingsPath()), "[Level]\nNumber=5\n"));
    RecordingWindow window;
    EXPECT_EQ(GameController(window, SettingsFile(settingsPath())).state().LevelNumber, 5);
}

} // namespace
} // namespace wexel::test
