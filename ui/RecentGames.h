// The Game menu's "Open recent": the last eight game files opened or saved,
// newest first, kept in "Recent.ini" beside View.ini. The file is replaced
// in one step like every file the game writes; it is read again before each
// change, so that two windows of the game add to one list. A file that
// cannot be read or written never stops the game: the list then lives on
// in memory for this run.
//
// The file is INI text, section "Recent", keys File1 (the newest) to File8,
// each an absolute path; a backslash, a line feed and a carriage return in
// a path are written "\\", "\n" and "\r"; blanks before a key, around "="
// and before a path are passed over, blanks at its end belong to it. Lines
// of any other form, relative paths, repeats and keys past File8 are passed
// over.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SettingsFile.h"

namespace wexel {

inline constexpr const char* RecentGamesFileName = "Recent.ini";
inline constexpr std::size_t MaxRecentGames = 8;

// The list as the file holds it, and the file's text for a list.
std::vector<std::filesystem::path> ReadRecentGamesText(std::string_view text);
std::string RecentGamesText(const std::vector<std::filesystem::path>& files);

class RecentGames {
public:
    // Kept in `file`; with an empty path, in memory only.
    explicit RecentGames(std::filesystem::path file = {});

    // The list file beside the settings file; in memory only when the
    // settings file has no path.
    static RecentGames Beside(const SettingsFile& settings);

    // Newest first, at most MaxRecentGames.
    const std::vector<std::filesystem::path>& files() const { return files_; }

    // Reads the list file again; a missing or unreadable file leaves the
    // list as it was.
    void reload();

    // Puts `file` (made absolute) first, dropping an earlier entry of the
    // same file and the oldest past eight, and writes the list.
    void add(const std::filesystem::path& file);

    // Takes `file` off the list and writes the list.
    void remove(const std::filesystem::path& file);

    // The menu's text for each entry: the file's name, and its folder after
    // it where two entries share a name.
    std::vector<std::string> labels() const;

private:
    void write() const;

    std::filesystem::path file_;
    std::vector<std::filesystem::path> files_;
};

} // namespace wexel
