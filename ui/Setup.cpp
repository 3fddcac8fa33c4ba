#include "ui/Setup.h"

#include <string>

#include "engine/ComputerTurn.h"
#include "game/BoardDisplay.h"
#include "game/Record.h"
#include "game/SquareWeights.h"
#include "seam/Window.h"

namespace wexel {

namespace {

constexpr Control SetupControls[5] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

void showCounts(const GameState& g, Window& w) {
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
}

// The code that the chosen piece stands for now. SetupPiece 1 is the piece
// of the white button and 2 that of the black one; while the computer plays
// black the white disc belongs to the human. So a placed disc keeps its
// colour after a redraw and after "white" or "black".
std::int32_t placedCode(const GameState& g) {
    if (g.SetupPiece == Empty || g.ComputerImage == LightDisc) return g.SetupPiece;
    return 3 - g.SetupPiece;
}

// Leaves setup mode with the computer taking the colour `computerImage`,
// and lets it move from the set-up position.
void finishSetup(GameState& g, Window& w, std::int32_t computerImage) {
    if (g.ComputerImage != computerImage) {
        g.ComputerImage = computerImage;
        g.HumanImage = 3 - computerImage;
        // Every disc keeps its colour on screen and changes its owner.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                std::int32_t& code = g.Board[SquareOf(x, y)];
                if (code == ComputerCode || code == HumanCode) code = 3 - code;
            }
        }
        std::swap(g.ComputerDiscs, g.HumanDiscs);
        showCounts(g, w);
    }
    EndSetupMode(g, w);
    ResetSquareWeights(g);
    ApplyEndgameWeights(g);
    // The set-up position follows from no move.
    g.LastMove = 0;
    RecordSetUpPosition(g);
    // A pass of the computer before the edit says nothing about this position.
    g.ComputerPassFlag = 0;
    // Wipes markers of the position before the edit, which the turn would
    // not repaint if the computer then passes or the game ends.
    DrawBoard(g, w);
    ComputerMove(g, w);
}

} // namespace

void EndSetupMode(GameState& g, Window& w) {
    g.SetupModeOn = 0;
    w.setChecked(Control::Setupboard, false);
    for (const Control c : SetupControls) w.setVisible(c, false);
}

void StartSetupMode(GameState& g, Window& w) {
    g.SetupModeOn = 1;
    w.setChecked(Control::Setupboard, true);
    for (const Control c : SetupControls) w.setVisible(c, true);
}

void SetupboardClick(GameState& g, Window& w) {
    if (!w.isChecked(Control::Setupboard)) {
        StartSetupMode(g, w);
    } else {
        EndSetupMode(g, w);
    }
}

void putwhiteClick(GameState& g, Window&) {
    g.SetupPiece = 1;
}
void putblackClick(GameState& g, Window&) {
    g.SetupPiece = 2;
}
void putnothingClick(GameState& g, Window&) {
    g.SetupPiece = 0;
}

void SetupClick(GameState& g, Window& w) {
    const int x = g.ClickColumn;
    const int y = g.ClickRow;
    if (x < 1 || x > 8 || y < 1 || y > 8) return;
    const int s = SquareOf(x, y);
    const std::int32_t old = g.Board[s];
    const std::int32_t p = placedCode(g);
    if (old != p) {
        // Each disc added or removed moves the move number with it; a disc
        // that changes sides leaves it alone.
        if (old == ComputerCode) --g.ComputerDiscs;
        if (old == HumanCode) --g.HumanDiscs;
        if (p == ComputerCode) ++g.ComputerDiscs;
        if (p == HumanCode) ++g.HumanDiscs;
        if (old == Empty) g.MoveNumber = MoveNumberAfter(g.MoveNumber, 1);
        if (p == Empty) g.MoveNumber = MoveNumberAfter(g.MoveNumber, -1);
        g.Board[s] = p;
        // The edited position follows from no recorded entry at or above its
        // move number: those entries leave the line of play. Nor did a move
        // lead to it.
        LeaveLineAbove(g, g.MoveNumber - 1);
        ClearLastMove(g, w);
    }
    int image = p == ComputerCode ? g.ComputerImage : p == HumanCode ? g.HumanImage : EmptyCell;
    // A click that leaves the last move's disc as it was leaves its marker
    // too (an edit has taken LastMove away by now).
    if (s == g.LastMove && w.marksLastMove()) image = MarkedDisc(image);
    w.paintCell(image, CellLeft(x), CellTop(y));
    showCounts(g, w);
}

void whiteClick(GameState& g, Window& w) {
    finishSetup(g, w, LightDisc);
}
void blackClick(GameState& g, Window& w) {
    finishSetup(g, w, DarkDisc);
}

} // namespace wexel
