// The commands with which the user drives a game, and the turn cycle that
// links the human's move to the computer's reply. Every command carries its
// own guard on the game state, whether or not its control is disabled.
#pragma once

#include "game/GameState.h"

namespace wexel {

class SettingsFile;
class Window;

// A mouse press at client pixel (x, y): a move, or a setup edit.
void mouseclick(GameState& g, Window& w, int x, int y);
void passmove(GameState& g, Window& w);
void chmove(GameState& g, Window& w);
void newgame(GameState& g, Window& w, const SettingsFile& settings);
void hinton(GameState& g, Window& w);
void showmoves(GameState& g, Window& w);
void invert(GameState& g, Window& w);
void about(Window& w);

} // namespace wexel
