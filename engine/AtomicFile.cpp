#include "engine/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#if __has_include(<unistd.h>) && __has_include(<signal.h>)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#define WEXEL_HAVE_POSIX 1
#endif

namespace fs = std::filesystem;

namespace wexel {

namespace {

constexpr std::string_view TemporaryTag = ".tmp-";
constexpr int SuffixDigits = 16;

// The longest file name the folders the game writes to take.
constexpr std::size_t MostNameBytes = 255;

// What every temporary of `name` begins with, before its digits.
std::string TemporaryPrefix(const std::string& name) {
    const std::size_t room = MostNameBytes - 1 - TemporaryTag.size() - SuffixDigits;
    return "." + name.substr(0, room) + std::string(TemporaryTag);
}

int SystemSync(int fd) {
#ifdef WEXEL_HAVE_POSIX
    return ::fsync(fd) == 0 ? 0 : (errno != 0 ? errno : EIO);
#else
    (void)fd;
    return 0;
#endif
}

std::atomic<FileSync> fileSync{SystemSync};

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char Digits[] = "0123456789abcdef";
    std::uint64_t bits = generator();
    std::string suffix;
    for (int i = 0; i < SuffixDigits; ++i, bits >>= 4) suffix += Digits[bits & 15];
    return suffix;
}

std::string Failure(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// A write past the process's file-size limit fails with EFBIG and raises
// SIGXFSZ, which by default ends the process with a core file. While a
// file is written here the signal is held back for this thread, and one
// that the write raised is taken away before the old mask returns: the
// limit is then only a failed write, like a full disk.
#ifdef WEXEL_HAVE_POSIX
class FileSizeSignalHold {
public:
    FileSizeSignalHold() {
        ::sigemptyset(&signal_);
        ::sigaddset(&signal_, SIGXFSZ);
        held_ = ::pthread_sigmask(SIG_BLOCK, &signal_, &before_) == 0;
        // One that was already waiting is not ours to take.
        wasPending_ = held_ && Pending();
    }
    ~FileSizeSignalHold() {
        if (!held_) return;
        if (!wasPending_ && Pending()) {
            const int saved = errno;
            const timespec noWait{};
            ::sigtimedwait(&signal_, nullptr, &noWait);
            errno = saved;
        }
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    FileSizeSignalHold(const FileSizeSignalHold&) = delete;
    FileSizeSignalHold& operator=(const FileSizeSignalHold&) = delete;

private:
    static bool Pending() {
        sigset_t pending;
        ::sigemptyset(&pending);
        return ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGXFSZ) == 1;
    }

    sigset_t signal_;
    sigset_t before_;
    bool held_ = false;
    bool wasPending_ = false;
};
#else
struct FileSizeSignalHold {};
#endif

// The temporary file until it has been renamed over the target: closed and
// removed on every way out, an exception included.
class Temporary {
public:
    Temporary() = default;
    ~Temporary() {
        if (file_ != nullptr) std::fclose(file_);
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // Creates a new file of that name, never opening one that exists, even
    // as a link. Returns errno on failure, else 0.
    int create(fs::path path) {
        errno = 0;
        file_ = std::fopen(path.c_str(), "wbx");
        if (file_ == nullptr) return errno != 0 ? errno : EIO;
        path_ = std::move(path);
        return 0;
    }
    std::FILE* file() const { return file_; }
    const fs::path& path() const { return path_; }
    // Closes the file; errno on failure, else 0.
    int close() {
        errno = 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return closed ? 0 : (errno != 0 ? errno : EIO);
    }
    // The file is the target now; nothing is left to remove.
    void keep() { path_.clear(); }

private:
    std::FILE* file_ = nullptr;
    fs::path path_;
};

// Writes text to the file and has it reach the disk. errno on failure,
// else 0.
int WriteOut(std::FILE* out, std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return errno != 0 ? errno : EIO;
    }
    // On disk before the rename, so that a crash cannot leave an empty
    // file in place of the user's.
    errno = 0;
    return fileSync.load()(::fileno(out));
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Whether `name` is a temporary that begins with `prefix`: 16 digits follow.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + SuffixDigits || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        if (!IsHexDigit(c)) return false;
    }
    return true;
}

} // namespace

std::optional<fs::path> FinalTarget(fs::path file) {
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    for (int i = 0; i <= MaxLinks; ++i) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(file, ec);
        if (status.type() == fs::file_type::not_found) return file;
        if (ec) return std::nullopt;
        if (status.type() != fs::file_type::symlink) return file;
        fs::path target = fs::read_symlink(file, ec);
        if (ec) return std::nullopt;
        // A relative target counts from the link's folder.
        file = target.is_absolute() ? std::move(target) : file.parent_path() / target;
    }
    return std::nullopt;
}

std::string ReplaceFileWith(const fs::path& target, std::string_view text) noexcept {
    try {
        const fs::path folder = target.parent_path();
        std::error_code ec;
        const fs::file_status before = fs::status(target, ec);
        if (!folder.empty()) {
            fs::create_directories(folder, ec);
            if (ec) return "cannot make the folder: " + ec.message();
        }
        const FileSizeSignalHold hold;
        Temporary temporary;
        // A second name is tried once, for the unlikely clash.
        int error = 0;
        for (int attempt = 0; attempt < 2 && temporary.file() == nullptr; ++attempt) {
            error = temporary.create(folder /
                                     (TemporaryPrefix(target.filename().string()) + RandomSuffix()));
        }
        if (temporary.file() == nullptr)
            return Failure("cannot create a file in the folder", error);
        error = WriteOut(temporary.file(), text);
        const int closeError = temporary.close();
        if (error == 0) error = closeError;
        if (error != 0) return Failure("cannot write the file", error);
        if (fs::exists(before)) {
            // A file the user made private stays private.
            fs::permissions(temporary.path(), before.permissions(), fs::perm_options::replace, ec);
        }
        fs::rename(temporary.path(), target, ec);
        if (ec) return "cannot replace the file: " + ec.message();
        temporary.keep();
        RemoveStaleTemporariesOf(target);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "cannot write the file";
    }
}

std::string ReplaceRegularFileWith(const fs::path& target, std::string_view text) noexcept {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::directory) return "it is a folder";
    if (fs::exists(status) && status.type() != fs::file_type::regular) {
        return "it is not a regular file (a pipe or a device), which is left as it is";
    }
    return ReplaceFileWith(target, text);
}

void RemoveStaleTemporariesOf(const fs::path& target, std::chrono::seconds age) noexcept {
    try {
        if (target.empty() || !target.has_filename()) return;
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        std::error_code ec;
        // A folder that is a link leads elsewhere: what lies there is not
        // the game's to remove.
        if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) return;
        const std::string prefix = TemporaryPrefix(target.filename().string());
        const auto now = fs::file_time_type::clock::now();
        for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end;
             entry.increment(ec)) {
            if (!IsTemporaryName(entry->path().filename().string(), prefix)) continue;
            // The entry itself, never what a link points at: only a file
            // this writer made is removed.
            std::error_code statusError;
            if (entry->symlink_status(statusError).type() != fs::file_type::regular) continue;
            const auto written = entry->last_write_time(statusError);
            if (statusError || now - written < age) continue;
            std::error_code removeError;
            fs::remove(entry->path(), removeError);
        }
    } catch (...) {
        // Only memory can run out here; the files wait for the next write.
    }
}

FileRead ReadRegularFile(const fs::path& file, std::size_t limit) noexcept {
    FileRead result;
#ifdef WEXEL_HAVE_POSIX
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = errno;
        result.outcome = errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.error = errno;
    } else if (S_ISDIR(status.st_mode)) {
        result.outcome = FileRead::Folder;
    } else if (!S_ISREG(status.st_mode)) {
        result.outcome = FileRead::NotRegular;
    } else {
        try {
            result.bytes.resize(limit + 1);
            std::size_t got = 0;
            while (got < result.bytes.size()) {
                const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    result.error = errno;
                    break;
                }
                if (n == 0) break;
                got += static_cast<std::size_t>(n);
            }
            result.bytes.resize(got);
            if (result.error == 0) result.outcome = FileRead::Read;
        } catch (...) {
            result.error = ENOMEM;
        }
    }
    ::close(fd);
    if (result.outcome != FileRead::Read) result.bytes.clear();
#else
    (void)file;
    (void)limit;
    result.error = ENOSYS;
#endif
    return result;
}

FileSync ReplaceFileSync(FileSync sync) {
    return fileSync.exchange(sync != nullptr ? sync : SystemSync);
}

} // namespace wexel
