#include "support/GameInvariants.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "game/BoardDisplay.h"
#include "support/GameComparison.h"
#include "support/PlainRules.h"
#include "ui/StatusLine.h"

namespace wexel::test {

namespace {

// Groups of game fields, for saying what an action may change.
enum Field : unsigned {
    FBoard = 1u << 0,
    FWeights = 1u << 1,
    FCounts = 1u << 2,
    FMove = 1u << 3,
    FLength = 1u << 4,
    FRecord = 1u << 5,
    FLine = 1u << 6,
    FTurnMarks = 1u << 7,
    FPassFlags = 1u << 8,
    FHintBlocked = 1u << 9,
    FHintSquare = 1u << 10,
    FSetup = 1u << 11,
    FShowMoves = 1u << 12,
    FImages = 1u << 13,
    FLevel = 1u << 14,
    FLastMove = 1u << 15,
    FPasses = 1u << 16,
};

template <typename T> bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBoard(const std::int32_t* a, const std::int32_t* b) {
    return std::memcmp(a, b, BoardSize * sizeof *a) == 0;
}

std::string ChangedFields(const GameState& a, const GameState& b, unsigned allowed) {
    std::string out;
    const auto note = [&](unsigned field, bool same, const char* name) {
        if (!(allowed & field) && !same) out += std::string(out.empty() ? "" : ", ") + name;
    };
    note(FBoard, Same(a.Board, b.Board), "Board");
    note(FWeights, Same(a.SquareWeights, b.SquareWeights), "SquareWeights");
    note(FCounts, a.ComputerDiscs == b.ComputerDiscs && a.HumanDiscs == b.HumanDiscs, "counts");
    note(FMove, a.MoveNumber == b.MoveNumber, "MoveNumber");
    note(FLength, a.RecordLength == b.RecordLength, "RecordLength");
    note(FRecord, Same(a.GameRecord, b.GameRecord), "GameRecord");
    note(FLine, Same(a.RecordInLine, b.RecordInLine), "RecordInLine");
    note(FTurnMarks,
         Same(a.HumanToMove, b.HumanToMove) && a.HumanToMoveOutside == b.HumanToMoveOutside,
         "HumanToMove");
    note(FPassFlags, a.HumanPassFlag == b.HumanPassFlag && a.ComputerPassFlag == b.ComputerPassFlag,
         "pass flags");
    note(FHintBlocked, a.HintBlocked == b.HintBlocked, "HintBlocked");
    note(FHintSquare, a.HintColumn == b.HintColumn && a.HintRow == b.HintRow, "hint square");
    note(FSetup, a.SetupModeOn == b.SetupModeOn && a.SetupPiece == b.SetupPiece, "setup fields");
    note(FShowMoves, a.ShowMovesOn == b.ShowMovesOn, "ShowMovesOn");
    note(FImages, a.ComputerImage == b.ComputerImage && a.HumanImage == b.HumanImage, "images");
    note(FLevel, a.LevelNumber == b.LevelNumber && Same(a.LevelSchedule, b.LevelSchedule), "level");
    note(FLastMove, a.LastMove == b.LastMove, "LastMove");
    note(FPasses, Same(a.SidePassed, b.SidePassed), "SidePassed");
    return out;
}

int Count(const std::int32_t* board, int code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) n += board[SquareOf(x, y)] == code ? 1 : 0;
    }
    return n;
}

std::uint8_t TurnMarkAt(const GameState& g, int n) {
    return n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
}

bool HumanTurn(const GameState& g) {
    return g.MoveNumber <= 0 || TurnMarkAt(g, g.MoveNumber) == 1;
}

bool InRecord(int n) {
    return n >= 0 && n < RecordSize;
}

// The highest move number from which a line, one disc a move, stays in the
// record until the board of `discs` discs is full; at least 1.
int RoomyMoveNumber(int discs) {
    return std::clamp(RecordSize - 1 - (64 - discs), 1, RecordSize - 1);
}

// Where a move played at move number `from` is recorded, `discs` the discs
// after it: the next move number; below 0 at 1, past the record's end at
// the roomy move number.
int MoveRecordedAt(int from, int discs) {
    const int next = from + 1;
    return next < 0 ? 1 : next >= RecordSize ? RoomyMoveNumber(discs) : next;
}

// Where a setup exit at move number `from` records: the next move number
// inside 0..61, past 61 no higher than the roomy move number, below 0 at 1.
int SetUpRecordedAt(int from, int discs) {
    const int next = from + 1;
    if (next < 0) return 1;
    return next < MoveNumberRange ? next : std::min(next, RoomyMoveNumber(discs));
}

bool IsStartBoard(const std::int32_t* board) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            if (s == 44 || s == 45 || s == 54 || s == 55) continue;
            if (board[s] != Empty) return false;
        }
    }
    return board[44] != Empty && board[44] == board[55] && board[45] == 3 - board[44] &&
           board[54] == board[45];
}

// The four centre squares as Switch colors and Invert discs write them:
// keyed on square 55, the diagonal 44-55 changes hands.
void SwapCentre(std::int32_t* board) {
    const std::int32_t diagonal = board[55] == ComputerCode ? HumanCode : ComputerCode;
    board[55] = board[44] = diagonal;
    board[54] = board[45] = 3 - diagonal;
}

int OpeningWeight(int s) {
    const int x = s / 10;
    const int y = s % 10;
    const bool edgeX = x == 1 || x == 8;
    const bool edgeY = y == 1 || y == 8;
    const bool nextX = x == 2 || x == 7;
    const bool nextY = y == 2 || y == 7;
    if (edgeX && edgeY) return 30;
    if ((edgeX && nextY) || (nextX && edgeY)) return -1;
    if (nextX && nextY) return -10;
    return 0;
}

int EndgameWeight(int s) {
    const int x = s / 10;
    const int y = s % 10;
    return (x == 1 || x == 8) && (y == 1 || y == 8) ? 10 : 0;
}

const char* ResultText(int computer, int human) {
    return computer > human ? "wexel wins " : human > computer ? "you win    " : "it's a draw";
}

struct LevelRow {
    Control item;
    int number;
    bool onlyFirst;
    int schedule[ScheduleSize];
};
constexpr LevelRow LevelRows[6] = {
    {Control::Fun11, 8, true, {70}},
    {Control::Fun21, 9, false, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},
    {Control::Candidatemaster1, 4, false, {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
    {Control::Master1, 5, false, {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}},
    {Control::Gmaster1, 6, false, {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70}},
    {Control::Wexel1, 7, false, {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44}},
};

constexpr Control SetupControls[5] = {Control::putwhite, Control::putblack, Control::putnothing,
                                      Control::white, Control::black};

bool IsLabelText(const std::string& t) {
    return t.empty() || t == "           " || t == "            " || t == "wexel wins " ||
           t == "you win    " || t == "it's a draw";
}

bool IsResult(const std::string& t) {
    return t == "wexel wins " || t == "you win    " || t == "it's a draw";
}

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

bool IsMarked(int image) {
    return image == LightDiscLastMove || image == DarkDiscLastMove;
}

// "a1".."h8": the column's letter from the left, the row's digit from the
// top.
std::string Name(int s) {
    if (!IsPlayingSquare(s)) return "none";
    return {static_cast<char>('a' + s / 10 - 1), static_cast<char>('0' + s % 10)};
}

constexpr int White = LightDisc;
constexpr int Black = DarkDisc;

// The colour shown on square s of a board played in these colours.
int ColourOn(const std::int32_t* board, int computerImage, int humanImage, int s) {
    return board[s] == ComputerCode ? computerImage : board[s] == HumanCode ? humanImage : 0;
}

using Colours = std::array<int, 100>;

Colours ColoursOf(const std::int32_t* board, int computerImage, int humanImage) {
    Colours c{};
    for (int s = 0; s < BoardSize; ++s) {
        c[s] = IsPlayingSquare(s) ? ColourOn(board, computerImage, humanImage, s) : Border;
    }
    return c;
}

Colours ColoursOf(const RecordEntry& e) {
    return ColoursOf(e.Board, e.ComputerImage, e.HumanImage);
}

// White on d4 and e5, black on e4 and d5.
Colours StandardStart() {
    Colours c{};
    for (int s = 0; s < BoardSize; ++s) c[s] = IsPlayingSquare(s) ? 0 : Border;
    c[44] = c[55] = White;
    c[45] = c[54] = Black;
    return c;
}

// The colours are numbered like the codes the plain rules play with.
bool HasMove(const Colours& c, int colour) {
    return PlainHasMove(c.data(), colour);
}

// The weights a position handed over at move number n starts with.
bool HasGridWeights(const std::int32_t* weights, int n) {
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && weights[s] != (n >= 40 ? EndgameWeight(s) : OpeningWeight(s))) {
            return false;
        }
    }
    return true;
}

// The lowest entry of the line of play from move number 1 on; -1 for none.
int LowestInLine(const GameState& g) {
    for (int n = 1; n < RecordSize; ++n) {
        if (g.RecordInLine[n] != 0) return n;
    }
    return -1;
}

// Whether the navigation commands lead from the position shown to entry n:
// forward to every later entry of the line, take back to every earlier one
// down to 2, the jump to the first position to the lowest; going back only
// from move number 3 on.
bool Reachable(const GameState& g, int n) {
    if (!InRecord(n) || g.RecordInLine[n] == 0 || n == g.MoveNumber) return false;
    if (n > g.MoveNumber) return true;
    return g.MoveNumber >= 3 && (n >= 2 || n == LowestInLine(g));
}

bool OnBoard(int x, int y) {
    return x >= 5 && x <= 389 && y >= 16 && y <= 400;
}

// Where a press on (x, y) lands: column and row, as mouseclick counts them.
int ColumnAt(int x) {
    return (x + 43) / 48;
}
int RowAt(int y) {
    return (y + 32) / 48;
}

} // namespace

GameInvariants::GameInvariants(CommandScript& script)
    : script_(script), before_(std::make_unique<GameState>()),
      scratch_(std::make_unique<GameState>()) {
    lowest_ = highest_ = script.state().MoveNumber;
    // The options are what the game found in their file at start-up.
    view_ = ReadViewOptions(ViewOptionsFileBeside(script.controller().settings()));
}

GameInvariants::~GameInvariants() = default;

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

template <typename... Parts> void GameInvariants::fail(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    failures_.push_back(out.str());
}

void GameInvariants::before(const Action&) {
    script_.forgetLogs();
    *before_ = script_.state();
    windowBefore_ = Shoot(script_.window());
    scheduleBefore_ = script_.levelSchedule();
}

std::vector<std::string> GameInvariants::check() {
    failures_.clear();
    turnRan_ = false;
    checkAlways();
    checkSituation();
    return std::move(failures_);
}

std::vector<std::string> GameInvariants::after(const Action& a) {
    failures_.clear();
    turnRan_ = false;
    opened_ = false;
    const RecordingFileWindow& w = script_.window();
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
    const BoardKeys& keys = script_.keys();
    // Hidden, the cursor keeps its square for the next arrow key.
    if (keys.cursorShown() != cursorShown_ || keys.cursorColumn() != cursorColumn_ ||
        keys.cursorRow() != cursorRow_) {
        fail("the keyboard cursor is ", keys.cursorShown() ? "shown" : "hidden", " on ",
             Cell(keys.cursorColumn(), keys.cursorRow()), ", expected ",
             cursorShown_ ? "shown" : "hidden", " on ", Cell(cursorColumn_, cursorRow_));
    }
    const bool fileCommand = a.kind == Action::Press &&
                             (a.control == Control::Opengame1 || a.control == Control::Savegame1 ||
                              a.control == Control::Pastegame1);
    if (!fileCommand && w.messages.size() != windowBefore_.messages) {
        fail("a message box: ", w.messages.back());
    }
    if (w.dialogsShown !=
        windowBefore_.dialogsShown + (fileCommand && a.control != Control::Pastegame1 ? 1 : 0)) {
        fail(w.dialogsShown - windowBefore_.dialogsShown, " file dialogs shown");
    }
    // While the search holds the thread the status line says so.
    bool thinking = false;
    for (const StatusLine& line : script_.panel().statuses) thinking |= line.Text == ThinkingText;
    if (view_.StatusLine && thinking != !w.progress.empty()) {
        fail("the status line ", thinking ? "said" : "did not say", " \"", ThinkingText, "\" ",
             w.progress.empty() ? "without a search" : "during the search");
    }
    // A full redraw wipes every marker that setup edits left behind.
    bool redrawn[9][9] = {};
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
    checkAlways();
    checkSituation();
    return std::move(failures_);
}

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

void GameInvariants::expectPictureSame(int exceptSquare, int alsoExcept) {
    const BoardPicture& now = script_.window().picture();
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

void GameInvariants::expectNothingPainted() {
    if (!script_.window().painted.empty()) {
        fail(script_.window().painted.size(), " cells painted by an action that does nothing");
    }
}

int GameInvariants::discImage(int s) const {
    const GameState& g = script_.state();
    const int image = g.Board[s] == ComputerCode ? g.ComputerImage : g.HumanImage;
    return view_.LastMove && s == g.LastMove ? MarkedDisc(image) : image;
}

void GameInvariants::expectRedrawn(bool markers) {
    const GameState& g = script_.state();
    const BoardPicture& now = script_.window().picture();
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

void GameInvariants::checkHumanClick(const Action& a) {
    const GameState& b = *before_;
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
    checkTurn(p, 0, b.ComputerPassFlag, moved, s);
    course_.settled = true;
    course_.navigated = false;
}

void GameInvariants::checkSetupClick(const Action& a) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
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
    const int code = piece == 0 ? Empty : piece == b.ComputerImage ? ComputerCode : HumanCode;
    std::int32_t expected[BoardSize];
    std::memcpy(expected, b.Board, sizeof expected);
    expected[s] = code;
    if (!Same(g.Board, expected)) fail("the setup click on ", s, " did not put code ", code);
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
    const int expectedImage = view_.LastMove && s == g.LastMove ? MarkedDisc(piece) : piece;
    if (shown != expectedImage) {
        fail("the setup click on ", s, " shows ", shown, " instead of ", expectedImage);
    }
    if (code != old) {
        staleMarkers_ = true;
        if (g.LastMove != 0) fail("LastMove ", Name(g.LastMove), " after a setup edit");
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

void GameInvariants::checkPress(const Action& a) {
    const GameState& b = *before_;
    const Control c = a.control;
    switch (c) {
    case Control::New_game:
        checkNewGame();
        return;
    case Control::Change_side: {
        if (b.MoveNumber > 0) {
            expectSame(0);
            expectNothingPainted();
            return;
        }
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
        return;
    }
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
    case Control::About1:
        checkHint(true);
        return;
    case Control::Setupboard: {
        const GameState& g = script_.state();
        if (g.SetupModeOn == b.SetupModeOn) fail("Setup Board did not switch setup mode");
        expectSame(FSetup, {Control::Setupboard, Control::putwhite, Control::putblack,
                            Control::putnothing, Control::white, Control::black});
        if (g.SetupPiece != b.SetupPiece) fail("Setup Board changed the piece");
        expectNothingPainted();
        if (g.SetupModeOn == 1) {
            course_.plain = false;
        } else {
            course_.settled = false;
        }
        return;
    }
    case Control::putwhite:
    case Control::putblack:
    case Control::putnothing: {
        const int piece = c == Control::putwhite ? 1 : c == Control::putblack ? 2 : 0;
        if (script_.state().SetupPiece != piece) fail("the piece is not ", piece);
        if (script_.state().SetupModeOn != b.SetupModeOn) fail("a piece button changed the mode");
        expectSame(FSetup);
        expectNothingPainted();
        return;
    }
    case Control::white:
        checkSetupExit(LightDisc);
        return;
    case Control::black:
        checkSetupExit(DarkDisc);
        return;
    case Control::btnpass:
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
            const bool humansTurn =
                IsPlayingSquare(b.LastMove) && b.Board[b.LastMove] == ComputerCode;
            if (passed != 0 && passed != HumanCode)
                fail("SidePassed[", n, "] is ", passed, " after PASS");
            if (humansTurn && InRecord(n) && passed != HumanCode) {
                fail("the human's pass in position ", n, " is not in SidePassed");
            }
        } else {
            // The computer passed (which checkTurn holds to SidePassed), or
            // the game is over: no other pass changes.
            for (int n = 0; n < RecordSize; ++n) {
                if (g.SidePassed[n] != b.SidePassed[n] &&
                    (n != b.MoveNumber || script_.resultWrites() > 0)) {
                    fail("PASS without a move changed SidePassed[", n, "]");
                }
            }
        }
        course_.settled = true;
        course_.navigated = false;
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

void GameInvariants::checkNewGame() {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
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
    if (g.SetupPiece != b.SetupPiece) fail("New game changed the setup piece");
    if (w.isChecked(Control::Invertdiscs1) != inverted) fail("New game changed Invert discs");
    if (!w.enabled(Control::Invertdiscs1) || !w.enabled(Control::Change_side)) {
        fail("New game did not enable Switch colors and Invert discs");
    }
    if (w.textOf(Control::lblover) != "           ") fail("New game did not wipe the result");
    if (w.visible(Control::btnpass)) fail("New game left PASS visible");
    expectRedrawn(true);
    const SettingsFile& settings = script_.controller().settings();
    if (!settings.path().empty() &&
        settings.readInteger("Level", "Number") != std::optional<int>(g.LevelNumber)) {
        fail("New game did not store level ", g.LevelNumber);
    }
    course_ = Course{};
    course_.invertedStart = inverted;
}

void GameInvariants::checkNavigation(Control c) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const bool back = c == Control::tback || c == Control::dxButton2;
    const bool first = c == Control::dxButton1;
    const bool ahead = c == Control::forw || c == Control::dxButton3;
    const bool clears = back || first;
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
    const int target = back    ? b.MoveNumber - 1
                       : first ? 1
                       : ahead ? b.MoveNumber + 1
                               : b.RecordLength;
    if (course_.plain && n != target) fail(NameOf(c), " went to ", n, " instead of ", target);
    if (clears ? (n >= b.MoveNumber || n < (back ? 2 : 1))
               : (n <= b.MoveNumber || n > b.RecordLength)) {
        fail(NameOf(c), " went from ", b.MoveNumber, " to ", n);
    }
    checkShown(n, clears, NameOf(c));
}

void GameInvariants::checkListClick(const Action& a) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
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
    const BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int expected = PlainLegal(g.Board, SquareOf(x, y), HumanCode)
                                     ? MoveMarker
                                     : windowBefore_.picture.at(x, y);
            if (now.at(x, y) != expected) {
                fail("Show moves on: cell ", Cell(x, y), " shows ", now.at(x, y));
            }
        }
    }
}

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

void GameInvariants::checkSetupExit(int computerImage) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    std::int32_t p[BoardSize];
    std::memcpy(p, b.Board, sizeof p);
    if (b.ComputerImage != computerImage) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                std::int32_t& code = p[SquareOf(x, y)];
                if (code == ComputerCode || code == HumanCode) code = 3 - code;
            }
        }
    }
    if (g.ComputerImage != computerImage || g.HumanImage != 3 - computerImage) {
        fail("the computer does not play colour ", computerImage);
    }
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
    course_.setupExits += std::max(n - b.MoveNumber, 0);
    course_.settled = true;
    course_.navigated = false;
}

void GameInvariants::checkLevel(Control item) {
    const GameState& g = script_.state();
    for (const LevelRow& row : LevelRows) {
        if (row.item != item) continue;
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
    bool& option = OptionOf(view_, item);
    option = !option;
    if (script_.window().isChecked(item) != option) fail("the check mark of ", NameOf(item));
    // A View item shows the game otherwise; the game stays as it was.
    expectSame(0, {item});
    if (item == Control::LastMove1) {
        expectPictureSame(g.LastMove);
        for (const RecordingWindow::Paint& p : script_.window().painted) {
            if (SquareOf(p.column, p.row) != g.LastMove) {
                fail("Last move painted ", Cell(p.column, p.row), ", which is not the last move");
            }
        }
    } else {
        expectNothingPainted();
    }
}

void GameInvariants::checkCopy() {
    const GameState& g = script_.state();
    expectSame(0);
    expectNothingPainted();
    const std::optional<std::string>& clipboard = script_.window().clipboard;
    if (!clipboard) {
        fail("Copy moves put no text on the clipboard");
        return;
    }
    Copied c;
    c.text = *clipboard;
    const std::string& t = c.text;
    c.transcript = !t.empty() && t[0] >= 'a' && t[0] <= 'h';
    // A game from the standard start without setup is copied as its moves.
    if (course_.plain && !course_.invertedStart && g.MoveNumber >= 1 && !c.transcript) {
        fail("Copy moves gave \"", t, "\" instead of the moves of the game");
        return;
    }
    if (c.transcript) {
        // The moves, replayed by the plain rules from the standard start with
        // the passes where a side has no move, give every entry of the line.
        const int length = g.RecordLength;
        if (t.size() % 2 != 0 || static_cast<int>(t.size()) != 2 * length) {
            fail("Copy moves gave \"", t, "\" for a line of ", length, " moves");
            return;
        }
        Colours board = StandardStart();
        int side = Black;
        c.boards.push_back(board);
        c.movers.push_back(0);
        c.squares.push_back(0);
        c.passed.push_back(0);
        for (int k = 1; k <= length; ++k) {
            const char column = t[2 * (k - 1)];
            const char row = t[2 * (k - 1) + 1];
            if (column < 'a' || column > 'h' || row < '1' || row > '8') {
                fail("Copy moves gave \"", t, "\": move ", k, " is no square");
                return;
            }
            const int square = SquareOf(column - 'a' + 1, row - '0');
            if (!HasMove(board, side)) {
                c.passed.back() = side;
                side = 3 - side;
            }
            if (PlainPlay(board.data(), square, side) == 0) {
                fail("Copy moves gave \"", t, "\": move ", k, " is not legal");
                return;
            }
            if (!InRecord(k) || g.RecordInLine[k] == 0 || ColoursOf(g.GameRecord[k]) != board) {
                fail("Copy moves gave \"", t, "\": move ", k, " does not give entry ", k);
                return;
            }
            c.boards.push_back(board);
            c.movers.push_back(side);
            c.squares.push_back(square);
            c.passed.push_back(0);
            side = 3 - side;
        }
        c.human = 3 - c.movers.back();
    } else {
        // The board in rows from the top, then the side to move: the human's,
        // but for a recorded position in which the computer moves next.
        const Colours board = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
        std::string expected;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                const int colour = board[SquareOf(x, y)];
                expected += colour == Black ? 'X' : colour == White ? 'O' : '-';
            }
        }
        const bool computerToMove =
            g.MoveNumber > 0 && !HumanTurn(g) && PlainHasMove(g.Board, HumanCode);
        c.human = computerToMove ? g.ComputerImage : g.HumanImage;
        expected += c.human == Black ? " X" : " O";
        if (t != expected) {
            fail("Copy moves gave \"", t, "\" instead of \"", expected, "\"");
            return;
        }
        c.boards.push_back(board);
    }
    copied_ = std::move(c);
}

void GameInvariants::checkPaste() {
    const RecordingFileWindow& w = script_.window();
    if (copied_ && w.clipboard && *w.clipboard == copied_->text) {
        checkPastedCopy(*copied_);
        return;
    }
    // Anything else on the clipboard holds no game: a message, and nothing
    // changes.
    expectSame(0);
    expectNothingPainted();
    if (w.messages.size() != windowBefore_.messages + 1) {
        fail("a paste of no game showed ", w.messages.size() - windowBefore_.messages, " messages");
    }
    ++seen_.pastesRefused;
}

void GameInvariants::checkPastedCopy(const Copied& c) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingFileWindow& w = script_.window();
    opened_ = true;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the paste of a copied game was refused: ", w.messages.back());
        return;
    }
    const Colours& last = c.boards.back();
    if (ColoursOf(g.Board, g.ComputerImage, g.HumanImage) != last) {
        fail("the pasted game shows another board than the copied one");
    }
    if (g.HumanImage != c.human || g.ComputerImage != 3 - c.human) {
        fail("the pasted game gives the human colour ", g.HumanImage, ", not ", c.human);
    }
    int discs = 0;
    for (int s = 11; s <= 88; ++s) discs += IsPlayingSquare(s) && last[s] != 0 ? 1 : 0;
    const int n = c.transcript ? static_cast<int>(c.boards.size()) - 1 : std::max(discs - 4, 0);
    if (g.MoveNumber != n || g.RecordLength != n) {
        fail("the pasted game is at MoveNumber ", g.MoveNumber, ", RecordLength ", g.RecordLength,
             " instead of ", n);
    }
    // The line of play: each position of the copied moves, or the one
    // position copied.
    for (int k = 0; k < RecordSize; ++k) {
        const bool inLine = c.transcript ? k >= 1 && k <= n : k == n;
        if ((g.RecordInLine[k] != 0) != inLine) {
            fail("the pasted game has entry ", k, inLine ? " missing from" : " in", " the line");
            continue;
        }
        const int passer = c.transcript && k < n ? c.passed[k] : 0;
        const int passCode = passer == 0 ? 0 : passer == c.human ? HumanCode : ComputerCode;
        if (g.SidePassed[k] != passCode) {
            fail("the pasted game has SidePassed[", k, "] ", int(g.SidePassed[k]), ", not ",
                 passCode);
        }
        if (c.transcript && k < n && g.HumanToMove[k] != (c.movers[k + 1] == c.human ? 1 : 0)) {
            fail("the pasted game has HumanToMove[", k, "] ", int(g.HumanToMove[k]));
        }
        if (!inLine) continue;
        const RecordEntry& e = g.GameRecord[k];
        const Colours& expected = c.transcript ? c.boards[k] : last;
        if (ColoursOf(e) != expected)
            fail("the pasted game's entry ", k, " is not the copied position");
        const int move = c.transcript ? c.squares[k] : 0;
        if (e.LastMove != move)
            fail("the pasted game's entry ", k, " names the move ", Name(e.LastMove));
        if (!HasGridWeights(e.SquareWeights, k))
            fail("the pasted game's entry ", k, " has odd weights");
    }
    const int lastMove = c.transcript ? c.squares.back() : 0;
    if (g.LastMove != lastMove) fail("the pasted game's LastMove is ", Name(g.LastMove));
    if (!HasGridWeights(g.SquareWeights, n)) fail("the pasted game has odd weights");

    const bool humanMoves = PlainHasMove(g.Board, HumanCode);
    const bool finished = !humanMoves && !PlainHasMove(g.Board, ComputerCode);
    if (g.HumanPassFlag != (humanMoves ? 0 : 1) || g.ComputerPassFlag != 0) {
        fail("the pasted game has pass flags ", g.HumanPassFlag, "/", g.ComputerPassFlag);
    }
    if (TurnMarkAt(g, n) != (humanMoves ? 1 : 0)) fail("the pasted game's turn mark is wrong");
    if (w.visible(Control::btnpass) != (!humanMoves && !finished)) {
        fail("the pasted game ", w.visible(Control::btnpass) ? "shows" : "hides", " PASS");
    }
    const std::string result = finished ? ResultText(g.ComputerDiscs, g.HumanDiscs) : "           ";
    if (w.textOf(Control::lblover) != result) {
        fail("the pasted game's result reads \"", w.textOf(Control::lblover), "\"");
    }
    if (g.HintBlocked != 1 || g.SetupModeOn != 0) fail("the pasted game left the hint or setup on");
    // What the player chose stays.
    if (g.ShowMovesOn != b.ShowMovesOn || g.SetupPiece != b.SetupPiece ||
        g.LevelNumber != b.LevelNumber || !Same(g.LevelSchedule, b.LevelSchedule)) {
        fail("the paste changed Show moves, the setup piece or the level");
    }
    if (w.isChecked(Control::Invertdiscs1) !=
        windowBefore_.checked[static_cast<int>(Control::Invertdiscs1)]) {
        fail("the paste changed the check mark of Invert discs");
    }
    const bool startOptions = n == 0 && c.human == Black;
    if (w.enabled(Control::Change_side) != startOptions) {
        fail("the pasted game ", startOptions ? "does not offer" : "offers", " Switch colors");
    }
    expectRedrawn(true);
    if (!Differences(b, g).empty()) ++seen_.pastesChanged;
    course_ = Course{};
    course_.plain = c.transcript;
    // A position of fewer than four discs starts above the discs' count.
    course_.setupExits = std::max(4 - discs, 0);
}

void GameInvariants::checkSave(const Action& a) {
    const RecordingFileWindow& w = script_.window();
    expectSame(0);
    expectNothingPainted();
    if (a.cancelled) return;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the game could not be saved: ", w.messages.back());
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script_.gameFile(), ec))
        fail("Save game... wrote no file");
    if (!saved_) saved_ = std::make_unique<GameState>();
    *saved_ = script_.state();
    // The legal-move map is worked out afresh by every drawing of the
    // markers, the one that shows an opened game too.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            saved_->LegalMap[x][y] = PlainLegal(saved_->Board, SquareOf(x, y), HumanCode) ? 1 : 0;
        }
    }
    savedWindow_ = windowBefore_;
    savedCourse_ = course_;
}

void GameInvariants::checkOpen(const Action& a) {
    const RecordingFileWindow& w = script_.window();
    if (a.cancelled || !saved_) {
        expectSame(0);
        expectNothingPainted();
        // Without a save the file is not there.
        const std::size_t messages = a.cancelled ? 0 : 1;
        if (w.messages.size() != windowBefore_.messages + messages) {
            fail("Open game... showed ", w.messages.size() - windowBefore_.messages, " messages");
        }
        return;
    }
    opened_ = true;
    if (w.messages.size() != windowBefore_.messages) {
        fail("the saved game does not open: ", w.messages.back());
        return;
    }
    if (const std::string d = Differences(*saved_, script_.state()); !d.empty()) {
        fail("the opened game differs from the saved one: ", d);
    }
    // The controls that belong to the game are as they were at the save.
    const WindowShot now = Shoot(w);
    for (const Control c :
         {Control::btnpass, Control::Hint1, Control::Hintb, Control::Change_side,
          Control::Invertdiscs1, Control::Showmoves1, Control::Setupboard, Control::putwhite,
          Control::putblack, Control::putnothing, Control::white, Control::black, Control::lblover,
          Control::Fun11, Control::Fun21, Control::Candidatemaster1, Control::Master1,
          Control::Gmaster1, Control::Wexel1}) {
        const int i = static_cast<int>(c);
        if (now.visible[i] != savedWindow_.visible[i] ||
            now.enabled[i] != savedWindow_.enabled[i] ||
            now.checked[i] != savedWindow_.checked[i] || now.text[i] != savedWindow_.text[i]) {
            fail("the opened game shows ", NameOf(c), " otherwise than when it was saved");
        }
    }
    expectRedrawn(true);
    course_ = savedCourse_;
    ++seen_.opened;
}

void GameInvariants::checkKey(const Action& a) {
    typedColumn_ = 0;
    if (a.key == BoardKeys::Key::Play) {
        if (cursorShown_) {
            checkBoardKey(cursorColumn_, cursorRow_);
            return;
        }
    } else {
        // The first arrow shows the cursor where it stands; the next ones
        // move it, up to the edge of the board.
        if (cursorShown_) {
            const int dx = a.key == BoardKeys::Key::Left    ? -1
                           : a.key == BoardKeys::Key::Right ? 1
                                                            : 0;
            const int dy = a.key == BoardKeys::Key::Up ? -1 : a.key == BoardKeys::Key::Down ? 1 : 0;
            cursorColumn_ = std::clamp(cursorColumn_ + dx, 1, 8);
            cursorRow_ = std::clamp(cursorRow_ + dy, 1, 8);
        }
        cursorShown_ = true;
    }
    expectSame(0);
    expectNothingPainted();
}

void GameInvariants::checkTyped(const Action& a) {
    int column = 0;
    int row = 0;
    for (char ch : a.typed) {
        if (ch >= 'A' && ch <= 'H') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch >= 'a' && ch <= 'h') {
            typedColumn_ = ch - 'a' + 1;
            continue;
        }
        // A digit finishes the name begun; anything else forgets it.
        if (typedColumn_ != 0 && ch >= '1' && ch <= '8') {
            column = typedColumn_;
            row = ch - '0';
        }
        typedColumn_ = 0;
    }
    if (column == 0) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    cursorColumn_ = column;
    cursorRow_ = row;
    checkBoardKey(column, row);
}

void GameInvariants::checkBoardKey(int column, int row) {
    Action click;
    click.kind = Action::Mouse;
    click.x = CellLeft(column) + CellSize / 2;
    click.y = CellTop(row) + CellSize / 2;
    if (ColumnAt(click.x) != column || RowAt(click.y) != row)
        fail("the middle of ", Cell(column, row));
    if (before_->SetupModeOn == 1) {
        checkSetupClick(click);
        if (script_.state().Board[SquareOf(column, row)] != before_->Board[SquareOf(column, row)]) {
            ++seen_.keyboardEdits;
        }
    } else {
        checkHumanClick(click);
        if (script_.state().MoveNumber != before_->MoveNumber) ++seen_.keyboardMoves;
    }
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

void GameInvariants::checkTurn(const std::int32_t* p, int humanPass, int computerPass,
                               int moveNumber, int lastMove) {
    turnRan_ = true;
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    const int computer = Count(p, ComputerCode);
    const int human = Count(p, HumanCode);
    if ((moveNumber == 0 || moveNumber == 1) &&
        (w.enabled(Control::Change_side) || w.enabled(Control::Invertdiscs1))) {
        fail("the computer's turn at move ", moveNumber, " left Switch colors or Invert enabled");
    }
    const auto expectBoardIsP = [&] {
        if (!SameBoard(g.Board, p)) {
            fail("the board changed although the computer did not move");
        }
        if (g.MoveNumber != moveNumber) {
            fail("MoveNumber ", g.MoveNumber, " instead of ", moveNumber, " without a move");
        }
    };
    // The game over leaves the last move as it was.
    const auto expectLastMoveKept = [&] {
        if (g.LastMove != lastMove) {
            fail("LastMove ", Name(g.LastMove), " after the game ended, not ", Name(lastMove));
        }
    };
    const auto& progress = w.progress;
    if (!progress.empty() && progress.back() != 0)
        fail("the progress bar was left at ", progress.back());
    for (const int position : progress) {
        if (position < 0 || position % 5 != 0 || position > 5 * 64) {
            fail("progress position ", position);
            break;
        }
    }
    if ((humanPass == 1 && computerPass == 1) || computer + human == 64 || computer == 0 ||
        human == 0) {
        expectBoardIsP();
        expectResult();
        expectLastMoveKept();
        return;
    }
    if (PlainHasMove(p, ComputerCode)) {
        const int at = MoveRecordedAt(moveNumber, computer + human + 1);
        course_.setupExits += std::max(at - (moveNumber + 1), 0);
        if (!InRecord(at)) fail("the computer's move lies outside the record, at ", at);
        if (g.MoveNumber != at || g.RecordLength != at) {
            fail("after the computer's move MoveNumber ", g.MoveNumber, ", RecordLength ",
                 g.RecordLength, ", expected ", at);
        }
        // The board is p with one legal move of the computer played.
        int placed = 0;
        int square = 0;
        for (int s = 0; s < BoardSize; ++s) {
            if (p[s] == Empty && g.Board[s] != Empty) {
                ++placed;
                square = s;
            }
        }
        if (placed != 1 || g.Board[square] != ComputerCode) {
            fail("the computer placed ", placed, " discs");
        } else {
            std::int32_t expected[BoardSize];
            std::memcpy(expected, p, sizeof expected);
            int flips[64];
            const int n = PlainFlips(p, square, ComputerCode, flips);
            if (n == 0) fail("the computer played ", square, ", which flips nothing");
            expected[square] = ComputerCode;
            for (int i = 0; i < n; ++i) expected[flips[i]] = ComputerCode;
            if (!Same(g.Board, expected))
                fail("the computer's move on ", square, " flipped wrongly");
            if (g.LastMove != square) {
                fail("LastMove ", Name(g.LastMove), " after the computer's move on ", Name(square));
            }
            if (InRecord(at) && g.GameRecord[at].LastMove != square) {
                fail("entry ", at, " names ",
                     Name(g.GameRecord[at].LastMove), " for the computer's move on ",
                     Name(square));
            }
            if (InRecord(at) && g.SidePassed[at] != 0) {
                fail("a pass in the position after the computer's move");
            }
            const int x = square / 10;
            const int y = square % 10;
            if (view_.LastMove && IsMarked(w.picture().at(x, y))) ++seen_.markedComputerMoves;
        }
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
            return;
        }
        if (script_.resultWrites() != 0) fail("a result was written while the game goes on");
        const bool legal = PlainHasMove(g.Board, HumanCode);
        if (TurnMarkAt(g, g.MoveNumber) != (legal ? 1 : 0)) {
            fail("HumanToMove[", g.MoveNumber, "] is ", int(TurnMarkAt(g, g.MoveNumber)),
                 " where the human ", legal ? "has a move" : "must pass");
        }
        if (w.visible(Control::btnpass) == legal) fail("PASS visible is not 'the human must pass'");
        if (g.HintBlocked != 0) fail("the hint is blocked after the computer's move");
    } else if (PlainHasMove(p, HumanCode)) {
        expectBoardIsP();
        if (TurnMarkAt(g, moveNumber) != 1 || g.ComputerPassFlag != 1) {
            fail("the computer passed, but HumanToMove is ", int(TurnMarkAt(g, moveNumber)),
                 " and ComputerPassFlag ", g.ComputerPassFlag);
        }
        if (w.visible(Control::btnpass)) fail("PASS visible after the computer passed");
        if (script_.resultWrites() != 0) fail("a result was written when the computer passed");
        if (g.LastMove != 0) fail("LastMove ", Name(g.LastMove), " after the computer passed");
        if (InRecord(moveNumber) && g.SidePassed[moveNumber] != ComputerCode) {
            fail("the computer's pass in position ", moveNumber, " is not in SidePassed");
        }
    } else {
        expectBoardIsP();
        expectResult();
        expectLastMoveKept();
    }
    if (g.ShowMovesOn == 1) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (PlainLegal(g.Board, SquareOf(x, y), HumanCode) &&
                    w.picture().at(x, y) != MoveMarker) {
                    fail("no marker on the legal square ", Cell(x, y), " after the turn");
                }
            }
        }
    }
}

void GameInvariants::checkAlways() {
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    lowest_ = std::min(lowest_, g.MoveNumber);
    highest_ = std::max(highest_, g.MoveNumber);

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
    // The game keeps what it shows of itself; a writer that set a control
    // without its fact (or the other way round) shows here.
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

    // MoveNumber runs with the discs on the board: a move adds one to both,
    // a setup click adds or removes one of each. Only a setup exit adds a
    // move number without a disc, and only a centre write by Switch colors
    // or Invert discs (on a centre that setup emptied) adds discs without a
    // move number.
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
    if (course_.plain) {
        if (offset != 0) fail("MoveNumber ", g.MoveNumber, " with ", computer + human, " discs");
        if (g.MoveNumber < 0 || g.MoveNumber > g.RecordLength || g.RecordLength > 60) {
            fail("MoveNumber ", g.MoveNumber, ", RecordLength ", g.RecordLength);
        }
        for (int n = 1; n <= g.RecordLength; ++n) {
            if (g.RecordInLine[n] == 0) fail("entry ", n, " is missing from the line of play");
        }
        if (w.enabled(Control::Change_side) != (g.MoveNumber == 0)) {
            fail("Switch colors enabled ", w.enabled(Control::Change_side), " at move ",
                 g.MoveNumber);
        }
    }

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
    if (!IsLabelText(w.textOf(Control::lblover))) {
        fail("lblover reads \"", w.textOf(Control::lblover), "\"");
    }

    // What the board shows now.
    int hints = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            const int shown = w.picture().at(x, y);
            hints += shown == HintMarker ? 1 : 0;
            if (code == ComputerCode || code == HumanCode) {
                const int expected = discImage(SquareOf(x, y));
                if (shown == expected) continue;
                if (IsMarked(shown)) {
                    fail("a last-move marker on ", Cell(x, y), ", which is not the last move ",
                         Name(g.LastMove), view_.LastMove ? "" : " (Last move is off)");
                } else if (IsMarked(expected)) {
                    fail("the last move ", Cell(x, y), " shows no marker");
                } else {
                    fail("disc ", code, " on ", Cell(x, y), " shown as ", shown);
                }
            } else if (shown != EmptyCell && shown != MoveMarker && shown != HintMarker) {
                fail("empty square ", Cell(x, y), " shown as ", shown);
            }
            if (shown == MoveMarker && g.ShowMovesOn == 0) fail("marker with Show moves off");
        }
    }
    if (hints > 1) fail(hints, " hint pluses on the board");

    // What a full redraw shows, on a copy so that the game goes on as it was.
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

    checkLastMove();
    checkPanel();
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
    const GameState& g = script_.state();
    const RecordingFileWindow& w = script_.window();
    const RecordingViewPanel& panel = script_.panel();
    for (const Control item : ViewItems) {
        if (w.isChecked(item) != OptionOf(view_, item)) fail("the check mark of ", NameOf(item));
    }
    if (panel.options != view_) fail("the window's panels are not arranged for the options chosen");

    if (view_.StatusLine) {
        // The line says what the situation is: the reading of the checks
        // above, in the line's words.
        const bool legal = PlainHasMove(g.Board, HumanCode);
        const int computer = Count(g.Board, ComputerCode);
        const int human = Count(g.Board, HumanCode);
        const bool over = computer + human == 64 || computer == 0 || human == 0 ||
                          (!legal && !PlainHasMove(g.Board, ComputerCode));
        StatusLine expected;
        expected.ComputerImage = g.ComputerImage;
        expected.HumanImage = g.HumanImage;
        // The level, by its name in the Level menu.
        constexpr const char* LevelNames[] = {"Amateur", "Expert", "Master",
                                              "Grand Master", "Fun1", "Fun2"};
        if (g.LevelNumber >= 4 && g.LevelNumber <= 9) expected.Level = LevelNames[g.LevelNumber - 4];
        std::string alternative;
        if (g.SetupModeOn == 1) {
            expected.ShowsSides = false;
            expected.Text = SetupText;
        } else if (over) {
            expected.Text = GameOverText(computer, human);
        } else if (!legal && (HumanTurn(g) || (IsPlayingSquare(g.LastMove) &&
                                               g.Board[g.LastMove] == ComputerCode))) {
            // The human must pass where it is the human's turn, and after
            // the computer's move; after the human's own move, or a set-up
            // position, the computer is to move, without a move for the
            // human or not.
            const bool pass = w.visible(Control::btnpass);
            expected.Text = pass ? HumanMustPassText : HumanHasNoMoveText;
            // Where nothing has worked the turn out since setup, PASS and
            // the pass flag may disagree.
            if (!course_.settled) alternative = pass ? HumanHasNoMoveText : HumanMustPassText;
        } else if (HumanTurn(g)) {
            const bool passed =
                InRecord(g.MoveNumber) && g.SidePassed[g.MoveNumber] == ComputerCode;
            expected.Text = passed ? ComputerPassedText : YourMoveText;
        } else {
            expected.Text =
                g.MoveNumber < g.RecordLength ? ComputerToMoveText : ComputerToMoveAtEndText;
        }
        StatusLine other = expected;
        other.Text = alternative;
        if (panel.status != expected && (alternative.empty() || panel.status != other)) {
            fail("the status line reads \"", panel.status.Text, "\" at level \"", panel.status.Level,
                 "\", expected \"", expected.Text, "\" at \"", expected.Level, "\"");
        }
        ++seen_.statusLines;
    }

    if (view_.MoveList) {
        // The list holds the entries of the line in their order, each named
        // by the move that led to it, and after each the pass made there;
        // the entry on the board is the one highlighted.
        MoveList expected;
        for (int n = 0; n < RecordSize; ++n) {
            const bool shown = n == g.MoveNumber;
            if (g.RecordInLine[n] != 0) {
                const RecordEntry& e = g.GameRecord[n];
                MoveListItem item;
                item.Entry = n;
                item.Shown = shown;
                item.Reachable = Reachable(g, n);
                item.Text =
                    std::to_string(n) + ". " + (e.LastMove != 0 ? Name(e.LastMove) : "set up");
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
        const MoveList& list = panel.moves;
        for (std::size_t i = 0; i < std::max(list.size(), expected.size()); ++i) {
            if (i >= list.size() || i >= expected.size() || !(list[i] == expected[i])) {
                const auto describe = [](const MoveList& l, std::size_t at) {
                    if (at >= l.size()) return std::string("nothing");
                    const MoveListItem& item = l[at];
                    return "\"" + item.Text + "\" (entry " + std::to_string(item.Entry) +
                           ", colour " + std::to_string(item.Image) +
                           (item.Shown ? ", shown" : "") + (item.Reachable ? ", reachable" : "") +
                           ")";
                };
                fail("the move list's item ", i, " is ", describe(list, i), ", expected ",
                     describe(expected, i));
                break;
            }
        }
        ++seen_.moveLists;
    }
}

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
        for (int x = 1; x <= 8; ++x) out << ".CH"[g.Board[SquareOf(x, y)] % 3];
        out << "\n";
    }
    return out.str();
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
