// Board setup mode: while it is on, a click on a square puts the chosen
// piece there (or empties it) with no test of legality; "white" or "black"
// then hands the position to the computer in that colour.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

void SetupboardClick(GameState& g, Window& w);
void putwhiteClick(GameState& g, Window& w);
void putblackClick(GameState& g, Window& w);
void putnothingClick(GameState& g, Window& w);
// A board click while setup mode is on; ClickColumn, ClickRow are set.
void SetupClick(GameState& g, Window& w);
void whiteClick(GameState& g, Window& w);
void blackClick(GameState& g, Window& w);

// Enters setup mode: the controls appear and the menu item is checked.
void StartSetupMode(GameState& g, Window& w);
// Leaves setup mode: the controls disappear and the check mark goes.
void EndSetupMode(GameState& g, Window& w);

} // namespace wexel
