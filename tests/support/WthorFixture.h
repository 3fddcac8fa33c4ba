// WTHOR files as the tests write them: a database of games given as
// transcripts, and the players' and tournaments' names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wexel::test {

struct WthorFixtureGame {
    std::string moves; // a transcript without passes, "f5d6c3"
    int tournament = 0;
    int black = 0;
    int white = 0;
    int blackScore = 32;
};

inline void PutWord(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8 & 0xFF);
}

// The 16-byte header: created 2024-01-31, `games` games, `names` names.
inline std::string WthorHeader(std::uint32_t games, unsigned names, unsigned year,
                               unsigned boardSize = 8) {
    std::string out = {char(20), char(24), char(1), char(31)};
    PutWord(out, games & 0xFFFF);
    PutWord(out, games >> 16);
    PutWord(out, names);
    PutWord(out, year);
    out += {char(boardSize), char(0), char(0), char(0)};
    return out;
}

inline std::string WthorRecord(const WthorFixtureGame& g) {
    std::string out;
    PutWord(out, unsigned(g.tournament));
    PutWord(out, unsigned(g.black));
    PutWord(out, unsigned(g.white));
    out += static_cast<char>(g.blackScore);
    out += static_cast<char>(g.blackScore); // the theoretical score
    for (std::size_t i = 0; i < 60; ++i) {
        const std::size_t at = 2 * i;
        out += at + 1 < g.moves.size()
                   ? static_cast<char>((g.moves[at] - 'a' + 1) * 10 + (g.moves[at + 1] - '0'))
                   : char(0);
    }
    return out;
}

inline std::string WthorDatabase(const std::vector<WthorFixtureGame>& games, unsigned year) {
    std::string out = WthorHeader(std::uint32_t(games.size()), 0, year);
    for (const WthorFixtureGame& g : games) out += WthorRecord(g);
    return out;
}

// A .jou (size 20) or .trn (size 26) file of these names, in ISO 8859-1.
inline std::string WthorNamesBytes(const std::vector<std::string>& names, std::size_t size) {
    std::string out = WthorHeader(0, unsigned(names.size()), 0);
    for (const std::string& name : names) {
        std::string record = name.substr(0, size - 1);
        record.resize(size, '\0');
        out += record;
    }
    return out;
}

} // namespace wexel::test
