#include "engine/solver/PositionLine.h"

namespace wexel::solver {

std::optional<SolvePosition> ReadPosition(std::string_view line, std::string& error) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start != std::string_view::npos) line.remove_prefix(start);
    if (start == std::string_view::npos || line.size() < 64) {
        error = "a position needs 64 squares and the side to move";
        return std::nullopt;
    }
    std::uint64_t black = 0;
    std::uint64_t white = 0;
    for (int i = 0; i < 64; ++i) {
        const char c = line[i];
        if (c == 'X' || c == '*') {
            black |= std::uint64_t{1} << i;
        } else if (c == 'O') {
            white |= std::uint64_t{1} << i;
        } else if (c != '-' && c != '.') {
            error = "square " + std::string(1, static_cast<char>('a' + i % 8)) +
                    std::to_string(i / 8 + 1) + " holds something other than X, *, O, - and .";
            return std::nullopt;
        }
    }
    std::size_t i = 64;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == 64 || i == line.size() || (line[i] != 'X' && line[i] != '*' && line[i] != 'O')) {
        error = "the 64 squares must be followed by blanks and the side to move, X or O";
        return std::nullopt;
    }
    const bool blackToMove = line[i] != 'O';
    ++i;
    if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ';') {
        error = "the side to move must be X or O, then a blank, a ';' or the end of the line";
        return std::nullopt;
    }
    return blackToMove ? SolvePosition{black, white} : SolvePosition{white, black};
}

} // namespace wexel::solver
