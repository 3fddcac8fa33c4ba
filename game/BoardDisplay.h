// Drawing the board: every change of the position repaints all 64 cells
// from Board; markers are painted over single cells.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

// Paints all 64 cells from Board in the sides' colours and shows the counts.
// When the window marks the last move, the disc on LastMove carries the
// marker.
void DrawBoard(GameState& g, Window& w);

// Recomputes LegalMap for the human and, with Show moves on, paints the
// move marker on every legal square. It never clears a marker.
void MarkLegalMoves(GameState& g, Window& w);

// The repaint request: DrawBoard, then MarkLegalMoves.
void Bupdate(GameState& g, Window& w);

// The position on the board was reached by no move (a pass, a setup edit):
// LastMove := 0, and a marked disc is painted plain at once.
void ClearLastMove(GameState& g, Window& w);

// Paints the cell of LastMove as DrawBoard would paint it now: for the
// marker to come or go when the window starts or stops marking.
void PaintLastMove(GameState& g, Window& w);

} // namespace wexel
