#include "game/Navigation.h"

#include <algorithm>
#include <string>

#include "game/BoardDisplay.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "seam/Window.h"

namespace wexel {

namespace {

// Navigation only ever shows entries of the current line of play. In a game
// without board setup that is every entry from 1 to RecordLength, and each
// command below lands exactly where its move number says; entries that a
// setup skipped or left behind are stepped over.

int highestInLine(const GameState& g, int from, int downTo) {
    for (int n = std::min(from, RecordSize - 1); n >= downTo; --n) {
        if (InLine(g, n)) return n;
    }
    return -1;
}

void blockHint(GameState& g, Window& w) {
    ShowResult(g, w, ResultLabel::TakeBackBlanks);
    g.HintBlocked = 1;
    w.setEnabled(Control::Hint1, false);
    w.setEnabled(Control::Hintb, false);
}

// Neither side can move, the board is full or one side has no disc.
bool finished(const GameState& g) {
    return g.ComputerDiscs + g.HumanDiscs == 64 || g.ComputerDiscs == 0 || g.HumanDiscs == 0 ||
           (!HasLegalMove(g, HumanCode) && !HasLegalMove(g, ComputerCode));
}

void show(GameState& g, Window& w, int n) {
    g.MoveNumber = n;
    RestoreEntry(g, n);
    // A pass of the computer belongs to the position it was made in; in the
    // shown position only a new turn may find the computer without a move.
    g.ComputerPassFlag = 0;
    DrawBoard(g, w);
    if (g.ShowMovesOn != 0 && HumanToMoveAt(g, g.MoveNumber) == 1) MarkLegalMoves(g, w);
    UpdateHumanPassFlag(g);
    // PASS shows where the human has no move, unless the game is over there.
    ShowPass(g, w, g.HumanPassFlag == 1 && !finished(g));
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
}

} // namespace

void takeback(GameState& g, Window& w) {
    if (g.MoveNumber < 3) return;
    // Take back never goes below entry 2.
    const int n = highestInLine(g, g.MoveNumber - 1, 2);
    if (n < 0) return;
    blockHint(g, w);
    show(g, w, n);
}

void forward(GameState& g, Window& w) {
    if (g.MoveNumber >= g.RecordLength) return;
    const int n = LowestInLine(g, g.MoveNumber + 1, g.RecordLength);
    if (n < 0) return;
    show(g, w, n);
}

void startpositionClick(GameState& g, Window& w) {
    if (g.MoveNumber < 3) return;
    const int n = LowestInLine(g, 1, g.MoveNumber - 1);
    if (n < 0) return;
    blockHint(g, w);
    show(g, w, n);
}

void endpositionClick(GameState& g, Window& w) {
    if (g.MoveNumber >= g.RecordLength) return;
    const int n = highestInLine(g, g.RecordLength, g.MoveNumber + 1);
    if (n < 0) return;
    show(g, w, n);
}

} // namespace wexel
