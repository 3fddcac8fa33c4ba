#include "game/BoardDisplay.h"

#include <string>

#include "game/Rules.h"
#include "seam/Window.h"

namespace wexel {

void DrawBoard(GameState& g, Window& w) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            if (code == Empty) {
                w.paintCell(EmptyCell, CellLeft(x), CellTop(y));
            } else if (code == ComputerCode) {
                w.paintCell(g.ComputerImage, CellLeft(x), CellTop(y));
            } else if (code == HumanCode) {
                w.paintCell(g.HumanImage, CellLeft(x), CellTop(y));
            }
        }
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

} // namespace wexel
