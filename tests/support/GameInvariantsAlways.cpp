// What holds after every action: the board and its counts, the record, the
// controls and the facts the game keeps of them, the picture, the View
// panels and the situation of the turn.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

void GameInvariants::checkAlways() {
    const GameState& g = script_.state();
    lowest_ = std::min(lowest_, g.MoveNumber);
    highest_ = std::max(highest_, g.MoveNumber);

    checkBoardAndCounts();
    checkShownFacts();
    checkMoveNumberBounds();
    checkRecordEntries();
    checkFlags();
    checkControls();
    checkLevelItems();
    if (const std::string& label = script_.window().textOf(Control::lblover); !IsLabelText(label)) {
        fail("lblover reads \"", label, "\"");
    }
    checkPicture();
    checkFullRedraw();
    checkLastMove();
    checkPanel();
}

void GameInvariants::checkBoardAndCounts() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    for (int s = 0; s < BoardSize; ++s) {
        const int code = g.Board[s];
        if (IsPlayingSquare(s) ? code < 0 || code > 2 : code != Border) {
            fail("square ", s, " holds ", code);
        }
    }
    const int computer = Count(g.Board, ComputerCode);
    const int human = Count(g.Board, HumanCode);
    if (g.ComputerDiscs != computer || g.HumanDiscs != human) {
        fail("counts ", g.ComputerDiscs, "/", g.HumanDiscs, ", board ", computer, "/", human);
    }
    if (w.textOf(Control::lblhdisc) != std::to_string(g.ComputerDiscs) ||
        w.textOf(Control::lblpdisc) != std::to_string(g.HumanDiscs)) {
        fail("labels show ", w.textOf(Control::lblhdisc), "/", w.textOf(Control::lblpdisc));
    }
}

// The game keeps what it shows of itself; a writer that set a control
// without its fact (or the other way round) shows here.
void GameInvariants::checkShownFacts() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    if ((g.Shown.StartOptions == 1) != w.enabled(Control::Change_side) ||
        (g.Shown.StartOptions == 1) != w.enabled(Control::Invertdiscs1)) {
        fail("start options offered ", g.Shown.StartOptions, ", the window enables them ",
             w.enabled(Control::Change_side), "/", w.enabled(Control::Invertdiscs1));
    }
    if ((g.Shown.PassShown == 1) != w.visible(Control::btnpass)) {
        fail("PASS shown ", g.Shown.PassShown, ", the window shows it ", w.visible(Control::btnpass));
    }
    if (ResultLabelText(static_cast<ResultLabel>(g.Shown.Result)) != w.textOf(Control::lblover)) {
        fail("result ", g.Shown.Result, ", the label shows \"", w.textOf(Control::lblover), "\"");
    }
}

// MoveNumber runs with the discs on the board: a move adds one to both, a
// setup click adds or removes one of each. Only a setup exit adds a move
// number without a disc, and only a centre write by Switch colors or Invert
// discs (on a centre that setup emptied) adds discs without a move number.
void GameInvariants::checkMoveNumberBounds() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    const int computer = Count(g.Board, ComputerCode);
    const int human = Count(g.Board, HumanCode);
    const int offset = g.MoveNumber - (computer + human - 4);
    if (offset < -4 * course_.centreWrites || offset > course_.setupExits) {
        fail("MoveNumber ", g.MoveNumber, " with ", computer + human, " discs, after ",
             course_.setupExits, " setup exits and ", course_.centreWrites, " centre writes");
    }
    const int lowest = -4 - 4 * course_.centreWrites;
    const int highest = 60 + course_.setupExits;
    if (g.RecordLength < lowest || g.RecordLength > highest) {
        fail("RecordLength ", g.RecordLength, " outside ", lowest, "..", highest);
    }
    if (!course_.plain) return;
    if (offset != 0) fail("MoveNumber ", g.MoveNumber, " with ", computer + human, " discs");
    if (g.MoveNumber < 0 || g.MoveNumber > g.RecordLength || g.RecordLength > 60) {
        fail("MoveNumber ", g.MoveNumber, ", RecordLength ", g.RecordLength);
    }
    for (int n = 1; n <= g.RecordLength; ++n) {
        if (g.RecordInLine[n] == 0) fail("entry ", n, " is missing from the line of play");
    }
    if (w.enabled(Control::Change_side) != (g.MoveNumber == 0)) {
        fail("Switch colors enabled ", w.enabled(Control::Change_side), " at move ", g.MoveNumber);
    }
}

void GameInvariants::checkRecordEntries() {
    const GameState& g = script_.state();
    for (int n = 0; n < RecordSize; ++n) {
        if (g.RecordInLine[n] == 0) continue;
        if (n > g.RecordLength) fail("entry ", n, " in line above RecordLength ", g.RecordLength);
        const RecordEntry& e = g.GameRecord[n];
        for (int s = 0; s < BoardSize; ++s) {
            const int code = e.Board[s];
            if (IsPlayingSquare(s) ? code < 0 || code > 2 : code != Border) {
                fail("entry ", n, ": square ", s, " holds ", code);
                break;
            }
        }
        if (e.ComputerDiscs != Count(e.Board, ComputerCode) ||
            e.HumanDiscs != Count(e.Board, HumanCode)) {
            fail("entry ", n, ": counts ", e.ComputerDiscs, "/", e.HumanDiscs, " do not match");
        }
    }
    // Move number 0 is left out: Switch colors and Invert discs write the
    // centre there without recording, and no navigation can come back to
    // entry 0 once the move number is 0 or more.
    if (g.MoveNumber >= 1 && g.MoveNumber < RecordSize && g.RecordInLine[g.MoveNumber] != 0) {
        const RecordEntry& e = g.GameRecord[g.MoveNumber];
        if (!Same(e.Board, g.Board) || e.ComputerDiscs != g.ComputerDiscs ||
            e.HumanDiscs != g.HumanDiscs || e.ComputerImage != g.ComputerImage) {
            fail("the position differs from its own entry ", g.MoveNumber);
        }
    }
}

void GameInvariants::checkFlags() {
    const GameState& g = script_.state();
    if ((g.ComputerImage != 1 && g.ComputerImage != 2) || g.HumanImage != 3 - g.ComputerImage) {
        fail("images ", g.ComputerImage, "/", g.HumanImage);
    }
    if (g.SetupPiece < 0 || g.SetupPiece > 2) fail("SetupPiece ", g.SetupPiece);
    if ((g.HumanPassFlag | g.ComputerPassFlag | g.HintBlocked | g.SetupModeOn | g.ShowMovesOn) >
            1 ||
        g.HumanPassFlag < 0 || g.ComputerPassFlag < 0 || g.ShowMovesOn < 0) {
        fail("a flag outside 0/1");
    }
    for (int n = 0; n < RecordSize; ++n) {
        if (g.HumanToMove[n] > 1) fail("HumanToMove[", n, "] = ", int(g.HumanToMove[n]));
    }
}

void GameInvariants::checkControls() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    const bool setup = g.SetupModeOn == 1;
    if (w.isChecked(Control::Setupboard) != setup) fail("Setup Board check mark");
    for (const Control c : SetupControls) {
        if (w.visible(c) != setup) fail(NameOf(c), " visible ", w.visible(c), " in setup ", setup);
    }
    if (w.enabled(Control::Hint1) == (g.HintBlocked == 1) ||
        w.enabled(Control::Hintb) == (g.HintBlocked == 1)) {
        fail("hint controls do not follow HintBlocked ", int(g.HintBlocked));
    }
    if (w.enabled(Control::Change_side) != w.enabled(Control::Invertdiscs1)) {
        fail("Switch colors and Invert discs differ in state");
    }
    for (const Control c :
         {Control::New_game, Control::tback, Control::forw, Control::Showmoves1,
          Control::Setupboard, Control::About1, Control::dxButton1, Control::dxButton2,
          Control::dxButton3, Control::dxButton4, Control::Fun11, Control::Fun21,
          Control::Candidatemaster1, Control::Master1, Control::Gmaster1, Control::Wexel1}) {
        if (!w.enabled(c) || !w.visible(c)) fail(NameOf(c), " is disabled or hidden");
    }
    if (!w.visible(Control::Hintb)) fail("the \"?\" button is hidden");
    if (w.isChecked(Control::Showmoves1) != (g.ShowMovesOn == 1)) fail("Show moves check mark");
}

void GameInvariants::checkLevelItems() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    int checkedLevels = 0;
    for (const LevelRow& row : LevelRows) {
        if (!w.isChecked(row.item)) continue;
        ++checkedLevels;
        if (row.number != g.LevelNumber)
            fail("level ", row.number, " checked, ", g.LevelNumber, " set");
    }
    if (checkedLevels != 1) fail(checkedLevels, " level items checked");
    for (int i = 0; i < ScheduleSize; ++i) {
        const int expected = i == 0 && script_.schedules() == Schedules::Shallow
                                 ? ShallowUntil
                                 : script_.levelSchedule()[i];
        if (g.LevelSchedule[i] != expected)
            fail("schedule element ", i, " is ", g.LevelSchedule[i]);
    }
}

// What the board shows now.
void GameInvariants::checkPicture() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    int hints = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            const int shown = w.picture().at(x, y);
            hints += shown == HintMarker ? 1 : 0;
            if (code == ComputerCode || code == HumanCode) {
                checkDiscShown(x, y);
            } else if (shown != EmptyCell && shown != MoveMarker && shown != HintMarker) {
                fail("empty square ", Cell(x, y), " shown as ", shown);
            }
            if (shown == MoveMarker && g.ShowMovesOn == 0) fail("marker with Show moves off");
        }
    }
    if (hints > 1) fail(hints, " hint pluses on the board");
}

void GameInvariants::checkDiscShown(int x, int y) {
    const GameState& g = script_.state();
    const int code = g.Board[SquareOf(x, y)];
    const int shown = script_.window().picture().at(x, y);
    const int expected = discImage(SquareOf(x, y));
    if (shown == expected) return;
    if (IsMarked(shown)) {
        fail("a last-move marker on ", Cell(x, y), ", which is not the last move ",
             Name(g.LastMove), view_.LastMove ? "" : " (Last move is off)");
    } else if (IsMarked(expected)) {
        fail("the last move ", Cell(x, y), " shows no marker");
    } else {
        fail("disc ", code, " on ", Cell(x, y), " shown as ", shown);
    }
}

// What a full redraw shows, on a copy so that the game goes on as it was.
void GameInvariants::checkFullRedraw() {
    const GameState& g = script_.state();
    *scratch_ = g;
    RecordingWindow redraw;
    redraw.setMarksLastMove(view_.LastMove);
    Bupdate(*scratch_, redraw);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            const bool legal = PlainLegal(g.Board, s, HumanCode);
            if (scratch_->LegalMap[x][y] != (legal ? 1 : 0)) fail("LegalMap wrong on ", s);
            const int code = g.Board[s];
            const int expected = code == ComputerCode || code == HumanCode ? discImage(s)
                                 : legal && g.ShowMovesOn == 1             ? MoveMarker
                                                                           : EmptyCell;
            if (redraw.picture().at(x, y) != expected) {
                fail("a redraw shows ", redraw.picture().at(x, y), " on ", Cell(x, y),
                     ", expected ", expected);
            }
        }
    }
}

void GameInvariants::checkLastMove() {
    const GameState& g = script_.state();
    if (script_.window().marksLastMove() != view_.LastMove) fail("the board's Last move option");
    if (g.LastMove != 0 && (!IsPlayingSquare(g.LastMove) || g.Board[g.LastMove] == Empty)) {
        fail("LastMove ", g.LastMove, " is no disc on the board");
    }
    // Each entry of the line was reached by a disc put on a square that was
    // empty in the entry before, or by no move at all.
    for (int n = 0; n < RecordSize; ++n) {
        if (g.RecordInLine[n] == 0) continue;
        const RecordEntry& e = g.GameRecord[n];
        if (e.LastMove == 0) continue;
        if (!IsPlayingSquare(e.LastMove) || e.Board[e.LastMove] == Empty) {
            fail("entry ", n, " names the move ", e.LastMove, ", which is no disc there");
        } else if (n >= 2 && g.RecordInLine[n - 1] != 0 &&
                   g.GameRecord[n - 1].Board[e.LastMove] != Empty) {
            fail("entry ", n, " names the move ", Name(e.LastMove), ", taken already in entry ",
                 n - 1);
        }
    }
    // A pass noted in a position that navigation has left (one above the
    // line, reached in setup mode) stays, like the entries of an abandoned
    // line: the move list shows none of them.
    for (int n = 0; n < RecordSize; ++n) {
        if (g.SidePassed[n] > 2) fail("SidePassed[", n, "] is ", int(g.SidePassed[n]));
    }
}

void GameInvariants::checkPanel() {
    const RecordingFileWindow& w = script_.window();
    const RecordingViewPanel& panel = script_.panel();
    for (const Control item : ViewItems) {
        if (w.isChecked(item) != OptionOf(view_, item)) fail("the check mark of ", NameOf(item));
    }
    if (panel.options != view_) fail("the window's panels are not arranged for the options chosen");

    if (view_.StatusLine) {
        checkStatusLine();
        ++seen_.statusLines;
    }
    if (view_.MoveList) {
        checkMoveList();
        ++seen_.moveLists;
    }
}

// The line says what the situation is: the reading of the checks above, in
// the line's words.
void GameInvariants::checkStatusLine() {
    const GameState& g = script_.state();
    const RecordingViewPanel& panel = script_.panel();
    StatusLine expected;
    expected.ComputerImage = g.ComputerImage;
    expected.HumanImage = g.HumanImage;
    // The level, by its name in the Level menu.
    constexpr const char* LevelNames[] = {"Amateur", "Expert", "Master",
                                          "Grand Master", "Fun1", "Fun2"};
    if (g.LevelNumber >= 4 && g.LevelNumber <= 9) expected.Level = LevelNames[g.LevelNumber - 4];
    std::string alternative;
    expected.Text = expectedStatusText(expected.ShowsSides, alternative);
    StatusLine other = expected;
    other.Text = alternative;
    if (panel.status != expected && (alternative.empty() || panel.status != other)) {
        fail("the status line reads \"", panel.status.Text, "\" at level \"", panel.status.Level,
             "\", expected \"", expected.Text, "\" at \"", expected.Level, "\"");
    }
}

std::string GameInvariants::expectedStatusText(bool& showsSides, std::string& alternative) const {
    const GameState& g = script_.state();
    const bool legal = PlainHasMove(g.Board, HumanCode);
    const int computer = Count(g.Board, ComputerCode);
    const int human = Count(g.Board, HumanCode);
    const bool over = computer + human == 64 || computer == 0 || human == 0 ||
                      (!legal && !PlainHasMove(g.Board, ComputerCode));
    if (g.SetupModeOn == 1) {
        showsSides = false;
        return SetupText;
    }
    if (over) return GameOverText(computer, human);
    if (!legal && (HumanTurn(g) || (IsPlayingSquare(g.LastMove) &&
                                    g.Board[g.LastMove] == ComputerCode))) {
        // The human must pass where it is the human's turn, and after the
        // computer's move; after the human's own move, or a set-up
        // position, the computer is to move, without a move for the human
        // or not.
        const bool pass = script_.window().visible(Control::btnpass);
        // Where nothing has worked the turn out since setup, PASS and the
        // pass flag may disagree.
        if (!course_.settled) alternative = pass ? HumanHasNoMoveText : HumanMustPassText;
        return pass ? HumanMustPassText : HumanHasNoMoveText;
    }
    if (HumanTurn(g)) {
        const bool passed = InRecord(g.MoveNumber) && g.SidePassed[g.MoveNumber] == ComputerCode;
        return passed ? ComputerPassedText : YourMoveText;
    }
    return g.MoveNumber < g.RecordLength ? ComputerToMoveText : ComputerToMoveAtEndText;
}

// The list holds the entries of the line in their order, each named by the
// move that led to it, and after each the pass made there; the entry on the
// board is the one highlighted.
void GameInvariants::checkMoveList() {
    const MoveList expected = expectedMoveList();
    const MoveList& list = script_.panel().moves;
    for (std::size_t i = 0; i < std::max(list.size(), expected.size()); ++i) {
        if (i >= list.size() || i >= expected.size() || !(list[i] == expected[i])) {
            const auto describe = [](const MoveList& l, std::size_t at) {
                if (at >= l.size()) return std::string("nothing");
                const MoveListItem& item = l[at];
                return "\"" + item.Text + "\" (entry " + std::to_string(item.Entry) +
                       ", colour " + std::to_string(item.Image) + (item.Shown ? ", shown" : "") +
                       (item.Reachable ? ", reachable" : "") + ")";
            };
            fail("the move list's item ", i, " is ", describe(list, i), ", expected ",
                 describe(expected, i));
            break;
        }
    }
}

MoveList GameInvariants::expectedMoveList() const {
    const GameState& g = script_.state();
    MoveList expected;
    for (int n = 0; n < RecordSize; ++n) {
        const bool shown = n == g.MoveNumber;
        if (g.RecordInLine[n] != 0) {
            const RecordEntry& e = g.GameRecord[n];
            MoveListItem item;
            item.Entry = n;
            item.Shown = shown;
            item.Reachable = Reachable(g, n);
            item.Text = std::to_string(n) + ". " + (e.LastMove != 0 ? Name(e.LastMove) : "set up");
            if (IsPlayingSquare(e.LastMove)) {
                item.Image = ColourOn(e.Board, e.ComputerImage, e.HumanImage, e.LastMove);
            }
            expected.push_back(item);
        }
        if (g.SidePassed[n] != 0) {
            const bool recorded = g.RecordInLine[n] != 0 && !shown;
            const RecordEntry& e = g.GameRecord[n];
            const int computerImage = recorded ? e.ComputerImage : g.ComputerImage;
            const int humanImage = recorded ? e.HumanImage : g.HumanImage;
            MoveListItem pass;
            pass.Text = "pass";
            pass.Image = g.SidePassed[n] == ComputerCode ? computerImage : humanImage;
            expected.push_back(pass);
        }
    }
    return expected;
}

void GameInvariants::checkSituation() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    if (g.SetupModeOn == 1 || !course_.settled) return;
    const bool legal = PlainHasMove(g.Board, HumanCode);
    const bool computerLegal = PlainHasMove(g.Board, ComputerCode);
    const bool pass = w.visible(Control::btnpass);
    const bool over = !legal && !computerLegal && IsResult(w.textOf(Control::lblover));
    // A finished game keeps the PASS button as it was; one shown before a
    // setup edit and a last move by the human stays on, and does nothing.
    if (pass && g.HumanPassFlag != 1 && !over) fail("PASS visible with HumanPassFlag 0");
    if (g.HumanPassFlag == 1 && legal) fail("HumanPassFlag 1 although the human has a move");
    for (int x = 1; x <= 8 && !staleMarkers_; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (w.picture().at(x, y) == MoveMarker &&
                !PlainLegal(g.Board, SquareOf(x, y), HumanCode)) {
                fail("a marker on ", Cell(x, y), ", where the human cannot move");
            }
        }
    }
    const bool humanTurn = HumanTurn(g);
    const bool humanToMove = humanTurn && legal;
    const bool mustPass = !legal && pass && g.HumanPassFlag == 1;
    const bool computerToMoveShown = course_.navigated && !humanTurn && legal && !pass;
    const bool finishedShown = course_.navigated && !legal && !computerLegal && !pass;
    if (!humanToMove && !mustPass && !over && !computerToMoveShown && !finishedShown) {
        fail("no allowed situation: MoveNumber ", g.MoveNumber, ", HumanToMove ",
             int(TurnMarkAt(g, g.MoveNumber)), ", human ", legal ? "can" : "cannot",
             " move, computer ", computerLegal ? "can" : "cannot", " move, PASS ",
             pass ? "visible" : "hidden", ", lblover \"", w.textOf(Control::lblover), "\"",
             course_.navigated ? ", after navigation" : "");
    }
}

} // namespace wexel::test
