// A game as text, in the forms recognised by their content: a Wexel game
// file (what "Save game..." writes), a game in GGF, the game format of the
// Othello servers, a transcript of a game from the standard start in the
// usual Othello notation, and a position in the one-line form of 64 squares
// and the side to move. Also what "Copy moves" puts on the clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "game/Text.h"

namespace wexel {

// No game in any of the forms comes near this size; a larger text is not
// read at all.
inline constexpr std::size_t MaxGameTextSize = std::size_t{1} << 20;

// A line that carries something, with its number counted from 1 in the
// text and its blanks at either end removed; `column` is where the text
// starts on the line, counted in bytes from 1.
struct TextLine {
    int number;
    std::string_view text;
    int column = 1;

    // The column of text[offset].
    int columnAt(std::size_t offset) const { return column + static_cast<int>(offset); }
};

// The 64 playing squares in the order of a position's text: rows from the
// top, columns from the left.
inline constexpr int SquareInRowOrder(int i) {
    return SquareOf(i % 8 + 1, i / 8 + 1);
}

// The lines of `text` without blank lines and '#' comment lines; line ends
// may be LF or CRLF, and a byte-order mark at the start is skipped.
std::vector<TextLine> MeaningfulLines(std::string_view text);

// Reads a text in any of the forms: a Wexel game file, a GGF game, a
// transcript or a position. `current` is the game on screen:
// a transcript or a position keeps its level, its Show moves, its setup
// piece and its Invert discs check mark.
ReadResult ReadGameText(std::string_view text, const SavedGame& current);

// The line of play as a transcript when the game began at the standard
// start and had no setup; otherwise the position on the board with the side
// to move.
std::string CopyMovesText(const GameState& g);

// The Wexel game file of a game, with the players, date, place and result
// that came with it when there are any.
std::string WriteGameText(const SavedGame& game);

// A character as a message shows it: printable ones in quotes, others by
// their code.
std::string Shown(char c);

} // namespace wexel
