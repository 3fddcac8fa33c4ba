// The checker's frame: the snapshots before an action, the dispatch after
// it, the expectations the families share and the summary of a failure.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

// Keeps a reference to the script, which must therefore outlive the checker. Both extremes start
// at the current move number, so checkAlways() can only widen the range from there.
GameInvariants::GameInvariants(CommandScript& script)
    : script_(script), before_(std::make_unique<GameState>()),
      scratch_(std::make_unique<GameState>()) {
    lowest_ = highest_ = script.state().MoveNumber;
    // The options are what the game found in their file at start-up.
    view_ = ReadViewOptions(ViewOptionsFileBeside(script.settings()));
}

GameInvariants::~GameInvariants() = default;

// The counters are added one by one, so a counter added to Seen needs its own line here, or its
// total over several sequences stays short.
GameInvariants::Seen& GameInvariants::Seen::operator+=(const Seen& other) {
    markedComputerMoves += other.markedComputerMoves;
    statusLines += other.statusLines;
    moveLists += other.moveLists;
    listClicks += other.listClicks;
    pastesChanged += other.pastesChanged;
    pastesRefused += other.pastesRefused;
    opened += other.opened;
    keyboardMoves += other.keyboardMoves;
    keyboardEdits += other.keyboardEdits;
    return *this;
}

// Copies each control's properties into arrays indexed by the control's number. Of the messages
// and dialogs only the counts are kept; the later checks compare these counts with the window's.
GameInvariants::WindowShot GameInvariants::Shoot(const RecordingFileWindow& w) {
    WindowShot s;
    for (int i = 0; i < ControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        s.visible[i] = w.visible(c);
        s.enabled[i] = w.enabled(c);
        s.checked[i] = w.isChecked(c);
        s.text[i] = w.textOf(c);
    }
    s.picture = w.picture();
    s.aboutShown = w.aboutShown;
    s.messages = w.messages.size();
    s.dialogsShown = w.dialogsShown;
    return s;
}

// Clears the logs before taking the shot, so that the message count in the shot is taken from the
// same logs that checkSideEffects() reads after the action. It has to run before each action,
// since the checks of after() compare against these copies.
void GameInvariants::before(const Action&) {
    script_.forgetLogs();
    *before_ = script_.state();
    windowBefore_ = Shoot(script_.window());
    scheduleBefore_ = script_.levelSchedule();
}

// Runs only the checks that compare nothing with the snapshots, so it needs no earlier call of
// before().
std::vector<std::string> GameInvariants::check() {
    failures_.clear();
    turnRan_ = false;
    checkAlways();
    checkSituation();
    // Moving the list out leaves the member in an unspecified state; the clear() at the start of
    // check() and after() makes it usable again.
    return std::move(failures_);
}

// The order matters. checkAction() goes first because it brings the expected cursor and the
// turnRan_ and opened_ flags up to date for the checks that follow. checkSideEffects() must come
// before checkSituation(), as it may drop staleMarkers_, which holds back the test for markers on
// illegal squares.
std::vector<std::string> GameInvariants::after(const Action& a) {
    failures_.clear();
    turnRan_ = false;
    opened_ = false;
    checkAction(a);
    checkCursor();
    checkSideEffects(a);
    checkAlways();
    checkSituation();
    return std::move(failures_);
}

// What the action itself did, by its kind.
void GameInvariants::checkAction(const Action& a) {
    switch (a.kind) {
    case Action::Nothing:
        expectSame(0);
        expectNothingPainted();
        break;
    case Action::Repaint:
        expectSame(0);
        expectRedrawn(true);
        break;
    case Action::Activate:
        checkHint(false);
        break;
    case Action::Mouse:
        // A press on the board takes the keyboard cursor away, and a name
        // half typed.
        if (OnBoard(a.x, a.y)) {
            cursorShown_ = false;
            typedColumn_ = 0;
        }
        // The mode is read from the snapshot, because the press has to be judged by the mode it
        // met and not by the one it left.
        if (before_->SetupModeOn == 1) {
            checkSetupClick(a);
        } else {
            checkHumanClick(a);
        }
        break;
    case Action::Press:
        checkPress(a);
        break;
    case Action::ShowEntry:
        checkListClick(a);
        break;
    case Action::Key:
        checkKey(a);
        break;
    case Action::Type:
        checkTyped(a);
        break;
    }
}

// Compares the game's cursor with the checker's own copy, which the checks of the actions move
// along. An action that moves or hides the cursor must update that copy too, or the failure shows
// up here.
void GameInvariants::checkCursor() {
    const BoardKeys& keys = script_.keys();
    // Hidden, the cursor keeps its square for the next arrow key.
    if (keys.cursorShown() != cursorShown_ || keys.cursorColumn() != cursorColumn_ ||
        keys.cursorRow() != cursorRow_) {
        fail("the keyboard cursor is ", keys.cursorShown() ? "shown" : "hidden", " on ",
             Cell(keys.cursorColumn(), keys.cursorRow()), ", expected ",
             cursorShown_ ? "shown" : "hidden", " on ", Cell(cursorColumn_, cursorRow_));
    }
}

// What no action may do but the few that exist for it: message boxes, file
// dialogs, the search's progress and the result; and the full redraw that
// wipes stale markers.
void GameInvariants::checkSideEffects(const Action& a) {
    const RecordingFileWindow& w = script_.window();
    const bool fileCommand = a.kind == Action::Press &&
                             (a.control == Control::Opengame1 || a.control == Control::Savegame1 ||
                              a.control == Control::Pastegame1);
    if (!fileCommand && w.messages.size() != windowBefore_.messages) {
        fail("a message box: ", w.messages.back());
    }
    // Open and Save must show exactly one dialog, Paste and everything else none: with 3 shown
    // before, a Save has to leave 4 and a Paste 3.
    if (w.dialogsShown !=
        windowBefore_.dialogsShown + (fileCommand && a.control != Control::Pastegame1 ? 1 : 0)) {
        fail(w.dialogsShown - windowBefore_.dialogsShown, " file dialogs shown");
    }
    // While the search holds the thread the status line says so.
    bool thinking = false;
    // Searches the logged status lines and not just the current one, since a later line may have
    // replaced the search's text by the time the action is over.
    for (const StatusLine& line : script_.panel().statuses) thinking |= line.Text == ThinkingText;
    if (view_.StatusLine && thinking != !w.progress.empty()) {
        fail("the status line ", thinking ? "said" : "did not say", " \"", ThinkingText, "\" ",
             w.progress.empty() ? "without a search" : "during the search");
    }
    // A full redraw wipes every marker that setup edits left behind.
    bool redrawn[9][9] = {};
    // Counts different cells, not paints: 64 paints with one cell painted twice cover only 63
    // cells and do not pass for a full redraw.
    int cells = 0;
    for (const RecordingWindow::Paint& p : script_.window().painted) {
        if (!redrawn[p.column][p.row]) ++cells;
        redrawn[p.column][p.row] = true;
    }
    if (cells == 64) staleMarkers_ = false;
    if (!turnRan_ && !script_.window().progress.empty()) {
        fail("the progress bar moved although the computer had no turn");
    }
    if (!turnRan_ && !opened_ && script_.resultWrites() != 0) {
        fail("a result was written although the computer had no turn");
    }
}

// With 0 and no controls nothing may change. A control in the list is exempt in all four
// properties at once. The picture is not compared here; expectPictureSame() and
// expectNothingPainted() do that.
void GameInvariants::expectSame(unsigned allowed, std::initializer_list<Control> controls) {
    const std::string fields = ChangedFields(*before_, script_.state(), allowed);
    if (!fields.empty()) fail("changed: ", fields);
    const WindowShot now = Shoot(script_.window());
    for (int i = 0; i < ControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        bool mayChange = false;
        for (const Control allowedControl : controls) mayChange |= allowedControl == c;
        if (mayChange) continue;
        if (now.visible[i] != windowBefore_.visible[i]) fail("visibility of ", NameOf(c));
        if (now.enabled[i] != windowBefore_.enabled[i]) fail("enabled state of ", NameOf(c));
        if (now.checked[i] != windowBefore_.checked[i]) fail("check mark of ", NameOf(c));
        if (now.text[i] != windowBefore_.text[i]) {
            fail("text of control ", i, ": \"", windowBefore_.text[i], "\" -> \"", now.text[i],
                 "\"");
        }
    }
}

// The default 0 stands for no square, so a call without arguments compares all 64 cells.
void GameInvariants::expectPictureSame(int exceptSquare, int alsoExcept) {
    const wexel::BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (SquareOf(x, y) == exceptSquare || SquareOf(x, y) == alsoExcept) continue;
            if (now.at(x, y) != windowBefore_.picture.at(x, y)) {
                fail("cell ", Cell(x, y), " changed from ", windowBefore_.picture.at(x, y), " to ",
                     now.at(x, y));
            }
        }
    }
}

// Reads the paint log instead of the picture, and so also catches a cell that was painted again
// with the image it already had.
void GameInvariants::expectNothingPainted() {
    if (!script_.window().painted.empty()) {
        fail(script_.window().painted.size(), " cells painted by an action that does nothing");
    }
}

// Expects a disc on s: any code but the computer's gives the human's image, even an empty
// square's. A LastMove of 0 matches no cell of the board, so no disc is marked then.
int GameInvariants::discImage(int s) const {
    const GameState& g = script_.state();
    const int image = g.Board[s] == ComputerCode ? g.ComputerImage : g.HumanImage;
    return view_.LastMove && s == g.LastMove ? MarkedDisc(image) : image;
}

// Works out each cell from the board itself, without the game's LegalMap. Markers are expected
// wherever the human could legally play, whoever is to move. With markers false they count as
// wrong even when Show moves is on, and a hint plus still standing fails in either case.
void GameInvariants::expectRedrawn(bool markers) {
    const GameState& g = script_.state();
    const wexel::BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            const int code = g.Board[s];
            const int expected =
                code == ComputerCode || code == HumanCode                            ? discImage(s)
                : markers && g.ShowMovesOn == 1 && PlainLegal(g.Board, s, HumanCode) ? MoveMarker
                                                                                     : EmptyCell;
            if (now.at(x, y) != expected) {
                fail("after the redraw cell ", Cell(x, y), " shows ", now.at(x, y), ", expected ",
                     expected);
            }
        }
    }
}

// Prints the counts the game keeps, not a fresh count, so that a mismatch with the board drawn
// below them can be seen in the report.
std::string GameInvariants::summary() const {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    std::ostringstream out;
    out << "MoveNumber " << g.MoveNumber << ", RecordLength " << g.RecordLength << ", HumanToMove "
        << int(TurnMarkAt(g, g.MoveNumber)) << ", counts " << g.ComputerDiscs << "/" << g.HumanDiscs
        << ", pass flags " << g.HumanPassFlag << "/" << g.ComputerPassFlag << ", PASS "
        << (w.visible(Control::btnpass) ? "visible" : "hidden") << ", lblover \""
        << w.textOf(Control::lblover) << "\", setup " << int(g.SetupModeOn) << ", images "
        << g.ComputerImage << "/" << g.HumanImage << (course_.settled ? "" : ", unsettled")
        << (course_.navigated ? ", navigated" : "")
        << (course_.plain ? ", no setup since New game" : "") << "\n";
    for (int y = 1; y <= 8; ++y) {
        out << "      ";
        // The remainder keeps a code above 2 within the three characters: a wrong 4 prints as 'C'.
        // The exact value is in the failure from checkBoardAndCounts().
        for (int x = 1; x <= 8; ++x) out << ".CH"[g.Board[SquareOf(x, y)] % 3];
        out << "\n";
    }
    return out.str();
}

} // namespace wexel::test
