// Placeholder until the settings file lands: nothing is read or written.
#include "engine/SettingsFile.h"

namespace wexel {
std::filesystem::path SettingsFile::DefaultLocation() { return "Rizuze.ini"; }
std::optional<int> SettingsFile::readInteger(std::string_view, std::string_view) const {
    return std::nullopt;
}
bool SettingsFile::writeInteger(std::string_view, std::string_view, int) const { return false; }
} // namespace wexel
