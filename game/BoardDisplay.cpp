#include "game/BoardDisplay.h"

#include <string>

#include "game/Rules.h"
#include "seam/Window.h"

namespace wexel {

namespace {

// The image cell DrawBoard paints on square s; EmptyCell - 1 for a code
// that paints nothing (playing squares never hold one).
int ImageOn(const GameState& g, const Window& w, int s) {
    const int code = g.Board[s];
    int image = code == Empty          ? EmptyCell
                : code == ComputerCode ? g.ComputerImage
                : code == HumanCode    ? g.HumanImage
                                       : EmptyCell - 1;
    const bool disc = image == LightDisc || image == DarkDisc;
    if (disc && s == g.LastMove && w.marksLastMove()) {
        image = MarkedDisc(image);
    }
    return image;
}

void PaintSquare(const GameState& g, Window& w, int s) {
    const int image = ImageOn(g, w, s);
    if (image >= EmptyCell) w.paintCell(image, CellLeft(s / 10), CellTop(s % 10));
}

} // namespace

void DrawBoard(GameState& g, Window& w) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) PaintSquare(g, w, SquareOf(x, y));
    }
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
}

void MarkLegalMoves(GameState& g, Window& w) {
    ComputeLegalMap(g);
    if (g.ShowMovesOn != 1) return;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (g.LegalMap[x][y] == 1) w.paintCell(MoveMarker, CellLeft(x), CellTop(y));
        }
    }
}

void Bupdate(GameState& g, Window& w) {
    DrawBoard(g, w);
    MarkLegalMoves(g, w);
}

void ClearLastMove(GameState& g, Window& w) {
    const int square = g.LastMove;
    g.LastMove = 0;
    if (w.marksLastMove() && IsPlayingSquare(square)) PaintSquare(g, w, square);
}

void PaintLastMove(GameState& g, Window& w) {
    if (IsPlayingSquare(g.LastMove)) PaintSquare(g, w, g.LastMove);
}

} // namespace wexel
