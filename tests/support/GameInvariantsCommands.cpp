// The commands of the menus and buttons: New game, Switch colors, Setup
// Board and its pieces and exits, PASS, Show moves, Invert discs, the hint,
// the levels and the View items.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

// Each press is checked against the state and window taken before it, and which rule applies
// depends only on the control. Controls that share a rule pass along what differs: the control
// itself, a disc colour or a flag. A control without a case counts as a failure, so a new command
// needs its own case here before a run may press it.
void GameInvariants::checkPress(const Action& a) {
    const Control c = a.control;
    switch (c) {
    case Control::New_game:
        checkNewGame();
        return;
    case Control::Change_side:
        checkSwitchColors();
        return;
    case Control::tback:
    case Control::dxButton2:
    case Control::forw:
    case Control::dxButton3:
    case Control::dxButton1:
    case Control::dxButton4:
        checkNavigation(c);
        return;
    case Control::Showmoves1:
        checkShowMoves();
        return;
    case Control::Invertdiscs1:
        checkInvert();
        return;
    case Control::Hint1:
    case Control::Hintb:
        checkHint(false);
        return;
    // About goes through the hint check because the same hint rules hold after it; the flag only
    // raises the expected number of about boxes by one.
    case Control::About1:
        checkHint(true);
        return;
    case Control::Setupboard:
        checkSetupBoard();
        return;
    case Control::putwhite:
    case Control::putblack:
    case Control::putnothing:
        checkPieceButton(c);
        return;
    case Control::white:
        checkSetupExit(LightDisc);
        return;
    case Control::black:
        checkSetupExit(DarkDisc);
        return;
    case Control::btnpass:
        checkPass();
        return;
    case Control::LastMove1:
    case Control::StatusLine1:
    case Control::MoveList1:
    case Control::Coordinates1:
    case Control::MoveValues1:
    case Control::GameChart1:
        checkView(c);
        return;
    case Control::Copymoves1:
        checkCopy();
        return;
    case Control::Pastegame1:
        checkPaste();
        return;
    case Control::Savegame1:
        checkSave(a);
        return;
    case Control::Opengame1:
        checkOpen(a);
        return;
    case Control::Fun11:
    case Control::Fun21:
    case Control::Candidatemaster1:
    case Control::Master1:
    case Control::Gmaster1:
    case Control::Wexel1:
        checkLevel(c);
        return;
    default:
        fail("pressed ", NameOf(c), ", which is no command");
        return;
    }
}

// Once MoveNumber is above 0 the press must leave state and picture alone. Before that, the
// expected board is the old one with its centre swapped, and checkTurn judges what follows from
// there with the pass flags, move number and last move unchanged.
void GameInvariants::checkSwitchColors() {
    const GameState& b = *before_;
    if (b.MoveNumber > 0) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    // SwapCentre works in place, so it gets a copy; before_ has to stay as it was for the
    // comparisons that follow.
    std::int32_t p[BoardSize];
    std::memcpy(p, b.Board, sizeof p);
    SwapCentre(p);
    checkTurn(p, b.HumanPassFlag, b.ComputerPassFlag, b.MoveNumber, b.LastMove);
    const GameState& g = script_.state();
    if (g.ComputerImage != DarkDisc || g.HumanImage != LightDisc) {
        fail("after Switch colors the computer does not play black");
    }
    ++course_.centreWrites;
    course_.settled = true;
    course_.navigated = false;
}

// The button toggles, so only a change of SetupModeOn is required, in either direction. The mask
// FSetup also lets SetupPiece change, which is why the piece is compared separately.
void GameInvariants::checkSetupBoard() {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    if (g.SetupModeOn == b.SetupModeOn) fail("Setup Board did not switch setup mode");
    expectSame(FSetup, {Control::Setupboard, Control::putwhite, Control::putblack,
                        Control::putnothing, Control::white, Control::black});
    if (g.SetupPiece != b.SetupPiece) fail("Setup Board changed the piece");
    expectNothingPainted();
    // Entering setup ends the plain course until New game resets it. Leaving by this same button
    // works out no turn, so the position is no longer settled; the exits checked by checkSetupExit
    // do run checkTurn and settle it again.
    if (g.SetupModeOn == 1) {
        course_.plain = false;
    } else {
        course_.settled = false;
    }
}

// The buttons select 1 for white, 2 for black and 0 for an empty square. SetupModeOn gets its own
// comparison because FSetup would let it change together with the piece.
void GameInvariants::checkPieceButton(Control c) {
    const int piece = c == Control::putwhite ? 1 : c == Control::putblack ? 2 : 0;
    if (script_.state().SetupPiece != piece) fail("the piece is not ", piece);
    if (script_.state().SetupModeOn != before_->SetupModeOn) fail("a piece button changed the mode");
    expectSame(FSetup);
    expectNothingPainted();
}

// PASS counts only while HumanPassFlag is 1; otherwise nothing may change. When it counts,
// checkTurn starts from the unchanged board, and the rest of the method looks at SidePassed, split
// by whether MoveNumber moved on.
void GameInvariants::checkPass() {
    const GameState& b = *before_;
    if (b.HumanPassFlag != 1) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    checkTurn(b.Board, 1, b.ComputerPassFlag, b.MoveNumber, b.LastMove);
    if (const GameState& g = script_.state(); g.MoveNumber != b.MoveNumber) {
        // PASS after the computer's move is the human's pass; elsewhere
        // (after the human's own move, or on a set-up position) it only
        // lets the computer take its turn.
        const int n = b.MoveNumber;
        const int passed = InRecord(n) ? g.SidePassed[n] : 0;
        // IsPlayingSquare has to come first: LastMove can be 0, which names no playing square and
        // must not be used to look up a disc. The human is to move when the disc on the last
        // move's square is the computer's.
        const bool humansTurn = IsPlayingSquare(b.LastMove) && b.Board[b.LastMove] == ComputerCode;
        // In every case the entry may hold only 0 or HumanCode. The next check is stricter and
        // demands HumanCode, but only when it really was the human's turn.
        if (passed != 0 && passed != HumanCode) fail("SidePassed[", n, "] is ", passed, " after PASS");
        if (humansTurn && InRecord(n) && passed != HumanCode) {
            fail("the human's pass in position ", n, " is not in SidePassed");
        }
    } else {
        // The computer passed (which checkTurn holds to SidePassed), or the
        // game is over: no other pass changes.
        for (int n = 0; n < RecordSize; ++n) {
            // Only the entry of the current position may differ, and only if no result was
            // written. Once a result has been written, even that entry must be as before.
            if (g.SidePassed[n] != b.SidePassed[n] &&
                (n != b.MoveNumber || script_.resultWrites() > 0)) {
                fail("PASS without a move changed SidePassed[", n, "]");
            }
        }
    }
    course_.settled = true;
    course_.navigated = false;
}

// The expected board differs from the old one on a single square. Everything else, such as the
// move number, the picture and the record, is judged by whether that square's code changed, so a
// click that puts the same disc again must leave LastMove and SidePassed alone.
void GameInvariants::checkSetupClick(const Action& a) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    // Cells are 48 pixels wide and high. Column 1 takes x from 5 to 52: (5 + 43) / 48 and (52 +
    // 43) / 48 both give 1, while x = 4 gives 0 and is off the board. Row 1 takes y from 16 to 63
    // in the same way.
    const int column = (a.x + 43) / 48;
    const int row = (a.y + 32) / 48;
    if (column < 1 || column > 8 || row < 1 || row > 8) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    const int s = SquareOf(column, row);
    const int old = b.Board[s];
    // The pieces are colours: 1 the white disc, 2 the black one. A placed
    // disc belongs to the side that shows that colour.
    const int piece = b.SetupPiece;
    // The colour becomes a side through ComputerImage. With piece 2, the code is ComputerCode if
    // the computer shows image 2, and HumanCode if it shows image 1.
    const int code = piece == 0 ? Empty : piece == b.ComputerImage ? ComputerCode : HumanCode;
    std::int32_t expected[BoardSize];
    std::memcpy(expected, b.Board, sizeof expected);
    expected[s] = code;
    if (!Same(g.Board, expected)) fail("the setup click on ", s, " did not put code ", code);
    // MoveNumber follows the number of discs. Filling an empty square gives 1 - 0 = 1, clearing a
    // disc gives 0 - 1 = -1, and replacing one disc by another gives 0.
    const int step = (old == Empty && code != Empty) - (old != Empty && code == Empty);
    if (g.MoveNumber != b.MoveNumber + step) {
        fail("MoveNumber ", b.MoveNumber, " -> ", g.MoveNumber, " for a setup click ", old, " -> ",
             code);
    }
    expectSame(FBoard | FCounts | FMove | FLine | FLastMove | FPasses,
               {Control::lblhdisc, Control::lblpdisc});
    // An edit takes the marker of the last move away, wherever it was.
    expectPictureSame(s, code != old ? b.LastMove : 0);
    const int shown = script_.window().picture().at(column, row);
    // The marked disc can be expected only after a click that changed nothing on the last move's
    // square, since a real edit must reset LastMove to 0.
    const int expectedImage = view_.LastMove && s == g.LastMove ? MarkedDisc(piece) : piece;
    if (shown != expectedImage) {
        fail("the setup click on ", s, " shows ", shown, " instead of ", expectedImage);
    }
    if (code != old) {
        staleMarkers_ = true;
        if (g.LastMove != 0) fail("LastMove ", Name(g.LastMove), " after a setup edit");
        // Positions from the current one onward no longer follow from the edited board, so none
        // may stay in line or keep a pass. Clearing a disc at MoveNumber 0 gives -1, and the lower
        // bound of 0 keeps the index inside the arrays.
        for (int n = std::max(g.MoveNumber, 0); n < RecordSize; ++n) {
            if (g.RecordInLine[n] != 0) fail("entry ", n, " still in line after a setup edit");
            if (g.SidePassed[n] != 0) fail("a pass in position ", n, " kept after a setup edit");
        }
    } else {
        if (g.LastMove != b.LastMove) fail("a setup click that changed nothing changed LastMove");
        if (!Same(g.SidePassed, b.SidePassed))
            fail("a setup click that changed nothing changed SidePassed");
    }
}

// Nearly the whole state is compared with fixed start values. What must survive is the Invert
// discs check mark, the setup piece and the level number, which also has to be in the settings.
void GameInvariants::checkNewGame() {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    // The check mark is read from the window as it was before the press, because it decides which
    // start position is right. Unchecked, the computer has 44 and 55 and the human 45 and 54;
    // checked, the two sides change places.
    const bool inverted = windowBefore_.checked[static_cast<int>(Control::Invertdiscs1)];
    std::int32_t start[BoardSize];
    for (int s = 0; s < BoardSize; ++s) start[s] = IsPlayingSquare(s) ? Empty : Border;
    start[44] = start[55] = inverted ? HumanCode : ComputerCode;
    start[45] = start[54] = inverted ? ComputerCode : HumanCode;
    if (!Same(g.Board, start)) fail("New game did not set up the start position");
    if (g.ComputerDiscs != 2 || g.HumanDiscs != 2 || g.MoveNumber != 0 || g.RecordLength != 0) {
        fail("New game left counts ", g.ComputerDiscs, "/", g.HumanDiscs, ", MoveNumber ",
             g.MoveNumber, ", RecordLength ", g.RecordLength);
    }
    if (g.HumanPassFlag != 0 || g.ComputerPassFlag != 0 || g.HintBlocked != 1 ||
        g.SetupModeOn != 0 || g.ComputerImage != LightDisc || g.HumanImage != DarkDisc) {
        fail("New game left a flag or the colours of the old game");
    }
    for (int n = 0; n < RecordSize; ++n) {
        if (g.RecordInLine[n] != 0) fail("entry ", n, " of the old game is still in line");
        if (g.SidePassed[n] != 0) fail("a pass of the old game in position ", n);
    }
    if (g.LastMove != 0) fail("LastMove ", Name(g.LastMove), " after New game");
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && g.SquareWeights[s] != OpeningWeight(s)) {
            fail("New game left weight ", g.SquareWeights[s], " on ", s);
        }
    }
    expectSame(FBoard | FWeights | FCounts | FMove | FLength | FLine | FPassFlags | FHintBlocked |
                   FSetup | FImages | FLastMove | FPasses,
               {Control::Setupboard, Control::putwhite, Control::putblack, Control::putnothing,
                Control::white, Control::black, Control::Hint1, Control::Hintb,
                Control::Invertdiscs1, Control::Change_side, Control::lblover, Control::btnpass,
                Control::lblhdisc, Control::lblpdisc});
    // FSetup is in the mask above because setup mode must be switched off, so a changed piece
    // would pass unnoticed without this line.
    if (g.SetupPiece != b.SetupPiece) fail("New game changed the setup piece");
    if (w.isChecked(Control::Invertdiscs1) != inverted) fail("New game changed Invert discs");
    if (!w.enabled(Control::Invertdiscs1) || !w.enabled(Control::Change_side)) {
        fail("New game did not enable Switch colors and Invert discs");
    }
    if (w.textOf(Control::lblover) != "           ") fail("New game did not wipe the result");
    if (w.visible(Control::btnpass)) fail("New game left PASS visible");
    expectRedrawn(true);
    const SettingsFile& settings = script_.settings();
    // Without a settings path there is nothing to read back. With one, a missing entry comes back
    // as an empty optional, which never equals the level number and so fails.
    if (!settings.path().empty() &&
        settings.readInteger("Level", "Number") != std::optional<int>(g.LevelNumber)) {
        fail("New game did not store level ", g.LevelNumber);
    }
    // The reset has to come before invertedStart is set, or it would wipe the value again.
    course_ = Course{};
    course_.invertedStart = inverted;
}

// Switching on may only add markers to the picture, so each cell is compared with either the
// marker or its old content. Switching off is held to a full redraw instead.
void GameInvariants::checkShowMoves() {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const bool on = b.ShowMovesOn == 0;
    if (g.ShowMovesOn != (on ? 1 : 0)) fail("Show moves did not toggle");
    if (script_.window().isChecked(Control::Showmoves1) != on) fail("Show moves check mark");
    expectSame(FShowMoves, {Control::Showmoves1});
    if (!on) {
        expectRedrawn(false);
        return;
    }
    const wexel::BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // Legality is worked out for the human alone, whatever the state says about the turn.
            const int expected = PlainLegal(g.Board, SquareOf(x, y), HumanCode)
                                     ? MoveMarker
                                     : windowBefore_.picture.at(x, y);
            if (now.at(x, y) != expected) {
                fail("Show moves on: cell ", Cell(x, y), " shows ", now.at(x, y));
            }
        }
    }
}

// Any MoveNumber other than 0 blocks this command, including the negative ones that setup edits
// can produce, whereas checkSwitchColors blocks only those above 0. The mask allows just the board
// and the counts to change, so pass flags and LastMove must stay.
void GameInvariants::checkInvert() {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    if (b.MoveNumber != 0) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    std::int32_t expected[BoardSize];
    std::memcpy(expected, b.Board, sizeof expected);
    SwapCentre(expected);
    if (!Same(g.Board, expected)) fail("Invert discs did not swap the centre");
    // The mark is worked out from the board before the swap. If the computer held 55, the human
    // holds it afterwards, which is the arrangement checkNewGame expects for a checked Invert
    // discs.
    const bool checked = b.Board[55] == ComputerCode;
    if (script_.window().isChecked(Control::Invertdiscs1) != checked) {
        fail("the check mark of Invert discs is not ", checked);
    }
    expectSame(FBoard | FCounts, {Control::Invertdiscs1, Control::lblhdisc, Control::lblpdisc});
    expectRedrawn(true);
    ++course_.centreWrites;
    if (course_.plain)
        course_.invertedStart = ColourOn(g.Board, g.ComputerImage, g.HumanImage, 44) == Black;
    // On a set-up position the turn is not worked out again: the centre
    // may now give the human moves, or take them all.
    if (!IsStartBoard(b.Board)) course_.settled = false;
}

// No state may change, whether or not a hint appears. If one is due, its cell is the only one
// allowed to look different; otherwise the whole picture must be as before.
void GameInvariants::checkHint(bool about) {
    const GameState& b = *before_;
    expectSame(0);
    if (script_.window().aboutShown != windowBefore_.aboutShown + (about ? 1 : 0)) {
        fail("the about box was shown ", script_.window().aboutShown - windowBefore_.aboutShown,
             " times");
    }
    const int x = b.HintColumn;
    const int y = b.HintRow;
    const bool onBoard = x >= 1 && x <= 8 && y >= 1 && y <= 8;
    // The stored reply is shown only where the human can still play it.
    const bool shows = b.MoveNumber >= 2 && b.HintBlocked == 0 && onBoard &&
                       PlainLegal(b.Board, SquareOf(x, y), HumanCode);
    if (shows) {
        expectPictureSame(SquareOf(x, y));
        if (script_.window().picture().at(x, y) != HintMarker) {
            fail("the hint on ", Cell(x, y), " was not drawn");
        }
    } else {
        expectPictureSame();
    }
}

// The expected position p is built first, then compared with the record entry it should be stored
// in, and finally given to checkTurn as the start of the computer's or human's turn.
void GameInvariants::checkSetupExit(int computerImage) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    std::int32_t p[BoardSize];
    std::memcpy(p, b.Board, sizeof p);
    if (b.ComputerImage != computerImage) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                // Discs keep their colour on the board while the sides change colours, so every
                // disc changes owner. 3 - code turns 1 into 2 and 2 into 1; empty squares are left
                // out because they would turn into something else.
                std::int32_t& code = p[SquareOf(x, y)];
                if (code == ComputerCode || code == HumanCode) code = 3 - code;
            }
        }
    }
    if (g.ComputerImage != computerImage || g.HumanImage != 3 - computerImage) {
        fail("the computer does not play colour ", computerImage);
    }
    // The entry number depends on the disc count as well as on MoveNumber, so it can differ from
    // b.MoveNumber. The checks below and checkTurn must use n.
    const int n = SetUpRecordedAt(b.MoveNumber, Count(p, ComputerCode) + Count(p, HumanCode));
    if (!InRecord(n)) fail("the set-up position lies outside the record, at ", n);
    if (InRecord(n)) {
        const RecordEntry& e = g.GameRecord[n];
        if (g.RecordInLine[n] == 0) fail("the set-up position, entry ", n, ", is not in line");
        if (!Same(e.Board, p)) fail("entry ", n, " does not hold the set-up position");
        if (e.ComputerDiscs != Count(p, ComputerCode) || e.HumanDiscs != Count(p, HumanCode)) {
            fail("entry ", n, " holds counts ", e.ComputerDiscs, "/", e.HumanDiscs);
        }
        for (int s = 11; s <= 88; ++s) {
            if (!IsPlayingSquare(s)) continue;
            // The choice of weights goes by MoveNumber before the exit, not by n: at 39 the
            // opening weights are expected, at 40 the endgame ones.
            const int weight = b.MoveNumber >= 40 ? EndgameWeight(s) : OpeningWeight(s);
            if (e.SquareWeights[s] != weight) {
                fail("entry ", n, " holds weight ", e.SquareWeights[s], " on ", s);
                break;
            }
        }
        if (e.LastMove != 0)
            fail("the set-up position, entry ", n, ", names the move ", Name(e.LastMove));
    }
    // Leaving setup clears the computer's pass flag: a pass before the edit
    // says nothing about the new position. No move led to it.
    checkTurn(p, b.HumanPassFlag, 0, n, 0);
    // Only a forward jump of the position number is added; if n is equal or lower, the sum stays
    // as it is.
    course_.setupExits += std::max(n - b.MoveNumber, 0);
    course_.settled = true;
    course_.navigated = false;
}

void GameInvariants::checkLevel(Control item) {
    const GameState& g = script_.state();
    for (const LevelRow& row : LevelRows) {
        if (row.item != item) continue;
        // The comparison starts from the schedule before the press because a row marked onlyFirst
        // replaces entry 0 alone, and the other entries must then keep what the previous level
        // left there.
        std::array<int, ScheduleSize> expected = scheduleBefore_;
        for (int i = 0; i < (row.onlyFirst ? 1 : ScheduleSize); ++i) expected[i] = row.schedule[i];
        if (script_.levelSchedule() != expected) fail("level ", row.number, ": wrong schedule");
        if (g.LevelNumber != row.number) fail("LevelNumber ", g.LevelNumber, " for ", row.number);
    }
    expectSame(FLevel, {Control::Fun11, Control::Fun21, Control::Candidatemaster1, Control::Master1,
                        Control::Gmaster1, Control::Wexel1});
    expectNothingPainted();
}

void GameInvariants::checkView(Control item) {
    const GameState& g = script_.state();
    // view_ is the checker's own record of the options, changed here through a reference. It must
    // flip on each press, since checkSetupClick relies on it to decide whether a marked disc is
    // due.
    bool& option = OptionOf(view_, item);
    option = !option;
    if (script_.window().isChecked(item) != option) fail("the check mark of ", NameOf(item));
    // A View item shows the game otherwise; the game stays as it was.
    expectSame(0, {item});
    if (item == Control::LastMove1) {
        expectPictureSame(g.LastMove);
        // Comparing pictures would miss a cell repainted with the same content, so the list of
        // paints is checked too.
        for (const RecordingWindow::Paint& p : script_.window().painted) {
            if (SquareOf(p.column, p.row) != g.LastMove) {
                fail("Last move painted ", Cell(p.column, p.row), ", which is not the last move");
            }
        }
    } else {
        expectNothingPainted();
    }
}

} // namespace wexel::test
