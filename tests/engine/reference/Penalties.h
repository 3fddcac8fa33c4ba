// The two penalties by which the computer judges a position after a
// simulated move, in their plain form over the board: the yardstick that
// the plain search uses and the fast search's own penalty is held to. Its
// numbers are written out here on purpose, so that it stays independent of
// the names the fast search reads them by.
#pragma once

#include "game/GameState.h"
#include "game/SquareWeights.h"

namespace wexel {

// Penalty := how much the position after a move of the computer (resp. the
// human) standing on Board favours the other side. The late corner term reads
// the search's schedule move number (Search.ScheduleMoveNumber), which the
// search sets when it starts.
void PenaltyAfterComputerMove(GameState& g);
void PenaltyAfterHumanMove(GameState& g);

// The penalty for side `Mover` (1 computer, 2 human), written for reading:
// the plain rule that faster forms of the evaluation must agree with.
template <int Mover> void PenaltyAfterMove(GameState& g);

} // namespace wexel
