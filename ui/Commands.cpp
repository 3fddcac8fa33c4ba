#include "ui/Commands.h"

#include <string>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "game/BoardDisplay.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "seam/Window.h"
#include "ui/Setup.h"

namespace wexel {

namespace {

// Writes a centre square and keeps the counts equal to the board: after a
// board setup the centre may hold anything, also nothing.
void setCentreSquare(GameState& g, int square, std::int32_t code) {
    const std::int32_t old = g.Board[square];
    if (old == code) return;
    if (old == ComputerCode) --g.ComputerDiscs;
    if (old == HumanCode) --g.HumanDiscs;
    if (code == ComputerCode) ++g.ComputerDiscs;
    if (code == HumanCode) ++g.HumanDiscs;
    g.Board[square] = code;
}

// Gives the diagonal 44-55 to `diagonal` and 45-54 to the other side.
void setCentre(GameState& g, std::int32_t diagonal) {
    setCentreSquare(g, 55, diagonal);
    setCentreSquare(g, 44, diagonal);
    setCentreSquare(g, 54, 3 - diagonal);
    setCentreSquare(g, 45, 3 - diagonal);
}

} // namespace

void mouseclick(GameState& g, Window& w, int x, int y) {
    // The inverse of the cell layout: the pixel column and row that two
    // cells share belong to the right-hand and the lower cell.
    g.ClickColumn = (x + 43) / 48;
    g.ClickRow = (y + 32) / 48;
    if (g.SetupModeOn == 1) {
        SetupClick(g, w);
        return;
    }
    PlayHumanMove(g, w);
    if (g.HumanMoveDone == 1) ComputerMove(g, w);
}

void passmove(GameState& g, Window& w) {
    if (g.HumanPassFlag != 1) return;
    // PASS also lets the computer take its own turn, in a recorded position
    // where the human has just moved or that board setup handed over; only
    // after the computer's move, or where the human is to move, is it a pass.
    const int n = g.MoveNumber;
    const bool humanPasses = IsPlayingSquare(g.LastMove)
                                 ? g.Board[g.LastMove] == ComputerCode
                                 : !(InLine(g, n) && g.GameRecord[n].LastMove == 0);
    w.played(Side::Human, 0);
    ApplyEndgameWeights(g);
    g.MoveSquare = 0;
    ComputerMove(g, w);
    // When the computer cannot move either the game is over: nobody passed.
    if (humanPasses && g.MoveNumber != n) NotePass(g, n, HumanCode);
}

void chmove(GameState& g, Window& w) {
    if (g.MoveNumber > 0) return;
    setCentre(g, g.Board[55] == ComputerCode ? HumanCode : ComputerCode);
    g.ComputerImage = DarkDisc;
    g.HumanImage = LightDisc;
    DrawBoard(g, w);
    ComputerMove(g, w);
}

void newgame(GameState& g, Window& w, const SettingsFile& settings) {
    EndSetupMode(g, w);
    w.setEnabled(Control::Hint1, false);
    g.HintBlocked = 1;
    w.setEnabled(Control::Hintb, false);
    WriteLevel(g, settings);
    OfferStartOptions(g, w, true);
    ShowResult(g, w, ResultLabel::NewGameBlanks);
    ShowPass(g, w, false);
    SetUpStartPosition(g, w.isChecked(Control::Invertdiscs1));
    DrawBoard(g, w);
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
    MarkLegalMoves(g, w);
}

void hinton(GameState& g, Window& w) {
    if (g.MoveNumber < 2 || g.HintBlocked != 0) return;
    // The stored reply was expected before the human's last move; after a
    // pass of the computer or at the end of the game it may be taken or no
    // longer legal, and then there is nothing to show.
    if (g.HintColumn < 1 || g.HintColumn > 8 || g.HintRow < 1 || g.HintRow > 8) return;
    g.CurrentSquare = SquareOf(g.HintColumn, g.HintRow);
    if (g.Board[g.CurrentSquare] != Empty) return;
    CollectFlipsHuman(g);
    if (g.FlipCount == 1) return;
    w.paintCell(HintMarker, CellLeft(g.HintColumn), CellTop(g.HintRow));
}

void showmoves(GameState& g, Window& w) {
    if (g.ShowMovesOn == 0) {
        g.ShowMovesOn = 1;
        w.setChecked(Control::Showmoves1, true);
        MarkLegalMoves(g, w);
    } else {
        g.ShowMovesOn = 0;
        w.setChecked(Control::Showmoves1, false);
        DrawBoard(g, w);
    }
}

void invert(GameState& g, Window& w) {
    if (g.MoveNumber != 0) return;
    const bool toInverted = g.Board[55] == ComputerCode;
    setCentre(g, toInverted ? HumanCode : ComputerCode);
    w.setChecked(Control::Invertdiscs1, toInverted);
    DrawBoard(g, w);
    MarkLegalMoves(g, w);
}

void about(Window& w) {
    w.showAboutModal();
}

} // namespace wexel
