// The one-step file replacement under a process file-size limit, and the
// clean-up of the temporary files that a killed writer leaves behind.
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Levels.h"
#include "engine/SettingsFile.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/SameBytes.h"

namespace wexel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> Contents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ------------------------------------------------------ the file-size limit

struct LimitCase {
    const char* name;
    rlim_t bytes;
};

class FileSizeLimitTest : public ::testing::TestWithParam<LimitCase> {};

// What the child found wrong, one bit each.
enum ChildFault {
    SettingsWriteSucceeded = 1,
    ReplacementSucceeded = 2,
    NoSizeInTheReason = 4,
    SignalLeftPending = 8,
    SignalLeftBlocked = 16,
    NoLimit = 32,
};

TEST_P(FileSizeLimitTest, FailsTheWriteLeavesTheOldFileWholeAndTheProgramGoesOn) {
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "Rizuze.ini";
    // No Level section: the write has to add one, longer than either limit.
    const std::string old = "; kept by hand\n[Other]\nKey=1\n";
    WriteBytes(file, old);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << std::strerror(errno);
    if (child == 0) {
        // The child prints nothing: its output could be a file under the
        // same limit.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        int faults = 0;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = GetParam().bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) faults |= NoLimit;
        if (SettingsFile(file).writeInteger("Level", "Number", 5)) faults |= SettingsWriteSucceeded;
        const std::string reason = ReplaceFileWith(file, "[Level]\nNumber=5\n" + old);
        if (reason.empty()) faults |= ReplacementSucceeded;
        if (reason.find(std::strerror(EFBIG)) == std::string::npos) faults |= NoSizeInTheReason;
        sigset_t set;
        ::sigemptyset(&set);
        if (::sigpending(&set) == 0 && ::sigismember(&set, SIGXFSZ)) faults |= SignalLeftPending;
        ::sigemptyset(&set);
        if (::pthread_sigmask(SIG_SETMASK, nullptr, &set) == 0 && ::sigismember(&set, SIGXFSZ)) {
            faults |= SignalLeftBlocked;
        }
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was ended by signal " << WTERMSIG(status);
    const int faults = WEXITSTATUS(status);
    EXPECT_FALSE(faults & NoLimit) << "the limit could not be set";
    EXPECT_FALSE(faults & SettingsWriteSucceeded) << "the settings write reported success";
    EXPECT_FALSE(faults & ReplacementSucceeded) << "the replacement reported success";
    EXPECT_FALSE(faults & NoSizeInTheReason) << "the reason does not name the size";
    EXPECT_FALSE(faults & SignalLeftPending) << "SIGXFSZ is still pending";
    EXPECT_FALSE(faults & SignalLeftBlocked) << "SIGXFSZ is still blocked";
    EXPECT_TRUE(SameBytes(ReadBytes(file), old));
    EXPECT_EQ(Contents(scratch.path()), std::vector<std::string>{"Rizuze.ini"})
        << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Limits, FileSizeLimitTest,
                         ::testing::Values(LimitCase{"NothingMayBeWritten", 0},
                                           LimitCase{"TheLimitFallsInTheMiddle", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------------- clean-up

// Sets the time of last writing of the entry itself, a link included.
void Age(const fs::path& entry, std::chrono::seconds age) {
    const auto then = std::chrono::system_clock::now() - age;
    const timespec time{
        static_cast<time_t>(
            std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count()),
        0};
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0)
        << entry << ": " << std::strerror(errno);
}

constexpr const char* Hex16 = "0123456789abcdef";

TEST(StaleTemporaries, OnlyOldFilesOfTheTargetsOwnNameInTheFolderItselfGo) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path() / "wexel";
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(folder / "below");
    fs::create_directories(outside);
    struct Entry {
        std::string name;
        std::chrono::seconds age;
        bool removed;
    };
    const std::string temp = std::string(".Rizuze.ini.tmp-") + Hex16;
    const std::vector<Entry> files = {
        {temp, 2min, true},
        {std::string(".Rizuze.ini.tmp-") + "0000000000000000", 61s, true},
        // Still being written, perhaps by another instance.
        {std::string(".Rizuze.ini.tmp-") + "fedcba9876543210", 10s, false},
        // Other files' temporaries, the game's own or a user's.
        {std::string(".View.ini.tmp-") + Hex16, 1h, false},
        {std::string(".thesis.odt.tmp-") + "00000000deadbeef", 48h, false},
        {std::string(".x.tmp-") + Hex16, 1h, false},
        // Not the writer's names.
        {"Rizuze.ini", 1h, false},
        {std::string("Rizuze.ini.tmp-") + Hex16, 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789abcde", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789ABCDEF", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + Hex16 + "0", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789abcdeg", 1h, false},
        {std::string("..Rizuze.ini.tmp-") + Hex16, 1h, false},
        {"below/" + temp, 1h, false},
    };
    for (const Entry& e : files) {
        WriteBytes(folder / e.name, "[Level]\nNumber=5\n");
        Age(folder / e.name, e.age);
    }
    // An old link of the pattern, to an old file elsewhere, and an old
    // folder of the pattern: the writer makes neither.
    const std::string link = std::string(".Rizuze.ini.tmp-") + "1111111111111111";
    const std::string directory = std::string(".Rizuze.ini.tmp-") + "2222222222222222";
    WriteBytes(outside / temp, "elsewhere");
    Age(outside / temp, 1h);
    fs::create_symlink(outside / temp, folder / link);
    Age(folder / link, 1h);
    fs::create_directory(folder / directory);
    Age(folder / directory, 1h);

    RemoveStaleTemporariesOf(folder / "Rizuze.ini");

    for (const Entry& e : files) {
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / e.name)), !e.removed) << e.name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / link));
    EXPECT_TRUE(SameBytes(ReadBytes(outside / temp), "elsewhere"));
    EXPECT_TRUE(fs::is_directory(folder / directory));
}

// A folder that is a link (to the user's documents, say) is not searched;
// neither is a missing one, nor the folder of an empty path. The same file,
// reached through the folder itself, goes.
TEST(StaleTemporaries, NothingGoesThroughALinkedFolder) {
    ScratchFolder scratch;
    const fs::path documents = scratch.path() / "documents";
    const fs::path linked = scratch.path() / "wexel";
    fs::create_directories(documents);
    fs::create_directory_symlink(documents, linked);
    const std::string temp = std::string(".Rizuze.ini.tmp-") + Hex16;
    WriteBytes(documents / temp, "kept");
    Age(documents / temp, 48h);

    RemoveStaleTemporariesOf(linked / "Rizuze.ini");
    RemoveStaleTemporariesOf(scratch.path() / "missing" / "Rizuze.ini");
    RemoveStaleTemporariesOf({});
    EXPECT_TRUE(fs::exists(documents / temp));

    RemoveStaleTemporariesOf(documents / "Rizuze.ini");
    EXPECT_FALSE(fs::exists(documents / temp));
}

TEST(StaleTemporaries, StartingTheGameClearsTheSettingsFilesOwn) {
    ScratchFolder scratch;
    const fs::path old = scratch.path() / (std::string(".Rizuze.ini.tmp-") + Hex16);
    const std::string other = std::string(".notes.txt.tmp-") + Hex16;
    WriteBytes(old, "[Level]\nNumber=5\n");
    WriteBytes(scratch.path() / other, "notes");
    Age(old, 5min);
    Age(scratch.path() / other, 5min);
    auto game = StartGame();
    RecordingWindow window;
    ReadLevelAtStartUp(*game, window, SettingsFile(scratch.path() / "Rizuze.ini"));
    EXPECT_EQ(Contents(scratch.path()), (std::vector<std::string>{other, "Rizuze.ini"}));
}

// A write of a file clears the stale temporaries of that file (a saved
// game's, in the game's folder), and a name as long as a file name may be
// is written, its temporary's name shortened to fit.
TEST(StaleTemporaries, AWriteClearsItsOwnAndFitsTheLongestName) {
    ScratchFolder scratch;
    for (const std::size_t length : {std::size_t{8}, std::size_t{234}, std::size_t{255}}) {
        const std::string name = std::string(length - 6, 'g') + ".wexel";
        const fs::path target = scratch.path() / name;
        const std::string left =
            "." + name.substr(0, 255 - 22) + ".tmp-" + std::string(Hex16);
        WriteBytes(scratch.path() / left, "cut short");
        Age(scratch.path() / left, 5min);
        EXPECT_EQ(ReplaceFileWith(target, "game"), "") << length;
        EXPECT_TRUE(SameBytes(ReadBytes(target), "game"));
        EXPECT_EQ(Contents(scratch.path()), std::vector<std::string>{name}) << length;
        fs::remove(target);
    }
}

// A pipe, a folder, or a link to one is no file to replace: it stays.
TEST(ReplaceRegularFile, LeavesWhatIsNotARegularFileAsItIs) {
    ScratchFolder scratch;
    const fs::path pipe = scratch.path() / "pipe.wexel";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    fs::create_symlink(pipe, scratch.path() / "link.wexel");
    fs::create_directory(scratch.path() / "folder.wexel");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"pipe.wexel", "it is not a regular file (a pipe or a device), which is left as it is"},
        {"link.wexel", "it is not a regular file (a pipe or a device), which is left as it is"},
        {"folder.wexel", "it is a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceRegularFileWith(scratch.path() / c.name, "game"), c.message) << c.name;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "link.wexel"));
    EXPECT_TRUE(fs::is_directory(scratch.path() / "folder.wexel"));
    EXPECT_EQ(Contents(scratch.path()),
              (std::vector<std::string>{"folder.wexel", "link.wexel", "pipe.wexel"}));
    // A regular file and a missing one are written.
    EXPECT_EQ(ReplaceRegularFileWith(scratch.path() / "new.wexel", "game"), "");
    EXPECT_EQ(ReplaceRegularFileWith(scratch.path() / "new.wexel", "game 2"), "");
    EXPECT_TRUE(SameBytes(ReadBytes(scratch.path() / "new.wexel"), "game 2"));
}

// --------------------------------------------------------------- the sync

// What the writer's sync saw: how often it was called, and at each call
// whether the new contents were all in the file synced while the target
// still held the old ones.
struct SyncSeen {
    int calls = 0;
    bool beforeTheRename = true;
    fs::path target;
    std::string oldText;
    std::size_t newSize = 0;
};
SyncSeen syncSeen;

int CountingSync(int fd) {
    ++syncSeen.calls;
    struct stat st{};
    const bool whole = ::fstat(fd, &st) == 0 && std::size_t(st.st_size) == syncSeen.newSize;
    const bool oldInPlace = ReadBytes(syncSeen.target) == syncSeen.oldText;
    if (!whole || !oldInPlace) syncSeen.beforeTheRename = false;
    return 0;
}

TEST(ReplaceFile, TheNewContentsReachTheDiskBeforeTheRename) {
    ScratchFolder scratch;
    syncSeen = {};
    syncSeen.target = scratch.path() / "Rizuze.ini";
    syncSeen.oldText = "[Level]\nNumber=4\n";
    WriteBytes(syncSeen.target, syncSeen.oldText);
    const std::string text = "[Level]\nNumber=7\n; longer\n";
    syncSeen.newSize = text.size();
    const FileSync before = ReplaceFileSync(CountingSync);
    const std::string failure = ReplaceFileWith(syncSeen.target, text);
    ReplaceFileSync(before);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(syncSeen.calls, 1);
    EXPECT_TRUE(syncSeen.beforeTheRename);
    EXPECT_TRUE(SameBytes(ReadBytes(syncSeen.target), text));
}

// A sync that fails (an I/O error, a full disk found late) fails the write
// and leaves the old file.
TEST(ReplaceFile, AFailedSyncLeavesTheOldFile) {
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "View.ini";
    WriteBytes(file, "old");
    const FileSync before = ReplaceFileSync([](int) { return EIO; });
    const std::string failure = ReplaceFileWith(file, "new");
    ReplaceFileSync(before);
    EXPECT_EQ(failure, std::string("cannot write the file: ") + std::strerror(EIO));
    EXPECT_TRUE(SameBytes(ReadBytes(file), "old"));
    EXPECT_EQ(Contents(scratch.path()), std::vector<std::string>{"View.ini"});
}

// --------------------------------------------------------------- reading

// Only a regular file is read; a pipe without a writer answers at once
// (opened without waiting, its type told by the file opened).
TEST(ReadRegularFile, ReadsRegularFilesOnlyAndNeverWaits) {
    ScratchFolder scratch;
    WriteBytes(scratch.path() / "game.wexel", "0123456789");
    ASSERT_EQ(::mkfifo((scratch.path() / "pipe").c_str(), 0600), 0);
    fs::create_directory(scratch.path() / "folder");
    fs::create_symlink("game.wexel", scratch.path() / "link");
    const struct {
        fs::path file;
        std::size_t limit;
        FileRead::Outcome outcome;
        std::string bytes;
    } cases[] = {
        {scratch.path() / "game.wexel", 100, FileRead::Read, "0123456789"},
        {scratch.path() / "link", 100, FileRead::Read, "0123456789"},
        // One byte more than the limit tells a file that is too long.
        {scratch.path() / "game.wexel", 4, FileRead::Read, "01234"},
        {scratch.path() / "missing", 100, FileRead::Missing, ""},
        {scratch.path() / "game.wexel" / "below", 100, FileRead::Missing, ""},
        {scratch.path() / "folder", 100, FileRead::Folder, ""},
        {scratch.path() / "pipe", 100, FileRead::NotRegular, ""},
        {"/dev/null", 100, FileRead::NotRegular, ""},
    };
    for (const auto& c : cases) {
        const FileRead read = ReadRegularFile(c.file, c.limit);
        EXPECT_EQ(read.outcome, c.outcome) << c.file;
        EXPECT_EQ(read.bytes, c.bytes) << c.file;
    }
}

} // namespace
} // namespace wexel::test
