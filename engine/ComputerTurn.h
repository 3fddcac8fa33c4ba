// The computer's whole turn: the end-of-game tests, the search, playing or
// passing, the human's next situation and the result text.
#pragma once

#include "engine/SearchRules.h"
#include "game/GameState.h"

namespace wexel {

class Window;

// The search part of the computer's turn, the same in the game and in
// wexel-search: PrepareSearch (the search phase of the move number,
// SearchPhaseAt, and the endgame weights from move EndgameFromMove on), then
// FindComputerMove.
void PrepareSearch(GameState& g);
void SearchComputerMove(GameState& g, Window& w);

void ComputerMove(GameState& g, Window& w);

} // namespace wexel
