// Games in GGF, the game format of the Othello servers and of other Othello
// programs: "(;GM[Othello]PB[..]PW[..]TY[8]BO[8 <64 squares> <side>]B[f5]
// W[d6/0.5/3.1]...;)". The squares of BO go row by row from the top,
// '*' black, 'O' white, '-' empty, then the side to move ('*' or 'O'); a
// move is B[..] or W[..] with the square, "PA" for a pass, and an
// evaluation and a time after '/' that are passed over. PB, PW, DT, PC and
// RE become the game's tags; other properties are passed over.
#pragma once

#include <string>
#include <string_view>

#include "game/GameState.h"
#include "game/SavedGame.h"

namespace wexel {

// Whether a text whose first meaningful line is this is to be read as GGF.
bool StartsGgf(std::string_view firstLine);

// Reads the first game of the text; when it holds more, the notice says how
// many.
ReadResult ReadGgf(std::string_view text, const SavedGame& current);

// The game as GGF: the longest tail of its line of play that legal moves
// and passes join, ending at the end of the record, from its first position
// as BO (the standard start when the line begins with its first move), with
// the game's tags; when the board shows no position of the line, that board
// alone.
std::string GgfOf(const SavedGame& game);

} // namespace wexel
