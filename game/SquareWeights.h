// Positional weights of the squares: the opening grid and its rewrite for
// the endgame. The weights belong to the position (every record entry keeps
// them), so they live beside the board; the penalties that read them are the
// computer player's.
#pragma once

#include "game/GameState.h"

namespace wexel {

// Corners, and the two edge neighbours of each corner, in corner order.
inline constexpr int Corners[4] = {11, 18, 81, 88};
inline constexpr int CornerEdgeNeighbours[4][2] = {{12, 21}, {17, 28}, {82, 71}, {87, 78}};
inline constexpr int CornerDiagonals[4] = {22, 27, 72, 77};

// The opening grid: corners 30, their edge neighbours -1, their diagonal
// neighbours -10, every other playing square 0.
void ResetSquareWeights(GameState& g);

// The move from which the endgame's rules hold: its weights, and the
// search's endgame phase; from the move after it the search also takes its
// candidates in its endgame order.
inline constexpr int EndgameFromMove = 40;

// From move EndgameFromMove on: corners 10, every other playing square 0.
void ApplyEndgameWeights(GameState& g);

} // namespace wexel
