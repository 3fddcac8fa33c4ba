// The computer's look-ahead written plainly, rule by rule, on the mailbox
// board: the yardstick for the engine's fast search.
#pragma once

#include "game/GameState.h"

namespace wexel {
class Window;
}

namespace wexel::reference {

// Makes exactly the decisions FindComputerMove must make: MoveSquare, the
// chosen flips, HintColumn and HintRow, the progress shown, the weights and
// the board left behind. Its counters are those of the plain rules.
void ReferenceFindComputerMove(GameState& g, Window& w);

} // namespace wexel::reference
