// The settings file "Rizuze.ini": INI text that keeps the playing level
// under section "Level", key "Number". It is opened for each read or write
// and closed at once; a file or folder that cannot be read or written never
// stops the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wexel {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    // $XDG_CONFIG_HOME/wexel/Rizuze.ini when the variable holds an absolute
    // path, else ~/.config/wexel/Rizuze.ini.
    static std::filesystem::path DefaultLocation();

    const std::filesystem::path& path() const { return file_; }

    // The integer under section, key; nothing when the file, the section or
    // the key is missing or the value is not a decimal 32-bit integer.
    std::optional<int> readInteger(std::string_view section, std::string_view key) const;

    // Writes value under section, key, keeping every other line of the file.
    // Returns false when the file could not be written.
    bool writeInteger(std::string_view section, std::string_view key, int value) const;

private:
    std::filesystem::path file_;
};

} // namespace wexel
