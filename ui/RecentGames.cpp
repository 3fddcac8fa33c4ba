#include "ui/RecentGames.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/AtomicFile.h"

namespace fs = std::filesystem;

namespace wexel {

namespace {

constexpr std::string_view Section = "[Recent]";
constexpr std::string_view KeyPrefix = "File";

std::string_view LeftTrimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view Trimmed(std::string_view s) {
    s = LeftTrimmed(s);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Nothing for a lone backslash or an escape this file never writes.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        if (value[i] == '\\')
            out += '\\';
        else if (value[i] == 'n')
            out += '\n';
        else if (value[i] == 'r')
            out += '\r';
        else
            return std::nullopt;
    }
    return out;
}

// The slot 1..8 of a key "File<n>"; 0 for any other key.
std::size_t Slot(std::string_view key) {
    if (!key.starts_with(KeyPrefix) || key.size() != KeyPrefix.size() + 1) return 0;
    const char digit = key.back();
    if (digit < '1' || digit > char('0' + MaxRecentGames)) return 0;
    return std::size_t(digit - '0');
}

// The same file, however it was named when it was opened.
fs::path Normal(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
    return absolute.lexically_normal();
}

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    // Eight paths of the longest a path may be, escaped, and their keys; a
    // longer file is not one this game wrote, and its last line would be
    // cut.
    std::string text(std::size_t{160} << 10, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), in);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed || got == text.size()) return std::nullopt;
    text.resize(got);
    return text;
}

} // namespace

std::vector<fs::path> ReadRecentGamesText(std::string_view text) {
    fs::path slots[MaxRecentGames + 1];
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = LeftTrimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // A carriage return of a path is written escaped: a bare one ends
        // the line.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('[')) {
            inSection = Trimmed(line) == Section;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        const std::size_t slot = Slot(Trimmed(line.substr(0, equals)));
        // An absolute path starts with no blank, but may end with one.
        const std::optional<std::string> path = Unescaped(LeftTrimmed(line.substr(equals + 1)));
        if (slot == 0 || !path || !slots[slot].empty()) continue;
        const fs::path file(*path);
        if (file.is_absolute()) slots[slot] = file.lexically_normal();
    }
    std::vector<fs::path> files;
    for (std::size_t slot = 1; slot <= MaxRecentGames; ++slot) {
        if (!slots[slot].empty() &&
            std::find(files.begin(), files.end(), slots[slot]) == files.end())
            files.push_back(slots[slot]);
    }
    return files;
}

std::string RecentGamesText(const std::vector<fs::path>& files) {
    std::string text = std::string(Section) + "\n";
    for (std::size_t i = 0; i < files.size() && i < MaxRecentGames; ++i) {
        text += std::string(KeyPrefix) + std::to_string(i + 1) + "=" + Escaped(files[i].string()) +
                "\n";
    }
    return text;
}

RecentGames::RecentGames(fs::path file) : file_(std::move(file)) {
    reload();
}

RecentGames RecentGames::Beside(const SettingsFile& settings) {
    if (settings.path().empty()) return RecentGames();
    return RecentGames(settings.path().parent_path() / RecentGamesFileName);
}

void RecentGames::reload() {
    if (file_.empty()) return;
    if (const std::optional<std::string> text = ReadSmallFile(file_)) {
        files_ = ReadRecentGamesText(*text);
    }
}

void RecentGames::add(const fs::path& file) {
    reload();
    const fs::path entry = Normal(file);
    std::erase(files_, entry);
    files_.insert(files_.begin(), entry);
    if (files_.size() > MaxRecentGames) files_.resize(MaxRecentGames);
    write();
}

void RecentGames::remove(const fs::path& file) {
    reload();
    std::erase(files_, Normal(file));
    write();
}

std::vector<std::string> RecentGames::labels() const {
    std::vector<std::string> labels;
    for (const fs::path& file : files_) {
        const auto sameName = [&file](const fs::path& other) {
            return other.filename() == file.filename();
        };
        std::string label = file.filename().string();
        if (label.empty())
            label = file.string();
        else if (std::count_if(files_.begin(), files_.end(), sameName) > 1)
            label += " (" + file.parent_path().string() + ")";
        labels.push_back(label);
    }
    return labels;
}

void RecentGames::write() const {
    if (file_.empty()) return;
    // A list that cannot be written stays in memory; the game goes on.
    if (const std::optional<fs::path> target = FinalTarget(file_)) {
        ReplaceFileWith(*target, RecentGamesText(files_));
    }
}

} // namespace wexel
