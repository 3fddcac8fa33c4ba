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

TEST(StaleTemporaries, OnlyOldFilesOfTheWritersPatternInTheFolderItselfGo) {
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
        // Any file the writer replaces leaves the same kind of name.
        {std::string(".view.ini.tmp-") + Hex16, 61s, true},
        {std::string(".x.tmp-") + Hex16, 1h, true},
        // Still being written, perhaps by another instance.
        {std::string(".Rizuze.ini.tmp-") + "fedcba9876543210", 10s, false},
        // Not the writer's names.
        {"Rizuze.ini", 1h, false},
        {std::string("Rizuze.ini.tmp-") + Hex16, 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789abcde", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789ABCDEF", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + Hex16 + "0", 1h, false},
        {std::string(".Rizuze.ini.tmp-") + "0123456789abcdeg", 1h, false},
        {std::string("..tmp-") + Hex16, 1h, false},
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

    RemoveStaleTemporaries(folder);

    for (const Entry& e : files) {
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / e.name)), !e.removed) << e.name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / link));
    EXPECT_TRUE(SameBytes(ReadBytes(outside / temp), "elsewhere"));
    EXPECT_TRUE(fs::is_directory(folder / directory));
}

TEST(StaleTemporaries, AMissingFolderOrAnEmptyPathIsNoFault) {
    ScratchFolder scratch;
    RemoveStaleTemporaries(scratch.path() / "missing");
    RemoveStaleTemporaries({});
    EXPECT_TRUE(Contents(scratch.path()).empty());
}

TEST(StaleTemporaries, StartingTheGameClearsTheSettingsFolder) {
    ScratchFolder scratch;
    const fs::path old = scratch.path() / (std::string(".Rizuze.ini.tmp-") + Hex16);
    WriteBytes(old, "[Level]\nNumber=5\n");
    Age(old, 5min);
    auto game = StartGame();
    RecordingWindow window;
    ReadLevelAtStartUp(*game, window, SettingsFile(scratch.path() / "Rizuze.ini"));
    EXPECT_EQ(Contents(scratch.path()), std::vector<std::string>{"Rizuze.ini"});
}

} // namespace
} // namespace wexel::test
