// The level at start-up from whatever the settings file holds: the level
// chosen, what the file holds afterwards, and that nothing else the user
// kept in it is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/Levels.h"
#include "engine/SettingsFile.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/SameBytes.h"

namespace wexel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Schedule = std::array<int, ScheduleSize>;

struct Expected {
    Control item;
    Schedule schedule;
};

// A level read at start-up writes its row into a schedule of zeros.
const std::map<int, Expected> StartUpLevels = {
    {4, {Control::Candidatemaster1, {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}}},
    {8, {Control::Fun11, {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {9, {Control::Fun21, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}}},
};

// The game's settings live in a fresh configuration folder per test; HOME
// points there too, so that no test can touch the real one.
class StartUpLevelTest : public ::testing::Test {
protected:
    StartUpLevelTest()
        : config_("XDG_CONFIG_HOME", scratch.path().string()),
          home_("HOME", (scratch.path() / "home").string()) {}

    fs::path file() const { return scratch.path() / "wexel" / "Rizuze.ini"; }

    // Starts the game as the window does and checks the level it selected.
    void startAndExpectLevel(int level) {
        const SettingsFile settings(SettingsFile::DefaultLocation());
        ASSERT_EQ(settings.path(), file());
        game = StartGame();
        window = std::make_unique<RecordingWindow>();
        ReadLevelAtStartUp(*game, *window, settings);
        EXPECT_EQ(game->LevelNumber, level);
        const Expected& expected = StartUpLevels.at(level);
        for (int i = 0; i < ControlCount; ++i) {
            const auto item = static_cast<Control>(i);
            if (IsLevelItem(item)) {
                EXPECT_EQ(window->isChecked(item), item == expected.item) << i;
            }
        }
        Schedule schedule;
        std::copy(std::begin(game->LevelSchedule), std::end(game->LevelSchedule), schedule.begin());
        EXPECT_EQ(schedule, expected.schedule);
    }

    ScratchFolder scratch;
    std::unique_ptr<GameState> game;
    std::unique_ptr<RecordingWindow> window = std::make_unique<RecordingWindow>();

private:
    ScopedVariable config_;
    ScopedVariable home_;
};

// ---------------------------------------------------------------- contents

// The user's own lines around the level, all of which must survive.
std::string UserFile(const std::string& number) {
    return "; my settings\r\n[Window]\r\nLeft=10\r\n\r\n[Level]\r\nName=Ann\r\nNumber=" + number +
           "\r\n# keep me\r\nNumber=5\r\n[Sound]\r\nOn=1\r\n";
}

std::string Garbage(std::size_t size) {
    // Seeded bytes of every value but '\r' and '[', so that no section
    // or line ending can arise by chance; a last byte that ends no line.
    std::mt19937 random(20240607);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random() & 0xff);
        if (b == '\r' || b == '[') b = '\0';
    }
    bytes.back() = 'x';
    return bytes;
}

// Long texts stand in the table by name and are made only for the test that
// uses them.
struct Filler {
    std::string_view name;
    std::size_t size;
    char byte;
};
constexpr Filler Fillers[] = {
    {"<10 MB of x>", 10'000'000, 'x'},
    {"<half the limit of x>", SettingsFile::MaxParsedSize / 2, 'x'},
    {"<half the limit of 9>", SettingsFile::MaxParsedSize / 2, '9'},
};

std::string Expand(std::string text) {
    for (const Filler& filler : Fillers) {
        for (std::size_t at; (at = text.find(filler.name)) != std::string::npos;) {
            text.replace(at, filler.name.size(), std::string(filler.size, filler.byte));
        }
    }
    return text;
}

struct ContentCase {
    const char* name;
    std::optional<std::string> before; // nothing: no file
    int level;
    std::string after;
};
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

class ContentTest : public StartUpLevelTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ContentTest, SelectsTheLevelAndKeepsTheUsersLines) {
    const ContentCase& c = GetParam();
    if (c.before) {
        fs::create_directory(scratch.path() / "wexel");
        WriteBytes(file(), Expand(*c.before));
    }
    startAndExpectLevel(c.level);
    EXPECT_TRUE(SameBytes(ReadBytes(file()), Expand(c.after)));
}

std::vector<ContentCase> ContentCases() {
    const std::string fresh = "[Level]\nNumber=4\n";
    const std::string others = "; notes\n[Window]\nLeft=10\n\n[Sound]\nOn=1\n";
    const std::string garbage = Garbage(4096);
    const std::string longLine = "<10 MB of x>";
    const std::string halfLimit = "<half the limit of x>";
    const std::string manyDigits = "<half the limit of 9>";
    std::vector<ContentCase> cases = {
        {"Missing", std::nullopt, 4, fresh},
        {"Empty", "", 4, fresh},
        {"OnlyOtherSections", others, 4, others + "\n" + fresh},
        {"NumberMissing", "[Level]\nName=Ann\n[Sound]\nOn=1\n", 4,
         "[Level]\nName=Ann\nNumber=4\n[Sound]\nOn=1\n"},
        {"Nine", UserFile("9"), 9, UserFile("9")},
        {"NineWithBlanks", UserFile(" 9 "), 9, UserFile(" 9 ")},
        {"Eight", UserFile("8"), 8, UserFile("8")},
        {"TrailingLetter", UserFile("9x"), 4, UserFile("4")},
        {"Hexadecimal", UserFile("0x10"), 4, UserFile("4")},
        {"MinusOne", UserFile("-1"), 4, UserFile("4")},
        {"BelowTheLevels", UserFile("3"), 4, UserFile("4")},
        {"AboveTheLevels", UserFile("10"), 4, UserFile("4")},
        {"BeyondThe32BitRange", UserFile("99999999999999999999"), 4, UserFile("4")},
        {"EmptyValue", UserFile(""), 4, UserFile("4")},
        {"BinaryValue", UserFile("\xff\xfe\0\x01"s), 4, UserFile("4")},
        {"BinaryGarbage", garbage, 4, garbage + "\n\n" + fresh},
        {"BinaryLinesAround", "\x7f\x01\0\n[Level]\n\xff\0\nNumber=8\n\0\xff"s, 8,
         "\x7f\x01\0\n[Level]\n\xff\0\nNumber=8\n\0\xff"s},
        {"LongLineIsKept", "[Notes]\nText=" + halfLimit + "\n[Level]\nNumber=3\n", 4,
         "[Notes]\nText=" + halfLimit + "\n[Level]\nNumber=4\n"},
        {"LongValue", "[Level]\nNumber=" + manyDigits + "\n", 4, fresh},
        // Files over the parsing limit are left as they are.
        {"LongLineAfterTheLevel", "[Level]\nNumber=9\n" + longLine, 9,
         "[Level]\nNumber=9\n" + longLine},
        {"LongLineAfterABadLevel", "[Level]\nNumber=3\n" + longLine, 4,
         "[Level]\nNumber=3\n" + longLine},
        {"LongLineBeforeTheLevel", longLine + "\n[Level]\nNumber=9\n", 4,
         longLine + "\n[Level]\nNumber=9\n"},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, ContentTest, ::testing::ValuesIn(ContentCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the folder

TEST_F(StartUpLevelTest, ADirectoryNamedLikeTheFileStartsAtFourAndStays) {
    fs::create_directories(file());
    WriteBytes(file() / "Number=9", "[Level]\nNumber=9\n");
    startAndExpectLevel(4);
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(SameBytes(ReadBytes(file() / "Number=9"), "[Level]\nNumber=9\n"));
}

TEST_F(StartUpLevelTest, AFolderThatCannotBeMadeStartsAtFour) {
    // The configuration folder is a regular file, so "wexel" cannot be made
    // in it, not even by root.
    const fs::path blocker = scratch.path() / "config";
    WriteBytes(blocker, "[Level]\nNumber=9\n");
    const ScopedVariable config("XDG_CONFIG_HOME", blocker.string());
    const SettingsFile settings(SettingsFile::DefaultLocation());
    ASSERT_EQ(settings.path(), blocker / "wexel" / "Rizuze.ini");
    game = StartGame();
    ReadLevelAtStartUp(*game, *window, settings);
    EXPECT_EQ(game->LevelNumber, 4);
    EXPECT_TRUE(window->isChecked(Control::Candidatemaster1));
    EXPECT_TRUE(SameBytes(ReadBytes(blocker), "[Level]\nNumber=9\n"));
}

TEST_F(StartUpLevelTest, ThroughALinkTheTargetChangesAndTheLinkStays) {
    const fs::path target = scratch.path() / "dotfiles" / "wexel.ini";
    fs::create_directories(target.parent_path());
    fs::create_directories(file().parent_path());
    WriteBytes(target, UserFile("3"));
    fs::create_symlink(target, file());

    startAndExpectLevel(4);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    EXPECT_EQ(fs::read_symlink(file()), target);
    EXPECT_TRUE(SameBytes(ReadBytes(target), UserFile("4")));

    // New game after choosing Fun2 stores it through the link as well.
    Fun21Click(*game, *window);
    WriteLevel(*game, SettingsFile(file()));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    EXPECT_TRUE(SameBytes(ReadBytes(target), UserFile("9")));
    // No temporary file was left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), {}), 1);
}

// Choosing a level writes nothing: a run that ends without New game or the
// window's close (a kill) starts the next one at the stored level.
TEST_F(StartUpLevelTest, ALevelChosenInTheMenuSurvivesARestartOnlyOnceWritten) {
    startAndExpectLevel(4);
    master(*game, *window);
    startAndExpectLevel(4);
    Fun21Click(*game, *window);
    WriteLevel(*game, SettingsFile(file()));
    startAndExpectLevel(9);
}

} // namespace
} // namespace wexel::test
