// WTHOR, the database of tournament games that the French Othello
// federation publishes: a .wtb file of one year's games, with the players'
// names in a .jou file and the tournaments' in a .trn file. Every file
// starts with a 16-byte header (bytes 4..7: the number of games, 8..9: the
// number of names, 10..11: the year, 12: the board's size, 0 or 8 for
// 8 x 8; numbers little-endian); then a .wtb holds 68-byte games (bytes
// 0..1: the tournament, 2..3: black's player, 4..5: white's player, 6:
// black's discs at the end, the empty squares given to the winner, 7: the
// theoretical score, 8..67: the moves, each 10 * column + row, 0 after the
// last), a .jou 20-byte and a .trn 26-byte names, each ending in a zero
// byte, in ISO 8859-1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/SavedGame.h"

namespace wexel {

inline constexpr std::size_t WthorHeaderSize = 16;
inline constexpr std::size_t WthorGameSize = 68;
inline constexpr std::size_t WthorPlayerSize = 20;
inline constexpr std::size_t WthorTournamentSize = 26;
// A year of games is a few hundred kilobytes; nothing near this is a
// database.
inline constexpr std::size_t MaxWthorSize = std::size_t{64} << 20;

struct WthorGame {
    int tournament = 0;
    int blackPlayer = 0;
    int whitePlayer = 0;
    int blackScore = 0;
    std::array<std::uint8_t, 60> moves{};
};

struct WthorBase {
    int year = 0;
    std::vector<WthorGame> games;
};

// The games of a .wtb file's bytes, or why they are no database (`error`,
// a clause). Every count is held to the bytes there are.
struct WthorRead {
    std::optional<WthorBase> base;
    std::string error;
};
WthorRead ReadWthor(std::string_view bytes);

// The names of a .jou (recordSize WthorPlayerSize) or .trn
// (WthorTournamentSize) file, in UTF-8; nothing when the bytes are not such
// a file.
std::optional<std::vector<std::string>> ReadWthorNames(std::string_view bytes,
                                                       std::size_t recordSize);

// What the list of a database's games shows of one, and what its tags keep;
// the names are those of the .jou and .trn files when they are given and
// name the game's numbers.
struct WthorNames {
    const std::vector<std::string>* players = nullptr;
    const std::vector<std::string>* tournaments = nullptr;
};
std::string WthorRow(const WthorBase& base, std::size_t index, const WthorNames& names);

// Opens game `index` of the database as its transcript would open, with
// the players, the year, the tournament and the score as its tags.
ReadResult ReadWthorGame(const WthorBase& base, std::size_t index, const WthorNames& names,
                         const SavedGame& current);

} // namespace wexel
