#include "ui/WthorFiles.h"

#include <cctype>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/Wthor.h"
#include "ui/GameFileWindow.h"
#include "ui/GameFiles.h"

namespace fs = std::filesystem;

namespace wexel {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<std::vector<std::string>>
NamesBeside(const fs::path& database, std::string_view extension, std::size_t recordSize) {
    const fs::path file = WthorNamesFile(database, extension);
    if (file.empty()) return std::nullopt;
    std::string why;
    const std::optional<std::string> bytes = ReadFileBytes(file, MaxWthorSize, why);
    if (!bytes) return std::nullopt;
    return ReadWthorNames(*bytes, recordSize);
}

} // namespace

bool IsWthorName(const fs::path& file) {
    return Lower(file.extension().string()) == ".wtb";
}

fs::path WthorNamesFile(const fs::path& database, std::string_view extension) {
    const fs::path folder = database.has_parent_path() ? database.parent_path() : fs::path(".");
    const std::string stem = Lower(database.stem().string());
    const std::string wanted(extension);
    fs::path same;
    fs::path common;
    fs::path only;
    int found = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (Lower(p.extension().string()) != wanted) continue;
        std::error_code status;
        if (!it->is_regular_file(status)) continue;
        ++found;
        only = p;
        const std::string name = Lower(p.stem().string());
        if (name == stem) same = p;
        if (name == "wthor") common = p;
    }
    if (!same.empty()) return same;
    if (!common.empty()) return common;
    return found == 1 ? only : fs::path();
}

bool OpenWthorFile(GameState& g, Window& w, GameFileWindow& f, const fs::path& file) {
    const std::string heading = "Cannot open \"" + file.string() + "\"";
    ReadResult fault;
    const std::optional<std::string> bytes = ReadFileBytes(file, MaxWthorSize, fault.error);
    if (!bytes) {
        Complain(f, "Open game", heading, fault);
        return false;
    }
    const WthorRead read = ReadWthor(*bytes);
    if (!read.base) {
        fault.error = read.error;
        Complain(f, "Open game", heading, fault);
        return false;
    }
    const std::optional<std::vector<std::string>> players =
        NamesBeside(file, ".jou", WthorPlayerSize);
    const std::optional<std::vector<std::string>> tournaments =
        NamesBeside(file, ".trn", WthorTournamentSize);
    WthorNames names;
    names.players = players ? &*players : nullptr;
    names.tournaments = tournaments ? &*tournaments : nullptr;

    std::vector<std::string> rows;
    rows.reserve(read.base->games.size());
    for (std::size_t i = 0; i < read.base->games.size(); ++i) {
        rows.push_back(WthorRow(*read.base, i, names));
    }
    const std::optional<std::size_t> chosen =
        f.chooseFromList("Open game: " + file.filename().string(), rows);
    if (!chosen) return false;
    const ReadResult game = ReadWthorGame(*read.base, *chosen, names, CurrentGame(g, w, f));
    if (!game.game) {
        Complain(f, "Open game", heading, game);
        return false;
    }
    ShowOpenedGame(g, w, *game.game);
    f.tags = game.game->tags;
    return true;
}

} // namespace wexel
