// The human's click on the board and the computer's turn that follows.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

// Works out the human's move by the plain rules from the state before the click, then hands the
// resulting board to checkTurn, which judges the computer's reply.
void GameInvariants::checkHumanClick(const Action& a) {
    const GameState& b = *before_;
    // Cells are 48 pixels wide: x from 5 to 52 gives column 1, and 53 gives 2. The last pixel,
    // 389, gives 432 / 48 = 9, so the range test below is needed before the square may be used.
    const int column = (a.x + 43) / 48;
    const int row = (a.y + 32) / 48;
    const bool inside = column >= 1 && column <= 8 && row >= 1 && row <= 8;
    const int s = SquareOf(column, row);
    int flips[64];
    const int n = inside ? PlainFlips(b.Board, s, HumanCode, flips) : 0;
    if (!HumanTurn(b) || n == 0) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    std::int32_t p[BoardSize];
    std::memcpy(p, b.Board, sizeof p);
    p[s] = HumanCode;
    for (int i = 0; i < n; ++i) p[flips[i]] = HumanCode;
    const int moved = MoveRecordedAt(b.MoveNumber, Count(p, ComputerCode) + Count(p, HumanCode));
    // A move number that the record placed higher than the next one counts
    // as move numbers without a disc, as a setup exit's.
    course_.setupExits += std::max(moved - (b.MoveNumber + 1), 0);
    if (InRecord(moved)) {
        // By now the computer may have answered, so the human's move is looked for in its record
        // entry and not on the current board.
        const GameState& g = script_.state();
        const RecordEntry& e = g.GameRecord[moved];
        if (!Same(e.Board, p)) fail("entry ", moved, " does not hold the human's move on ", s);
        if (e.ComputerDiscs != Count(p, ComputerCode) || e.HumanDiscs != Count(p, HumanCode)) {
            fail("entry ", moved, " holds counts ", e.ComputerDiscs, "/", e.HumanDiscs);
        }
        if (e.ComputerImage != b.ComputerImage) fail("entry ", moved, " changed the colours");
        if (e.LastMove != s)
            fail("entry ", moved, " names ", Name(e.LastMove), " for the move on ", Name(s));
    }
    // The human has just moved, so the human's pass counts as 0, while the computer's flag carries
    // over from before the click.
    checkTurn(p, 0, b.ComputerPassFlag, moved, s);
    course_.settled = true;
    course_.navigated = false;
}

void GameInvariants::expectResult() {
    const GameState& g = script_.state();
    if (script_.window().visible(Control::btnpass)) fail("PASS visible once the game is over");
    if (script_.resultWrites() == 0) {
        fail("the game is over but no result was written");
        return;
    }
    const std::string& text = script_.window().textOf(Control::lblover);
    if (text != ResultText(g.ComputerDiscs, g.HumanDiscs)) {
        fail("result \"", text, "\" for ", g.ComputerDiscs, " to ", g.HumanDiscs);
    }
}

// Here p is the board the computer finds, moveNumber its place in the record and lastMove the move
// that led to it. From these alone the turn must end the game, play one move or pass.
void GameInvariants::checkTurn(const std::int32_t* p, int humanPass, int computerPass,
                               int moveNumber, int lastMove) {
    turnRan_ = true;
    checkTurnStart(moveNumber);
    const int computer = Count(p, ComputerCode);
    const int human = Count(p, HumanCode);
    // The game is over before the computer moves if both sides have passed, the board is full or
    // one side has no discs. The board, move number and last move must then stay.
    if ((humanPass == 1 && computerPass == 1) || computer + human == 64 || computer == 0 ||
        human == 0) {
        expectBoardKept(p, moveNumber);
        expectResult();
        expectLastMoveKept(lastMove);
        return;
    }
    if (PlainHasMove(p, ComputerCode)) {
        // A move that ends the game leaves the markers as they were.
        if (!checkComputerMove(p, moveNumber)) return;
    } else if (PlainHasMove(p, HumanCode)) {
        checkComputerPass(p, moveNumber);
    } else {
        // Neither side can move although the two pass flags are not both set: this ends the game
        // just as above.
        expectBoardKept(p, moveNumber);
        expectResult();
        expectLastMoveKept(lastMove);
    }
    checkMarkersAfterTurn();
}

// What every turn of the computer does to the start options and the
// progress bar.
void GameInvariants::checkTurnStart(int moveNumber) {
    const RecordingWindow& w = script_.window();
    if ((moveNumber == 0 || moveNumber == 1) &&
        (w.enabled(Control::Change_side) || w.enabled(Control::Invertdiscs1))) {
        fail("the computer's turn at move ", moveNumber, " left Switch colors or Invert enabled");
    }
    const auto& progress = w.progress;
    if (!progress.empty() && progress.back() != 0)
        fail("the progress bar was left at ", progress.back());
    // Positions count in steps of 5 up to 320, so 315 is accepted and 7 or 325 is not. One report
    // is enough for a turn, hence the break.
    for (const int position : progress) {
        if (position < 0 || position % 5 != 0 || position > 5 * 64) {
            fail("progress position ", position);
            break;
        }
    }
}

void GameInvariants::expectBoardKept(const std::int32_t* p, int moveNumber) {
    const GameState& g = script_.state();
    if (!SameBoard(g.Board, p)) {
        fail("the board changed although the computer did not move");
    }
    if (g.MoveNumber != moveNumber) {
        fail("MoveNumber ", g.MoveNumber, " instead of ", moveNumber, " without a move");
    }
}

// The game over leaves the last move as it was.
void GameInvariants::expectLastMoveKept(int lastMove) {
    const GameState& g = script_.state();
    if (g.LastMove != lastMove) {
        fail("LastMove ", Name(g.LastMove), " after the game ended, not ", Name(lastMove));
    }
}

// Checks the computer's move and what it leaves for the human. The result is false if the move
// ended the game, which tells checkTurn to skip the markers.
bool GameInvariants::checkComputerMove(const std::int32_t* p, int moveNumber) {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    // MoveRecordedAt wants the discs after the move, and p is the board before it, so the disc
    // about to be placed is added.
    const int at = MoveRecordedAt(moveNumber, Count(p, ComputerCode) + Count(p, HumanCode) + 1);
    course_.setupExits += std::max(at - (moveNumber + 1), 0);
    if (!InRecord(at)) fail("the computer's move lies outside the record, at ", at);
    // A move by the computer becomes the end of the record, so the length must equal the new move
    // number even if later entries existed before.
    if (g.MoveNumber != at || g.RecordLength != at) {
        fail("after the computer's move MoveNumber ", g.MoveNumber, ", RecordLength ",
             g.RecordLength, ", expected ", at);
    }
    checkComputerPlacedOne(p, at);
    if (InRecord(moveNumber) && g.HumanToMove[moveNumber] != 0) {
        fail("HumanToMove[", moveNumber, "] is not 0 where the computer moved");
    }
    if (InRecord(at)) {
        if (g.RecordInLine[at] == 0 || !Same(g.GameRecord[at].Board, g.Board)) {
            fail("the computer's move is not recorded as entry ", at);
        }
    }
    const int c = g.ComputerDiscs;
    const int h = g.HumanDiscs;
    if (c + h == 64 || c == 0 || h == 0) {
        expectResult();
        return false;
    }
    if (script_.resultWrites() != 0) fail("a result was written while the game goes on");
    const bool legal = PlainHasMove(g.Board, HumanCode);
    if (TurnMarkAt(g, g.MoveNumber) != (legal ? 1 : 0)) {
        fail("HumanToMove[", g.MoveNumber, "] is ", int(TurnMarkAt(g, g.MoveNumber)),
             " where the human ", legal ? "has a move" : "must pass");
    }
    if (w.visible(Control::btnpass) == legal) fail("PASS visible is not 'the human must pass'");
    if (g.HintBlocked != 0) fail("the hint is blocked after the computer's move");
    return true;
}

// The board is p with one legal move of the computer played, recorded as
// entry `at`.
void GameInvariants::checkComputerPlacedOne(const std::int32_t* p, int at) {
    const GameState& g = script_.state();
    int placed = 0;
    int square = 0;
    for (int s = 0; s < BoardSize; ++s) {
        // The computer is free to choose its move, so the square is found by comparing the boards:
        // it is the one that was empty in p and is filled now. Any other number than one leaves no
        // single move to check.
        if (p[s] == Empty && g.Board[s] != Empty) {
            ++placed;
            square = s;
        }
    }
    if (placed != 1 || g.Board[square] != ComputerCode) {
        fail("the computer placed ", placed, " discs");
        return;
    }
    std::int32_t expected[BoardSize];
    std::memcpy(expected, p, sizeof expected);
    int flips[64];
    const int n = PlainFlips(p, square, ComputerCode, flips);
    // After this report the check goes on: with no flips the expected board is p with just the new
    // disc.
    if (n == 0) fail("the computer played ", square, ", which flips nothing");
    expected[square] = ComputerCode;
    for (int i = 0; i < n; ++i) expected[flips[i]] = ComputerCode;
    if (!Same(g.Board, expected)) fail("the computer's move on ", square, " flipped wrongly");
    if (g.LastMove != square) {
        fail("LastMove ", Name(g.LastMove), " after the computer's move on ", Name(square));
    }
    if (InRecord(at) && g.GameRecord[at].LastMove != square) {
        fail("entry ", at, " names ", Name(g.GameRecord[at].LastMove),
             " for the computer's move on ", Name(square));
    }
    if (InRecord(at) && g.SidePassed[at] != 0) {
        fail("a pass in the position after the computer's move");
    }
    const int x = square / 10;
    const int y = square % 10;
    // An unmarked disc is no failure here; the counter only notes that a marked move of the
    // computer was seen.
    if (view_.LastMove && IsMarked(script_.window().picture().at(x, y))) {
        ++seen_.markedComputerMoves;
    }
}

// A pass adds no entry. The move number stays, the turn mark at that number goes to the human, and
// LastMove becomes 0, unlike at the end of a game, where it is kept.
void GameInvariants::checkComputerPass(const std::int32_t* p, int moveNumber) {
    const GameState& g = script_.state();
    expectBoardKept(p, moveNumber);
    if (TurnMarkAt(g, moveNumber) != 1 || g.ComputerPassFlag != 1) {
        fail("the computer passed, but HumanToMove is ", int(TurnMarkAt(g, moveNumber)),
             " and ComputerPassFlag ", g.ComputerPassFlag);
    }
    if (script_.window().visible(Control::btnpass)) fail("PASS visible after the computer passed");
    if (script_.resultWrites() != 0) fail("a result was written when the computer passed");
    if (g.LastMove != 0) fail("LastMove ", Name(g.LastMove), " after the computer passed");
    if (InRecord(moveNumber) && g.SidePassed[moveNumber] != ComputerCode) {
        fail("the computer's pass in position ", moveNumber, " is not in SidePassed");
    }
}

void GameInvariants::checkMarkersAfterTurn() {
    const GameState& g = script_.state();
    if (g.ShowMovesOn != 1) return;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // Only missing markers are reported, for squares where the human may move; a marker on
            // another square is not noticed here.
            if (PlainLegal(g.Board, SquareOf(x, y), HumanCode) &&
                script_.window().picture().at(x, y) != MoveMarker) {
                fail("no marker on the legal square ", Cell(x, y), " after the turn");
            }
        }
    }
}

} // namespace wexel::test
