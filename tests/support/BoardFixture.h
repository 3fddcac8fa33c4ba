// Builds positions from a readable picture of the board: eight rows from the
// top, eight characters from the left, '.' empty, 'C' the computer's disc,
// 'H' the human's disc. Blanks between characters are ignored.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "seam/Window.h"

namespace wexel::test {

// A cleared state with the ring in place and every playing square empty.
std::unique_ptr<GameState> EmptyGame();

// A state as the window leaves it after start-up, without the drawing.
std::unique_ptr<GameState> StartGame();

// Sets every playing square from the picture and the counts from the board.
void SetBoard(GameState& g, std::string_view picture);

// The board as a picture in the same form (rows joined by '\n').
std::string BoardPicture(const GameState& g);

int CountCode(const GameState& g, int code);

// The empty squares on which side `code` has a legal move, in square order.
std::vector<int> LegalSquares(GameState& g, int code);

// Plays side `code`'s legal move on square s: the disc, its flips and the
// counts; nothing is drawn or recorded.
void PlaySquare(GameState& g, int code, int s);

// The start position after at most `plies` seeded random moves of both sides,
// the human first (a side without a move passes), stopping after two passes
// in a row or once `maxDiscs` discs stand; MoveNumber counts the discs placed.
std::unique_ptr<GameState> RandomGame(std::mt19937& rng, int plies, int maxDiscs = 64);

// How many move markers the board shows.
int MarkersOnScreen(const Window& w);

} // namespace wexel::test
