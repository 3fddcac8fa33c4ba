// The computer's whole turn: the end-of-game tests, the search, playing or
// passing, the human's next situation and the result text.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

inline constexpr const char* ComputerWinsText = "wexel wins ";
inline constexpr const char* HumanWinsText = "you win    ";
inline constexpr const char* DrawText = "it's a draw";

void ComputerMove(GameState& g, Window& w);

} // namespace wexel
