#include "engine/SettingsFile.h"

#include "engine/AtomicFile.h"
#include "game/Text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <system_error>

#if __has_include(<pwd.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#define WEXEL_HAVE_POSIX 1
#endif

namespace fs = std::filesystem;

namespace wexel {

namespace {

// ---------------------------------------------------------------- the text

// Blanks on both sides, and at the end also carriage returns: the one of a
// "\r\n" line break and any that an editor left before it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseInteger(std::string_view text) {
    const std::optional<long long> value = DecimalInteger(Trim(text), PlusSign::Allowed);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

struct Line {
    std::size_t begin; // first byte
    std::size_t end;   // one past the last byte before the line break
    std::size_t next;  // where the next line begins
};

// Where the key stands in the text, or where it belongs.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    // The key's line when found.
    Line keyLine{};
    std::string_view value;
    // Otherwise, in a found section, the offset after which the key goes:
    // behind the section's last line that is neither blank nor a comment,
    // so that comments heading the next section stay with it.
    std::size_t insertAt = 0;
};

KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    std::size_t pos = text.size() - WithoutByteOrderMark(text).size();
    bool inSection = false;
    while (pos < text.size()) {
        const std::size_t lineBreak = text.find('\n', pos);
        const Line line{pos, lineBreak == std::string_view::npos ? text.size() : lineBreak,
                        lineBreak == std::string_view::npos ? text.size() : lineBreak + 1};
        pos = line.next;
        const std::string_view content = Trim(text.substr(line.begin, line.end - line.begin));
        if (content.empty() || content.front() == ';' || content.front() == '#') continue;
        if (content.front() == '[') {
            const std::size_t close = content.find(']');
            if (close != std::string_view::npos) {
                // The first section of the name is the one that counts.
                if (inSection) return place;
                inSection = Trim(content.substr(1, close - 1)) == section;
                if (inSection) {
                    place.sectionFound = true;
                    place.insertAt = line.next;
                }
                continue;
            }
        }
        if (!inSection) continue;
        place.insertAt = line.next;
        const std::size_t equals = content.find('=');
        if (equals != std::string_view::npos && Trim(content.substr(0, equals)) == key) {
            place.keyFound = true;
            place.keyLine = line;
            place.value = content.substr(equals + 1);
            return place;
        }
    }
    return place;
}

// New lines follow the file's own line ending, judged by its first line.
std::string_view LineEnding(std::string_view text) {
    const std::size_t lineBreak = text.find('\n');
    return lineBreak != std::string_view::npos && lineBreak > 0 && text[lineBreak - 1] == '\r'
               ? "\r\n"
               : "\n";
}

std::string WithInteger(std::string text, std::string_view section, std::string_view key,
                        int value) {
    const KeyPlace place = FindKey(text, section, key);
    const std::string eol(LineEnding(text));
    std::string entry(key);
    entry += '=';
    entry += std::to_string(value);
    if (place.keyFound) {
        // A value that already reads as this one stays as the user wrote it.
        if (ParseInteger(place.value) == value) return text;
        // The line's own ending stays, whatever the rest of the file uses.
        std::size_t end = place.keyLine.end;
        if (end > place.keyLine.begin && text[end - 1] == '\r') --end;
        text.replace(place.keyLine.begin, end - place.keyLine.begin, entry);
        return text;
    }
    if (place.sectionFound) {
        const std::size_t at = place.insertAt;
        const bool needsBreak = at > 0 && text[at - 1] != '\n';
        text.insert(at, (needsBreak ? eol : std::string()) + entry + eol);
        return text;
    }
    if (!text.empty()) {
        if (text.back() != '\n') text += eol;
        // A blank line between the user's last line and the new section.
        const std::size_t previous =
            text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
        const std::size_t last = previous == std::string::npos ? 0 : previous + 1;
        if (!Trim(std::string_view(text).substr(last, text.size() - 1 - last)).empty()) text += eol;
    }
    text += '[';
    text += section;
    text += ']';
    text += eol;
    text += entry;
    text += eol;
    return text;
}

// ---------------------------------------------------------------- the file

enum class Loaded { Whole, Truncated, Missing, Unusable };

// Reads the file into text, at most MaxParsedSize bytes. A truncated read
// keeps only whole lines, so that a value cut at the limit is not taken for
// a shorter one.
Loaded Load(const fs::path& file, std::string& text) {
    // Anything but a regular file could block the read (a pipe) or never end
    // (a device).
    FileRead read = ReadRegularFile(file, SettingsFile::MaxParsedSize);
    text = std::move(read.bytes);
    if (read.outcome == FileRead::Missing) return Loaded::Missing;
    if (read.outcome != FileRead::Read) return Loaded::Unusable;
    if (text.size() <= SettingsFile::MaxParsedSize) return Loaded::Whole;
    const std::size_t lastBreak = text.rfind('\n');
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
    return Loaded::Truncated;
}

} // namespace

fs::path SettingsFile::DefaultLocation() {
    const auto absolute = [](const char* value) {
        return value != nullptr && fs::path(value).is_absolute();
    };
    const fs::path name = fs::path("wexel") / FileName;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); absolute(config)) {
        return fs::path(config) / name;
    }
    fs::path home;
    if (const char* variable = std::getenv("HOME"); absolute(variable)) {
        home = variable;
    }
#ifdef WEXEL_HAVE_POSIX
    // A relative HOME would put the file wherever the game was started.
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid());
            user != nullptr && absolute(user->pw_dir)) {
            home = user->pw_dir;
        }
    }
#endif
    if (home.empty()) return {};
    return home / ".config" / name;
}

std::optional<int> SettingsFile::readInteger(std::string_view section,
                                             std::string_view key) const noexcept {
    try {
        if (file_.empty()) return std::nullopt;
        std::string text;
        const Loaded loaded = Load(file_, text);
        if (loaded != Loaded::Whole && loaded != Loaded::Truncated) return std::nullopt;
        const KeyPlace place = FindKey(text, section, key);
        if (!place.keyFound) return std::nullopt;
        return ParseInteger(place.value);
    } catch (...) {
        // Only memory can run out here; the game goes on without the file.
        return std::nullopt;
    }
}

#ifdef WEXEL_HAVE_POSIX
// Held while a file of the folder is read, changed and renamed into place,
// so that another instance of the game writing another key in between
// cannot lose this write, nor this one its. Without a folder to lock, the
// write goes on unguarded.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};
#else
struct FolderLock {
    explicit FolderLock(const fs::path&) {}
};
#endif

bool SettingsFile::writeInteger(std::string_view section, std::string_view key,
                                int value) const noexcept {
    try {
        if (file_.empty()) return false;
        const std::optional<fs::path> target = FinalTarget(file_);
        if (!target) return false;
        std::error_code made;
        if (!target->parent_path().empty()) fs::create_directories(target->parent_path(), made);
        const FolderLock lock(target->parent_path());
        std::string text;
        switch (Load(*target, text)) {
        case Loaded::Whole:
        case Loaded::Missing:
            break;
        case Loaded::Truncated:
        case Loaded::Unusable:
            return false;
        }
        const std::string updated = WithInteger(text, section, key, value);
        // Nothing to change: the file keeps its inode, owner and links.
        if (updated == text) return true;
        std::error_code ec;
        const fs::file_status before = fs::status(*target, ec);
#ifdef WEXEL_HAVE_POSIX
        // The rename could replace a file the user made read-only, but that
        // is how a user keeps a level from being changed.
        if (fs::exists(before) && ::access(target->c_str(), W_OK) != 0) return false;
#endif
        return ReplaceFileWith(*target, updated).empty();
    } catch (...) {
        return false;
    }
}

void SettingsFile::removeStaleTemporaries() const noexcept {
    RemoveStaleTemporariesOf(file_);
}

} // namespace wexel
