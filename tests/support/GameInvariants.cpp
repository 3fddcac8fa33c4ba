#include "support/GameInvariants.h"

#include <cstring>
#include <sstream>

#include "support/PlainRules.h"
#include "game/BoardDisplay.h"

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

} // namespace

GameInvariants::GameInvariants(CommandScript& script)
    : script_(script), before_(std::make_unique<GameState>()),
      scratch_(std::make_unique<GameState>()) {
    lowest_ = highest_ = script.state().MoveNumber;
}

GameInvariants::~GameInvariants() = default;

GameInvariants::WindowShot GameInvariants::Shoot(const RecordingWindow& w) {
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
        if (before_->SetupModeOn == 1) {
            checkSetupClick(a);
        } else {
            checkHumanClick(a);
        }
        break;
    case Action::Press:
        checkPress(a.control);
        break;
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
    if (!turnRan_ && script_.resultWrites() != 0) {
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

void GameInvariants::expectPictureSame(int exceptColumn, int exceptRow) {
    const BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (x == exceptColumn && y == exceptRow) continue;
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

void GameInvariants::expectRedrawn(bool markers) {
    const GameState& g = script_.state();
    const BoardPicture& now = script_.window().picture();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            const int code = g.Board[s];
            const int expected =
                code == ComputerCode ? g.ComputerImage
                : code == HumanCode  ? g.HumanImage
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
    const int moved = b.MoveNumber + 1;
    if (InRecord(moved)) {
        const GameState& g = script_.state();
        const RecordEntry& e = g.GameRecord[moved];
        if (!Same(e.Board, p)) fail("entry ", moved, " does not hold the human's move on ", s);
        if (e.ComputerDiscs != Count(p, ComputerCode) || e.HumanDiscs != Count(p, HumanCode)) {
            fail("entry ", moved, " holds counts ", e.ComputerDiscs, "/", e.HumanDiscs);
        }
        if (e.ComputerImage != b.ComputerImage) fail("entry ", moved, " changed the colours");
    }
    checkTurn(p, 0, b.ComputerPassFlag, moved);
    settled_ = true;
    navigated_ = false;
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
    expectSame(FBoard | FCounts | FMove | FLine, {Control::lblhdisc, Control::lblpdisc});
    expectPictureSame(column, row);
    if (script_.window().picture().at(column, row) != piece) {
        fail("the setup click on ", s, " shows ", script_.window().picture().at(column, row),
             " instead of piece ", piece);
    }
    if (code != old) {
        staleMarkers_ = true;
        for (int n = std::max(g.MoveNumber, 0); n < RecordSize; ++n) {
            if (g.RecordInLine[n] != 0) fail("entry ", n, " still in line after a setup edit");
        }
    }
}

void GameInvariants::checkPress(Control c) {
    const GameState& b = *before_;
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
        checkTurn(p, b.HumanPassFlag, b.ComputerPassFlag, b.MoveNumber);
        const GameState& g = script_.state();
        if (g.ComputerImage != DarkDisc || g.HumanImage != LightDisc) {
            fail("after Switch colors the computer does not play black");
        }
        ++centreWrites_;
        settled_ = true;
        navigated_ = false;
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
            plain_ = false;
        } else {
            settled_ = false;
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
        checkTurn(b.Board, 1, b.ComputerPassFlag, b.MoveNumber);
        settled_ = true;
        navigated_ = false;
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
    }
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && g.SquareWeights[s] != OpeningWeight(s)) {
            fail("New game left weight ", g.SquareWeights[s], " on ", s);
        }
    }
    expectSame(FBoard | FWeights | FCounts | FMove | FLength | FLine | FPassFlags | FHintBlocked |
                   FSetup | FImages,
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
    setupExits_ = 0;
    centreWrites_ = 0;
    plain_ = true;
    settled_ = true;
    navigated_ = false;
}

void GameInvariants::checkNavigation(Control c) {
    const GameState& b = *before_;
    const GameState& g = script_.state();
    const RecordingWindow& w = script_.window();
    const bool back = c == Control::tback || c == Control::dxButton2;
    const bool first = c == Control::dxButton1;
    const bool ahead = c == Control::forw || c == Control::dxButton3;
    const bool clears = back || first;
    const bool allowed = clears ? b.MoveNumber >= 3 : b.MoveNumber < b.RecordLength;
    const int n = g.MoveNumber;
    if (n == b.MoveNumber) {
        // In a game without setup every entry up to RecordLength is there
        // to be shown.
        if (allowed && plain_) fail(NameOf(c), " did nothing at MoveNumber ", b.MoveNumber);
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
    if (plain_ && n != target) fail(NameOf(c), " went to ", n, " instead of ", target);
    if (clears ? (n >= b.MoveNumber || n < (back ? 2 : 1))
               : (n <= b.MoveNumber || n > b.RecordLength)) {
        fail(NameOf(c), " went from ", b.MoveNumber, " to ", n);
    }
    if (!InRecord(n) || g.RecordInLine[n] == 0) {
        fail(NameOf(c), " showed entry ", n, ", which is not in the line of play");
    } else {
        const RecordEntry& e = g.GameRecord[n];
        if (!Same(e.SquareWeights, g.SquareWeights))
            fail("the weights of entry ", n, " not restored");
    }
    expectSame(FBoard | FWeights | FCounts | FMove | FPassFlags | FHintBlocked | FImages,
               {Control::btnpass, Control::lblhdisc, Control::lblpdisc, Control::lblover,
                Control::Hint1, Control::Hintb});
    const bool legal = PlainHasMove(g.Board, HumanCode);
    if (g.HumanPassFlag != (legal ? 0 : 1))
        fail("HumanPassFlag ", g.HumanPassFlag, " after ", NameOf(c));
    if (w.visible(Control::btnpass) == legal) fail("PASS visible is not 'no legal move'");
    if (clears) {
        if (w.textOf(Control::lblover) != "            ")
            fail(NameOf(c), " did not clear the result");
        if (g.HintBlocked != 1) fail(NameOf(c), " did not block the hint");
    } else {
        if (w.textOf(Control::lblover) != windowBefore_.text[static_cast<int>(Control::lblover)]) {
            fail(NameOf(c), " changed the result text");
        }
        if (g.HintBlocked != b.HintBlocked) fail(NameOf(c), " changed the hint state");
    }
    expectRedrawn(g.ShowMovesOn != 0 && TurnMarkAt(g, n) == 1);
    settled_ = true;
    navigated_ = true;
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
    ++centreWrites_;
    // On a set-up position the turn is not worked out again: the centre
    // may now give the human moves, or take them all.
    if (!IsStartBoard(b.Board)) settled_ = false;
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
        expectPictureSame(x, y);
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
    const int n = b.MoveNumber + 1;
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
    }
    // Leaving setup clears the computer's pass flag: a pass before the edit
    // says nothing about the new position.
    checkTurn(p, b.HumanPassFlag, 0, n);
    ++setupExits_;
    settled_ = true;
    navigated_ = false;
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

void GameInvariants::expectResult() {
    const GameState& g = script_.state();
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
                               int moveNumber) {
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
        return;
    }
    if (PlainHasMove(p, ComputerCode)) {
        if (g.MoveNumber != moveNumber + 1 || g.RecordLength != moveNumber + 1) {
            fail("after the computer's move MoveNumber ", g.MoveNumber, ", RecordLength ",
                 g.RecordLength, ", expected ", moveNumber + 1);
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
        }
        if (InRecord(moveNumber) && g.HumanToMove[moveNumber] != 0) {
            fail("HumanToMove[", moveNumber, "] is not 0 where the computer moved");
        }
        if (InRecord(moveNumber + 1)) {
            if (g.RecordInLine[moveNumber + 1] == 0 ||
                !Same(g.GameRecord[moveNumber + 1].Board, g.Board)) {
                fail("the computer's move is not recorded as entry ", moveNumber + 1);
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
    } else {
        expectBoardIsP();
        expectResult();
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

    // MoveNumber runs with the discs on the board: a move adds one to both,
    // a setup click adds or removes one of each. Only a setup exit adds a
    // move number without a disc, and only a centre write by Switch colors
    // or Invert discs (on a centre that setup emptied) adds discs without a
    // move number.
    const int offset = g.MoveNumber - (computer + human - 4);
    if (offset < -4 * centreWrites_ || offset > setupExits_) {
        fail("MoveNumber ", g.MoveNumber, " with ", computer + human, " discs, after ", setupExits_,
             " setup exits and ", centreWrites_, " centre writes");
    }
    const int lowest = -4 - 4 * centreWrites_;
    const int highest = 60 + setupExits_;
    if (g.RecordLength < lowest || g.RecordLength > highest) {
        fail("RecordLength ", g.RecordLength, " outside ", lowest, "..", highest);
    }
    if (plain_) {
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
                const int image = code == ComputerCode ? g.ComputerImage : g.HumanImage;
                if (shown != image) fail("disc ", code, " on ", Cell(x, y), " shown as ", shown);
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
    Bupdate(*scratch_, redraw);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int s = SquareOf(x, y);
            const bool legal = PlainLegal(g.Board, s, HumanCode);
            if (scratch_->LegalMap[x][y] != (legal ? 1 : 0)) fail("LegalMap wrong on ", s);
            const int code = g.Board[s];
            const int expected = code == ComputerCode          ? g.ComputerImage
                                 : code == HumanCode           ? g.HumanImage
                                 : legal && g.ShowMovesOn == 1 ? MoveMarker
                                                               : EmptyCell;
            if (redraw.picture().at(x, y) != expected) {
                fail("a redraw shows ", redraw.picture().at(x, y), " on ", Cell(x, y),
                     ", expected ", expected);
            }
        }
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
        << g.ComputerImage << "/" << g.HumanImage << (settled_ ? "" : ", unsettled")
        << (navigated_ ? ", navigated" : "") << (plain_ ? ", no setup since New game" : "") << "\n";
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
    if (g.SetupModeOn == 1 || !settled_) return;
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
    const bool computerToMoveShown = navigated_ && !humanTurn && legal && !pass;
    if (!humanToMove && !mustPass && !over && !computerToMoveShown) {
        fail("no allowed situation: MoveNumber ", g.MoveNumber, ", HumanToMove ",
             int(TurnMarkAt(g, g.MoveNumber)), ", human ", legal ? "can" : "cannot",
             " move, computer ", computerLegal ? "can" : "cannot", " move, PASS ",
             pass ? "visible" : "hidden", ", lblover \"", w.textOf(Control::lblover), "\"",
             navigated_ ? ", after navigation" : "");
    }
}

} // namespace wexel::test
