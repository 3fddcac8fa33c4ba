// The settings file "Rizuze.ini": INI text that keeps the playing level
// under section "Level", key "Number". It is opened for each read or write
// and closed at once; a file or folder that cannot be read or written never
// stops the game: reads give nothing, writes give false, nothing throws.
//
// The INI dialect read here:
// - Lines end in "\n" or "\r\n"; a UTF-8 byte order mark at the start is
//   skipped.
// - "[name]" opens a section; blanks around the line and inside the brackets
//   are ignored, and so is anything after the closing bracket.
// - "key=value" inside a section; blanks around the key and the value are
//   ignored, the value runs to the end of the line.
// - Lines whose first non-blank character is ';' or '#' are comments; lines
//   before the first section and lines of any other form belong to no key.
// - Names match exactly (case counts); the first section of a name and its
//   first line with the key are the ones that count.
//
// Writing keeps every byte of the other lines, so comments, other sections,
// unknown keys and lines this reader cannot make sense of survive.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wexel {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The name of the file, without a folder.
    static constexpr const char* FileName = "Rizuze.ini";

    // A settings file is a few lines long. Only the whole lines of the first
    // MaxParsedSize bytes are read, and a longer file is never rewritten:
    // keeping it would mean copying what was never read on every start and
    // New game, and cutting it would lose what the user put there.
    static constexpr std::size_t MaxParsedSize = std::size_t{1} << 20;

    // $XDG_CONFIG_HOME/wexel/Rizuze.ini when the variable holds an absolute
    // path, else ~/.config/wexel/Rizuze.ini, the home folder taken from HOME
    // when that is absolute, else from the user database. Empty when no home
    // folder can be found: the game then runs without a settings file.
    static std::filesystem::path DefaultLocation();

    const std::filesystem::path& path() const { return file_; }

    // The integer under section, key; nothing when the file, the section or
    // the key is missing or the value is not a decimal 32-bit integer (an
    // optional sign and digits, nothing else).
    std::optional<int> readInteger(std::string_view section, std::string_view key) const noexcept;

    // Writes value under section, key: replaces the key's first line in the
    // section's first occurrence, or adds the key to that section, or
    // appends the section. The file is replaced in one step by a rename, so
    // a reader sees the old or the new file, never a part; a symbolic link
    // keeps pointing at its target, which is replaced. The folder is made
    // when missing. A key whose value already reads as value is left as it
    // is written, and the file untouched. Returns false when the file could
    // not be written (also when it is read-only or longer than
    // MaxParsedSize), and then leaves it as it was.
    bool writeInteger(std::string_view section, std::string_view key, int value) const noexcept;

    // Removes what writes of this file killed in the middle left in its
    // folder, once it is a minute old. For start-up, before the first read.
    void removeStaleTemporaries() const noexcept;

private:
    std::filesystem::path file_;
};

} // namespace wexel
