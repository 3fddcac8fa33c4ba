// A position in the one-line form that other Othello programs read and
// write: 64 characters for the squares a1, b1, ..., h1, a2, ..., h8 (row by
// row from the top; 'X' or '*' black, 'O' white, '-' or '.' empty), then
// blanks and the side to move ('X' or '*' black, 'O' white), optionally
// followed by ';'.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/GameText.h"
#include "game/ImportedGame.h"
#include "game/SavedGame.h"

namespace wexel {

// The colour a square's character stands for ('X', 'x' or '*' black, 'O' or
// 'o' white, '-' or '.' empty), or -1 for none.
int SquareColour(char c);

// Whether a text whose first character is c is to be read as a position.
bool StartsPosition(char c);

// Opens the position as a game of one record entry, at the move number that
// a game reaching it without setup would have (the discs less four, at
// least 0).
ReadResult ReadPosition(const std::vector<TextLine>& lines, const SavedGame& current);

// The side to move in the position on the board: the human's unless the
// board shows a recorded position in which the computer is to move.
Colour SideToMove(const GameState& g);

// The position on the board with the side to move: the human's side unless
// the board shows a recorded position in which the computer is to move.
std::string PositionOf(const GameState& g);

} // namespace wexel
