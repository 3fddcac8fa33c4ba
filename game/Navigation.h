// Stepping through the game record: take back, forward, and the jumps to the
// first and the last recorded position. Each shows a recorded position and
// tells whether the human must pass there.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

void takeback(GameState& g, Window& w);
void forward(GameState& g, Window& w);
void startpositionClick(GameState& g, Window& w);
void endpositionClick(GameState& g, Window& w);

} // namespace wexel
