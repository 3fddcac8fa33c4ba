// The navigation buttons and the clicks on the move list.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

// Judges one step back, the jump to the first position, one step ahead and, as the remaining case,
// the jump to the last. A command that moved is passed on to checkShown; one that did not must
// have left everything alone.
void GameInvariants::checkNavigation(Control c) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const bool back = c == Control::tback || c == Control::dxButton2;
    const bool first = c == Control::dxButton1;
    const bool ahead = c == Control::forw || c == Control::dxButton3;
    const bool clears = back || first;
    // Both ways back need move number 3 or more, so from 2 neither leads anywhere. The ways
    // forward need an entry number below RecordLength.
    const bool allowed = clears ? b.MoveNumber >= 3 : b.MoveNumber < b.RecordLength;
    const int n = g.MoveNumber;
    if (n == b.MoveNumber) {
        // In a game without setup every entry up to RecordLength is there
        // to be shown.
        if (allowed && course_.plain) fail(NameOf(c), " did nothing at MoveNumber ", b.MoveNumber);
        expectSame(0);
        expectNothingPainted();
        return;
    }
    if (!allowed) {
        fail(NameOf(c), " moved from ", b.MoveNumber, " (RecordLength ", b.RecordLength, ")");
    }
    // From move number 7 of 10 the targets are 6, 1, 8 and 10. They are required exactly only in a
    // plain game; otherwise the line may have gaps.
    const int target = back    ? b.MoveNumber - 1
                       : first ? 1
                       : ahead ? b.MoveNumber + 1
                               : b.RecordLength;
    if (course_.plain && n != target) fail(NameOf(c), " went to ", n, " instead of ", target);
    // Without an exact target, the direction and range must still fit: from 7, a step back may end
    // on 2 to 6 and the jump to the first on 1 to 6.
    if (clears ? (n >= b.MoveNumber || n < (back ? 2 : 1))
               : (n <= b.MoveNumber || n > b.RecordLength)) {
        fail(NameOf(c), " went from ", b.MoveNumber, " to ", n);
    }
    checkShown(n, clears, NameOf(c));
}

void GameInvariants::checkListClick(const Action& a) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    // For a click on the move list, x carries the number of the entry, not a pixel.
    const int n = a.x;
    // The list offers only the entries that navigation can reach; the
    // controller still guards itself.
    if (!Reachable(b, n)) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    if (g.MoveNumber != n) {
        fail("the click on entry ", n, " of the move list showed ", g.MoveNumber);
        return;
    }
    checkShown(n, n < b.MoveNumber, "the move list click");
    ++seen_.listClicks;
}

// Compares the position shown with entry n of the record, for the buttons and the move list alike.
// Callers pass the direction, since going back and going forward treat the result and the hint
// differently.
void GameInvariants::checkShown(int n, bool back, std::string_view what) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    if (!InRecord(n) || g.RecordInLine[n] == 0) {
        fail(what, " showed entry ", n, ", which is not in the line of play");
    } else {
        const RecordEntry& e = g.GameRecord[n];
        if (!Same(e.SquareWeights, g.SquareWeights))
            fail("the weights of entry ", n, " not restored");
        if (g.LastMove != e.LastMove) {
            fail(what, ": LastMove ", Name(g.LastMove), ", but entry ", n, " was reached by ",
                 Name(e.LastMove));
        }
    }
    // The record, its length, its line and the turn marks are not among the fields allowed to
    // change, so moving about keeps the later entries for going forward again.
    expectSame(FBoard | FWeights | FCounts | FMove | FPassFlags | FHintBlocked | FImages |
                   FLastMove,
               {Control::btnpass, Control::lblhdisc, Control::lblpdisc, Control::lblover,
                Control::Hint1, Control::Hintb});
    const bool legal = PlainHasMove(g.Board, HumanCode);
    if (g.HumanPassFlag != (legal ? 0 : 1))
        fail("HumanPassFlag ", g.HumanPassFlag, " after ", what);
    // PASS shows where the human has no move, unless neither side has one:
    // a finished game has nothing to pass.
    const bool finished = !legal && !PlainHasMove(g.Board, ComputerCode);
    if (w.visible(Control::btnpass) != (!legal && !finished)) {
        fail("PASS visible is not 'no legal move in a game that goes on'");
    }
    // Going back clears the result and blocks the hint; going forward must leave both as they
    // were.
    if (back) {
        if (w.textOf(Control::lblover) != "            ") fail(what, " did not clear the result");
        if (g.HintBlocked != 1) fail(what, " did not block the hint");
    } else {
        if (w.textOf(Control::lblover) != windowBefore_.text[static_cast<int>(Control::lblover)]) {
            fail(what, " changed the result text");
        }
        if (g.HintBlocked != b.HintBlocked) fail(what, " changed the hint state");
    }
    expectRedrawn(g.ShowMovesOn != 0 && TurnMarkAt(g, n) == 1);
    course_.settled = true;
    course_.navigated = true;
}

} // namespace wexel::test
