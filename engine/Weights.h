// Positional weights of the squares and the two penalties by which the
// computer judges a position after a simulated move.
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

// From move 40 on: corners 10, every other playing square 0.
void ApplyEndgameWeights(GameState& g);

// Penalty := how much the position after a move of the computer (resp. the
// human) standing on Board favours the other side.
void PenaltyAfterComputerMove(GameState& g);
void PenaltyAfterHumanMove(GameState& g);

// The penalty for side `Mover` (1 computer, 2 human), written for reading:
// the plain rule that faster forms of the evaluation must agree with.
template <int Mover> void PenaltyAfterMove(GameState& g);

} // namespace wexel
