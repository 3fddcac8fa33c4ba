#include "engine/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "support/SameBytes.h"

namespace wexel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsFileTest : public ::testing::Test {
protected:
    fs::path file() const { return scratch.path() / "Rizuze.ini"; }
    std::optional<int> readLevel(const fs::path& at) const {
        return SettingsFile(at).readInteger("Level", "Number");
    }
    std::optional<int> readLevel() const { return readLevel(file()); }
    bool writeLevel(int value) const {
        return SettingsFile(file()).writeInteger("Level", "Number", value);
    }
    // Everything in the scratch folder, to see that no stray file is left.
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
            names.push_back(entry.path().lexically_relative(scratch.path()).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch;
};

// ---------------------------------------------------------------- values

struct ValueCase {
    const char* name;
    std::string value;
    std::optional<int> expected;
};
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueTest : public SettingsFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, OnlyASignAndDecimalDigitsInThe32BitRangeAreAnInteger) {
    WriteBytes(file(), "[Level]\nNumber=" + GetParam().value + "\n");
    EXPECT_EQ(readLevel(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueTest,
    ::testing::Values(
        ValueCase{"Plain", "5", 5}, ValueCase{"Blanks", " 9 ", 9}, ValueCase{"Tabs", "\t7\t", 7},
        ValueCase{"CarriageReturn", "6\r", 6}, ValueCase{"BlankThenCarriageReturn", "6 \r", 6},
        ValueCase{"Plus", "+6", 6}, ValueCase{"Minus", "-1", -1},
        ValueCase{"LeadingZeros", "007", 7}, ValueCase{"MinusZero", "-0", 0},
        ValueCase{"Largest", "2147483647", INT_MAX}, ValueCase{"Smallest", "-2147483648", INT_MIN},
        ValueCase{"OneAboveLargest", "2147483648", std::nullopt},
        ValueCase{"OneBelowSmallest", "-2147483649", std::nullopt},
        ValueCase{"Huge", "99999999999999999999", std::nullopt},
        ValueCase{"Empty", "", std::nullopt}, ValueCase{"OnlyBlanks", " \t ", std::nullopt},
        ValueCase{"OnlyPlus", "+", std::nullopt}, ValueCase{"OnlyMinus", "-", std::nullopt},
        ValueCase{"TwoSigns", "+-9", std::nullopt}, ValueCase{"DoubleMinus", "--9", std::nullopt},
        ValueCase{"BlankAfterSign", "- 9", std::nullopt},
        ValueCase{"TrailingLetter", "9x", std::nullopt},
        ValueCase{"Hexadecimal", "0x10", std::nullopt}, ValueCase{"Exponent", "1e1", std::nullopt},
        ValueCase{"Fraction", "9.0", std::nullopt}, ValueCase{"TwoNumbers", "9 9", std::nullopt},
        ValueCase{"TrailingComment", "9 ; nine", std::nullopt},
        ValueCase{"NulByte", "9\0"s, std::nullopt},
        ValueCase{"HighBytes",
                  "\xff\xfe"
                  "9",
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- reading

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<int> expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, FindsTheFirstKeyOfTheFirstSectionWithExactNames) {
    WriteBytes(file(), GetParam().text);
    EXPECT_EQ(readLevel(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadTest,
    ::testing::Values(
        ReadCase{"Empty", "", std::nullopt},
        ReadCase{"KeyBeforeAnySection", "Number=9\n", std::nullopt},
        ReadCase{"KeyInOtherSection", "[Other]\nNumber=9\n", std::nullopt},
        ReadCase{"SectionNameCaseDiffers", "[level]\nNumber=9\n", std::nullopt},
        ReadCase{"KeyCaseDiffers", "[Level]\nnumber=9\n", std::nullopt},
        ReadCase{"LongerKeyIsAnotherKey", "[Level]\nNumberX=9\nNumber=5\n", 5},
        ReadCase{"KeyWithoutEquals", "[Level]\nNumber\n", std::nullopt},
        ReadCase{"SecondEqualsBelongsToTheValue", "[Level]\nNumber=9=9\n", std::nullopt},
        ReadCase{"BlanksEverywhere", "  [ Level ]  \n \t Number \t = \t 9 \t \n", 9},
        ReadCase{"TextAfterTheBracket", "[Level] ; the level\nNumber=9", 9},
        ReadCase{"CarriageReturnLineEnds", "[Level]\r\nNumber=9\r\n", 9},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Level]\nNumber=9\n", 9},
        ReadCase{"CommentsAreNeitherSectionsNorKeys",
                 ";[Other]\n[Level]\n; Number=8\n  # Number=7\nNumber=6\n", 6},
        ReadCase{"FirstKeyCounts", "[Level]\nNumber=7\nNumber=9\n", 7},
        ReadCase{"FirstSectionCounts", "[Level]\nOther=1\n[Level]\nNumber=9\n", std::nullopt},
        ReadCase{"SectionAfterOthers", "[A]\nNumber=1\n[Level]\nNumber=6\n[B]\nNumber=2\n", 6},
        ReadCase{"UnclosedBracketIsNoSection", "[Level]\n[Other\nNumber=6\n", 6},
        ReadCase{"BinaryLinesAround",
                 "\x7f"
                 "ELF\0\x01\n[Level]\n\xff\xfe\0\nNumber=8\n\0\0"s,
                 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Two instances of the game, each writing its own key of the same file
// again and again: neither loses a write of the other's. Before each write
// a writer finds its key as it last wrote it, and at the end each key holds
// the last value its writer gave it.
TEST_F(SettingsFileTest, TwoProcessesWritingOtherKeysLoseNoWrite) {
    constexpr int Writes = 300;
    const char* const keys[] = {"LastMove", "MoveList"};
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        ASSERT_NE(children[k], -1);
        if (children[k] == 0) {
            // Both begin together; the disk is not the point here.
            ::close(start[1]);
            char go;
            if (::read(start[0], &go, 1) != 0) ::_exit(3);
            ReplaceFileSync([](int) { return 0; });
            int failed = 0;
            for (int i = 1; i <= Writes; ++i) {
                const SettingsFile settings(file());
                if (i > 1 && settings.readInteger("View", keys[k]) != i - 1) failed |= 2;
                if (!settings.writeInteger("View", keys[k], i)) failed |= 1;
            }
            ::_exit(failed);
        }
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_FALSE(WEXITSTATUS(status) & 1) << "a write failed";
        EXPECT_FALSE(WEXITSTATUS(status) & 2) << "a write was lost";
    }
    for (const char* key : keys) {
        EXPECT_EQ(SettingsFile(file()).readInteger("View", key), Writes) << key;
    }
}

TEST_F(SettingsFileTest, NothingIsReadFromAMissingFileOrAnEmptyPath) {
    EXPECT_EQ(readLevel(), std::nullopt);
    EXPECT_EQ(readLevel(fs::path()), std::nullopt);
    EXPECT_FALSE(SettingsFile(fs::path()).writeInteger("Level", "Number", 4));
}

TEST_F(SettingsFileTest, ALongFileIsReadUpToTheLimitInWholeLines) {
    constexpr std::size_t Limit = SettingsFile::MaxParsedSize;
    const std::string header = "[Level]\n";
    {
        // A long line within the limit is read past.
        const std::string text =
            "[Notes]\nText=" + std::string(Limit / 2, 'x') + "\n" + header + "Number=8\n";
        WriteBytes(file(), text);
        EXPECT_EQ(readLevel(), 8);
    }
    {
        // The key before a line of ten megabytes is still found.
        WriteBytes(file(), header + "Number=9\n" + std::string(10'000'000, 'x'));
        EXPECT_EQ(readLevel(), 9);
    }
    {
        // "Number=40" cut at the limit after its "4" must not read as 4.
        const std::string filler(Limit - header.size() - 1 - 8, 'x');
        const std::string text = header + filler + "\n" + "Number=40\n";
        ASSERT_EQ(text.find("Number=4") + 8, Limit);
        WriteBytes(file(), text);
        EXPECT_EQ(readLevel(), std::nullopt);
    }
}

// ---------------------------------------------------------------- writing

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nothing: no file
    int value;
    std::string after;
};
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteTest : public SettingsFileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(WriteTest, ChangesOnlyTheKeyAndKeepsEveryOtherByte) {
    const WriteCase& c = GetParam();
    if (c.before) WriteBytes(file(), *c.before);
    ASSERT_TRUE(writeLevel(c.value));
    EXPECT_TRUE(SameBytes(ReadBytes(file()), c.after));
    EXPECT_EQ(readLevel(), c.value);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Rizuze.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WriteTest,
    ::testing::Values(
        WriteCase{"NoFile", std::nullopt, 4, "[Level]\nNumber=4\n"},
        WriteCase{"EmptyFile", "", 4, "[Level]\nNumber=4\n"},
        WriteCase{"NegativeValue", "", -12, "[Level]\nNumber=-12\n"},
        WriteCase{"AppendsAfterALastLineWithoutBreak", "[Other]\nKey=1", 4,
                  "[Other]\nKey=1\n\n[Level]\nNumber=4\n"},
        WriteCase{"AppendsWithoutASecondBlankLine", "; mine\n[Other]\nKey=1\n\n", 4,
                  "; mine\n[Other]\nKey=1\n\n[Level]\nNumber=4\n"},
        WriteCase{"AddsTheKeyBeforeTheNextSectionsComment",
                  "[Level]\nName=Ann\n\n; sound\n[Sound]\nOn=1\n", 5,
                  "[Level]\nName=Ann\nNumber=5\n\n; sound\n[Sound]\nOn=1\n"},
        WriteCase{"AddsTheKeyToAHeaderWithoutBreak", "; x\n[Level]", 6, "; x\n[Level]\nNumber=6\n"},
        WriteCase{"ReplacesTheFirstKeyOfTheFirstSectionOnly",
                  "Number=1\n[Other]\nNumber=2\n[Level]\nNumber=7\nNumber=8\n[Level]\nNumber=3\n",
                  9,
                  "Number=1\n[Other]\nNumber=2\n[Level]\nNumber=9\nNumber=8\n[Level]\nNumber=3\n"},
        WriteCase{"AddsToTheFirstSectionNotTheSecond", "[Level]\nA=1\n[Level]\nNumber=3\n", 4,
                  "[Level]\nA=1\nNumber=4\n[Level]\nNumber=3\n"},
        WriteCase{"KeepsCarriageReturnLineEnds", "[Level]\r\n  Number = 9 \r\nX=1\r\n", 4,
                  "[Level]\r\nNumber=4\r\nX=1\r\n"},
        WriteCase{"NewLinesFollowTheFilesLineEnds", "[Other]\r\nA=1\r\n", 4,
                  "[Other]\r\nA=1\r\n\r\n[Level]\r\nNumber=4\r\n"},
        WriteCase{"KeepsAByteOrderMark", "\xEF\xBB\xBF[Level]\nNumber=9\n", 4,
                  "\xEF\xBB\xBF[Level]\nNumber=4\n"},
        WriteCase{"KeepsBinaryLines", "\0\xff\xfe junk\n[Level]\n\x01\x02\r\nNumber=x\n\xff"s, 4,
                  "\0\xff\xfe junk\n[Level]\n\x01\x02\r\nNumber=4\n\xff"s},
        WriteCase{"SameValueLeavesTheTextAsItIs", "[Level]\n Number = 4\n", 4,
                  "[Level]\n Number = 4\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, MakesTheMissingFolders) {
    const fs::path deep = scratch.path() / "a" / "b" / "Rizuze.ini";
    ASSERT_TRUE(SettingsFile(deep).writeInteger("Level", "Number", 6));
    EXPECT_EQ(readLevel(deep), 6);
}

TEST_F(SettingsFileTest, AFileOverTheLimitIsNeverRewritten) {
    const std::string text = "[Level]\nNumber=9\n" + std::string(SettingsFile::MaxParsedSize, 'x');
    WriteBytes(file(), text);
    EXPECT_FALSE(writeLevel(4));
    EXPECT_TRUE(SameBytes(ReadBytes(file()), text));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Rizuze.ini"});
}

TEST_F(SettingsFileTest, ADirectoryInThePlaceOfTheFileIsLeftAlone) {
    fs::create_directory(file());
    WriteBytes(file() / "inside", "kept");
    EXPECT_EQ(readLevel(), std::nullopt);
    EXPECT_FALSE(writeLevel(4));
    EXPECT_TRUE(SameBytes(ReadBytes(file() / "inside"), "kept"));
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"Rizuze.ini", "Rizuze.ini/inside"}));
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsTheWrite) {
    // A regular file where a folder should be stops root as well.
    const fs::path blocker = scratch.path() / "blocker";
    WriteBytes(blocker, "mine");
    const fs::path inside = blocker / "wexel" / "Rizuze.ini";
    EXPECT_EQ(readLevel(inside), std::nullopt);
    EXPECT_FALSE(SettingsFile(inside).writeInteger("Level", "Number", 4));
    EXPECT_TRUE(SameBytes(ReadBytes(blocker), "mine"));
}

TEST_F(SettingsFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
    struct LinkCase {
        const char* name;
        fs::path target;     // what the link holds
        fs::path targetFile; // where that lands
        bool targetExists;
    };
    const fs::path elsewhere = scratch.path() / "dotfiles";
    fs::create_directory(elsewhere);
    const LinkCase cases[] = {
        {"absolute", elsewhere / "settings.ini", elsewhere / "settings.ini", true},
        {"relative", fs::path("dotfiles") / "settings.ini", elsewhere / "settings.ini", true},
        {"dangling", elsewhere / "new" / "settings.ini", elsewhere / "new" / "settings.ini", false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        fs::remove(c.targetFile);
        if (c.targetExists) WriteBytes(c.targetFile, "; mine\n[Level]\nNumber=9\n[Sound]\nOn=1\n");
        fs::create_symlink(c.target, file());
        if (c.targetExists) {
            EXPECT_EQ(readLevel(), 9);
        }

        ASSERT_TRUE(writeLevel(5));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
        EXPECT_EQ(fs::read_symlink(file()), c.target);
        EXPECT_TRUE(SameBytes(ReadBytes(c.targetFile),
                              c.targetExists ? "; mine\n[Level]\nNumber=5\n[Sound]\nOn=1\n"
                                             : "[Level]\nNumber=5\n"));
        EXPECT_EQ(readLevel(), 5);
    }
    // No temporary file was left beside a target.
    EXPECT_EQ(folderContents(),
              (std::vector<std::string>{"Rizuze.ini", "dotfiles", "dotfiles/new",
                                        "dotfiles/new/settings.ini", "dotfiles/settings.ini"}));
}

TEST_F(SettingsFileTest, ALoopOfLinksIsNeitherReadNorWritten) {
    const fs::path other = scratch.path() / "other.ini";
    fs::create_symlink(other, file());
    fs::create_symlink(file(), other);
    EXPECT_EQ(readLevel(), std::nullopt);
    EXPECT_FALSE(writeLevel(4));
    EXPECT_EQ(fs::read_symlink(file()), other);
    EXPECT_EQ(fs::read_symlink(other), file());
}

TEST_F(SettingsFileTest, AReplacedFileKeepsItsPermissions) {
    WriteBytes(file(), "[Level]\nNumber=9\n");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeLevel(4));
    EXPECT_EQ(fs::status(file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFileTest, AnUnchangedValueLeavesTheFileItselfInPlace) {
    // A rename would cut a hard link; an unchanged file has no need of one.
    WriteBytes(file(), "[Level]\nNumber=4\n");
    const fs::path twin = scratch.path() / "twin.ini";
    fs::create_hard_link(file(), twin);
    ASSERT_TRUE(writeLevel(4));
    EXPECT_EQ(fs::hard_link_count(file()), 2u);
    ASSERT_TRUE(writeLevel(7));
    EXPECT_EQ(readLevel(twin), 4);
    EXPECT_EQ(readLevel(), 7);
}

TEST_F(SettingsFileTest, AReadOnlyFileIsNotReplaced) {
    const std::string text = "[Level]\nNumber=9\n";
    WriteBytes(file(), text);
    fs::permissions(file(), fs::perms::owner_read);
    if (::geteuid() != 0) {
        EXPECT_FALSE(writeLevel(4));
    } else {
        // Root may write any file, so the write is tried by a child that
        // has become an ordinary user, owner of the folder and the file.
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
        const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
        ASSERT_EQ(::chown(scratch.path().c_str(), uid, gid), 0);
        ASSERT_EQ(::chown(file().c_str(), uid, gid), 0);
        enum Outcome { Refused, Written, NoUser, Unreadable };
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                ::setresuid(uid, uid, uid) != 0 || ::geteuid() == 0) {
                ::_exit(NoUser);
            }
            if (readLevel() != 9) ::_exit(Unreadable);
            ::_exit(writeLevel(4) ? Written : Refused);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended with status " << status;
        const int outcome = WEXITSTATUS(status);
        ASSERT_NE(outcome, NoUser) << "the child could not give up root";
        ASSERT_NE(outcome, Unreadable) << "the child cannot read " << file();
        EXPECT_EQ(outcome, Refused) << "the write went through";
    }
    EXPECT_TRUE(SameBytes(ReadBytes(file()), text));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Rizuze.ini"});
}

TEST_F(SettingsFileTest, WhateverTheFileHoldsAWriteIsReadBackAndARepeatChangesNothing) {
    // Files pieced together from the parts of INI text and stray bytes, so
    // that sections, keys, comments and line ends meet in odd ways.
    const std::string pieces[] = {
        "[Level]", "[Other]", "[",  "]",  "Number",       "number", "=",
        " ",       "\t",      "\r", "\n", "\r\n",         ";",      "#",
        "9",       "-",       "+",  "x",  "\xEF\xBB\xBF", "\0"s,    "\xff"};
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        SCOPED_TRACE(::testing::PrintToString(text));
        WriteBytes(file(), text);
        const int value = static_cast<int>(random() % 21) - 10;
        ASSERT_TRUE(writeLevel(value));
        EXPECT_EQ(readLevel(), value);
        const std::optional<std::string> written = ReadBytes(file());
        ASSERT_TRUE(writeLevel(value));
        EXPECT_EQ(ReadBytes(file()), written);
    }
}

// ---------------------------------------------------------------- location

struct LocationCase {
    const char* name;
    std::optional<std::string> config; // XDG_CONFIG_HOME
    std::optional<std::string> home;   // HOME
    std::string expected;              // empty: the user database's home folder
};
void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

class LocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(LocationTest, UsesAnAbsoluteConfigFolderElseTheHomeFolder) {
    const LocationCase& c = GetParam();
    const ScopedVariable config("XDG_CONFIG_HOME", c.config);
    const ScopedVariable home("HOME", c.home);
    fs::path expected = c.expected;
    if (expected.empty()) {
        const passwd* user = ::getpwuid(::getuid());
        ASSERT_NE(user, nullptr);
        expected = fs::path(user->pw_dir) / ".config/wexel/Rizuze.ini";
    }
    EXPECT_EQ(SettingsFile::DefaultLocation(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, LocationTest,
    ::testing::Values(
        LocationCase{"ConfigAbsolute", "/cfg", "/home/ann", "/cfg/wexel/Rizuze.ini"},
        LocationCase{"ConfigRelative", "cfg", "/home/ann", "/home/ann/.config/wexel/Rizuze.ini"},
        LocationCase{"ConfigEmpty", "", "/home/ann", "/home/ann/.config/wexel/Rizuze.ini"},
        LocationCase{"ConfigUnset", std::nullopt, "/home/ann",
                     "/home/ann/.config/wexel/Rizuze.ini"},
        LocationCase{"HomeRelative", std::nullopt, "ann", ""},
        LocationCase{"HomeUnset", std::nullopt, std::nullopt, ""},
        LocationCase{"ConfigAbsoluteHomeUnset", "/cfg", std::nullopt, "/cfg/wexel/Rizuze.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace wexel::test
