// Reads the board off a picture of the main window's client area, by
// comparing each of the 64 cells, device pixel by device pixel, with the
// game's own cell pictures as the window paints them at the picture's
// device pixel ratio.
#pragma once

#include <QImage>
#include <QPoint>

#include <string>

#include "game/GameState.h"
#include "seam/Window.h"

namespace wexel::test {

// The board as text, one group of eight per row from the top, the columns
// from the left: '.' empty, 'o' light disc, 'x' dark disc, '*' move marker,
// '+' hint marker, 'O' and 'X' the light and the dark disc marked as the last
// move, '?' anything else. Rows are separated by '/'.
using BoardText = std::string;

// What the 64 cells of `client`, a picture of the 396 x 460 client area at
// any device pixel ratio, show.
BoardText ShownBoard(const QImage& client);
// The image cells the game has painted, in the same notation.
BoardText PaintedBoard(const Window& window);
// What the game state calls for: discs in the sides' colours and, with Show
// moves on, the markers of the human's legal moves.
BoardText BoardOf(const GameState& g);

char At(const BoardText& board, int column, int row);
int Discs(const BoardText& board);

// In a picture at ratio 2, the 2 x 2 blocks of device pixels over the disc
// of the cell whose top left device pixel is `corner` that are not one
// colour: none where a picture of ratio 1 was merely enlarged.
int DetailedDiscBlocks(const QImage& picture, QPoint corner = {});

// The centre of board cell (column, row) in client pixels.
QPoint CellCentre(int column, int row);

} // namespace wexel::test
