// What the files of the checker share: the groups of game fields, the
// plain facts of the rules and the window the checks compare against, and
// the report of a failure. Only the checker includes it.
#pragma once

#include <algorithm>
#include <cstring>
#include <sstream>

#include "game/BoardDisplay.h"
#include "support/GameComparison.h"
#include "support/GameInvariants.h"
#include "support/PlainRules.h"
#include "ui/StatusLine.h"

namespace wexel::test {

namespace invariants {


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

template <typename T> inline bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool SameBoard(const std::int32_t* a, const std::int32_t* b) {
    return std::memcmp(a, b, BoardSize * sizeof *a) == 0;
}

inline std::string ChangedFields(const GameState& a, const GameState& b, unsigned allowed) {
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

inline int Count(const std::int32_t* board, int code) {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) n += board[SquareOf(x, y)] == code ? 1 : 0;
    }
    return n;
}

inline std::uint8_t TurnMarkAt(const GameState& g, int n) {
    return n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
}

inline bool HumanTurn(const GameState& g) {
    return g.MoveNumber <= 0 || TurnMarkAt(g, g.MoveNumber) == 1;
}

inline bool InRecord(int n) {
    return n >= 0 && n < RecordSize;
}

// The highest move number from which a line, one disc a move, stays in the
// record until the board of `discs` discs is full; at least 1.
inline int RoomyMoveNumber(int discs) {
    return std::clamp(RecordSize - 1 - (64 - discs), 1, RecordSize - 1);
}

// Where a move played at move number `from` is recorded, `discs` the discs
// after it: the next move number; below 0 at 1, past the record's end at
// the roomy move number.
inline int MoveRecordedAt(int from, int discs) {
    const int next = from + 1;
    return next < 0 ? 1 : next >= RecordSize ? RoomyMoveNumber(discs) : next;
}

// Where a setup exit at move number `from` records: the next move number
// inside 0..61, past 61 no higher than the roomy move number, below 0 at 1.
inline int SetUpRecordedAt(int from, int discs) {
    const int next = from + 1;
    if (next < 0) return 1;
    return next < MoveNumberRange ? next : std::min(next, RoomyMoveNumber(discs));
}

inline bool IsStartBoard(const std::int32_t* board) {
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
inline void SwapCentre(std::int32_t* board) {
    const std::int32_t diagonal = board[55] == ComputerCode ? HumanCode : ComputerCode;
    board[55] = board[44] = diagonal;
    board[54] = board[45] = 3 - diagonal;
}

inline int OpeningWeight(int s) {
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

inline int EndgameWeight(int s) {
    const int x = s / 10;
    const int y = s % 10;
    return (x == 1 || x == 8) && (y == 1 || y == 8) ? 10 : 0;
}

inline const char* ResultText(int computer, int human) {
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

inline bool IsLabelText(const std::string& t) {
    return t.empty() || t == "           " || t == "            " || t == "wexel wins " ||
           t == "you win    " || t == "it's a draw";
}

inline bool IsResult(const std::string& t) {
    return t == "wexel wins " || t == "you win    " || t == "it's a draw";
}

inline std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

inline bool IsMarked(int image) {
    return image == LightDiscLastMove || image == DarkDiscLastMove;
}

// "a1".."h8": the column's letter from the left, the row's digit from the
// top.
inline std::string Name(int s) {
    if (!IsPlayingSquare(s)) return "none";
    return {static_cast<char>('a' + s / 10 - 1), static_cast<char>('0' + s % 10)};
}

constexpr int White = LightDisc;
constexpr int Black = DarkDisc;

// The colour shown on square s of a board played in these colours.
inline int ColourOn(const std::int32_t* board, int computerImage, int humanImage, int s) {
    return board[s] == ComputerCode ? computerImage : board[s] == HumanCode ? humanImage : 0;
}

using Colours = std::array<int, 100>;

inline Colours ColoursOf(const std::int32_t* board, int computerImage, int humanImage) {
    Colours c{};
    for (int s = 0; s < BoardSize; ++s) {
        c[s] = IsPlayingSquare(s) ? ColourOn(board, computerImage, humanImage, s) : Border;
    }
    return c;
}

inline Colours ColoursOf(const RecordEntry& e) {
    return ColoursOf(e.Board, e.ComputerImage, e.HumanImage);
}

// White on d4 and e5, black on e4 and d5.
inline Colours StandardStart() {
    Colours c{};
    for (int s = 0; s < BoardSize; ++s) c[s] = IsPlayingSquare(s) ? 0 : Border;
    c[44] = c[55] = White;
    c[45] = c[54] = Black;
    return c;
}

// The colours are numbered like the codes the plain rules play with.
inline bool HasMove(const Colours& c, int colour) {
    return PlainHasMove(c.data(), colour);
}

// The weights a position handed over at move number n starts with.
inline bool HasGridWeights(const std::int32_t* weights, int n) {
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && weights[s] != (n >= 40 ? EndgameWeight(s) : OpeningWeight(s))) {
            return false;
        }
    }
    return true;
}

// The lowest entry of the line of play from move number 1 on; -1 for none.
inline int LowestInLine(const GameState& g) {
    for (int n = 1; n < RecordSize; ++n) {
        if (g.RecordInLine[n] != 0) return n;
    }
    return -1;
}

// Whether the navigation commands lead from the position shown to entry n:
// forward to every later entry of the line, take back to every earlier one
// down to 2, the jump to the first position to the lowest; going back only
// from move number 3 on.
inline bool Reachable(const GameState& g, int n) {
    if (!InRecord(n) || g.RecordInLine[n] == 0 || n == g.MoveNumber) return false;
    if (n > g.MoveNumber) return true;
    return g.MoveNumber >= 3 && (n >= 2 || n == LowestInLine(g));
}

inline bool OnBoard(int x, int y) {
    return x >= 5 && x <= 389 && y >= 16 && y <= 400;
}

// Where a press on (x, y) lands: column and row, as mouseclick counts them.
inline int ColumnAt(int x) {
    return (x + 43) / 48;
}
inline int RowAt(int y) {
    return (y + 32) / 48;
}

} // namespace invariants

template <typename... Parts> void GameInvariants::fail(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    failures_.push_back(out.str());
}

} // namespace wexel::test
