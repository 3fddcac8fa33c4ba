// Drawing the board: every change of the position repaints all 64 cells
// from Board; markers are painted over single cells.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

// Paints all 64 cells from Board in the sides' colours and shows the counts.
void DrawBoard(GameState& g, Window& w);

// Recomputes LegalMap for the human and, with Show moves on, paints the
// move marker on every legal square. It never clears a marker.
void MarkLegalMoves(GameState& g, Window& w);

// The repaint request: DrawBoard, then MarkLegalMoves.
void Bupdate(GameState& g, Window& w);

} // namespace wexel
