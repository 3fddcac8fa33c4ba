// The one record that holds a game of Wexel.
//
// Every subsystem works on the same GameState through its named fields: an
// operation reads its inputs from fields and leaves its results in fields,
// which the caller reads at once. Everything has a fixed size; nothing is
// allocated once the state exists.
#pragma once

#include <cstdint>

#include "game/SearchWork.h"
#include "game/ShownFacts.h"

namespace wexel {

// Square codes held in Board.
inline constexpr std::int32_t Empty = 0;
inline constexpr std::int32_t ComputerCode = 1;
inline constexpr std::int32_t HumanCode = 2;
inline constexpr std::int32_t Border = 5;

// Squares are numbered 10 * column + row; the ring with column or row 0 or 9
// is the border that ends every walk along a line.
inline constexpr int BoardSize = 100;
inline constexpr int SquareOf(int column, int row) {
    return 10 * column + row;
}
inline constexpr bool IsPlayingSquare(int square) {
    return square >= 11 && square <= 88 && square % 10 != 0 && square % 10 != 9;
}

// A game without board setup exits stays within move numbers 0..61.
inline constexpr int MoveNumberRange = 62;
// The record has one entry per move number 0..123: the move numbers 0..61,
// and room beyond them for the longest line that setup exits can lead to
// (an exit that ends at 61 or below with two discs on the board, filled up
// to 64 discs; see RecordSetUpPosition).
inline constexpr int RecordSize = MoveNumberRange + 62;
inline constexpr int FlipListSize = 30;
inline constexpr int ScheduleSize = 11;

// The farthest a move number or a record length goes either way: far beyond
// anything a game reaches (only board setups take the move number past 60),
// and far enough from the ends of the integers that no arithmetic on them
// can overflow. A game file holds no other, and play stops counting there,
// so that every game can be kept in a file and opened again.
inline constexpr std::int32_t MoveNumberLimit = std::int32_t{1} << 24;

// The move number moved on by `by` (1 or -1), held within the limit.
inline std::int32_t MoveNumberAfter(std::int32_t n, int by) {
    const std::int32_t next = n + by;
    return next > MoveNumberLimit ? MoveNumberLimit : next < -MoveNumberLimit ? -MoveNumberLimit : next;
}

struct RecordEntry {
    std::int32_t Board[BoardSize];
    std::int32_t SquareWeights[BoardSize];
    std::int32_t ComputerDiscs;
    std::int32_t HumanDiscs;
    // The colours the position was played in, so that stepping back past a
    // setup that exchanged the codes still shows every disc as it was.
    std::int32_t ComputerImage;
    std::int32_t HumanImage;
    // The square of the move that led to this position; 0 for a position
    // handed over from board setup.
    std::int32_t LastMove;
};

struct GameState {
    std::int32_t Board[BoardSize];
    std::int32_t SquareWeights[BoardSize];
    std::int32_t ComputerDiscs;
    std::int32_t HumanDiscs;
    std::int32_t MoveNumber;
    std::int32_t RecordLength;
    RecordEntry GameRecord[RecordSize];
    // 1 for an entry written in the current line of play; entries left from
    // an earlier game, an abandoned line or skipped by a board setup hold 0
    // and are never shown by navigation.
    std::uint8_t RecordInLine[RecordSize];
    std::uint8_t HumanToMove[RecordSize];
    // Stands in for HumanToMove at move numbers outside the record, which
    // only board setups and game files reach: the turn flow there still
    // works, position by position, without touching memory outside the array.
    std::uint8_t HumanToMoveOutside;
    // The square of the move that led to the position on the board; 0 when
    // none did: the start, a pass, a board setup edit or exit.
    std::int32_t LastMove;
    // Per move number: the side (ComputerCode or HumanCode) that passed in
    // the position after that many moves, 0 when neither did. A pass leaves
    // no record entry; this is how the line of play still shows it.
    std::uint8_t SidePassed[RecordSize];
    std::int32_t HumanPassFlag;
    std::int32_t ComputerPassFlag;
    std::uint8_t HintBlocked;
    std::uint8_t SetupModeOn;
    std::int32_t ShowMovesOn;
    std::int32_t ComputerImage;
    std::int32_t HumanImage;
    // Indexed [column][row] with column and row 1..8; index 0 is unused.
    std::int32_t LegalMap[9][9];
    std::int32_t ClickColumn;
    std::int32_t ClickRow;
    std::int32_t MoveSquare;
    std::int32_t HumanMoveDone;
    std::int32_t CurrentSquare;
    std::int32_t FlipCount;
    std::int32_t BlockedDirections;
    // Positions 1..29 hold flipped squares; position 0 is never written.
    std::int32_t FlipList[FlipListSize];
    std::int32_t LevelNumber;
    std::int32_t LevelSchedule[ScheduleSize];
    std::int32_t SetupPiece;
    // What the window shows of the game beside the board (game/ShownFacts.h).
    ShownFacts Shown;

    // Working fields of the evaluation and the search.
    std::int32_t SearchPhase;
    // Positions 1..EmptyCount; room for every playing square.
    std::int32_t EmptySquares[65];
    std::int32_t EmptyCount;
    std::int32_t HintColumn;
    std::int32_t HintRow;
    std::int32_t Penalty;
    SearchWork Search;
};

// The HumanToMove entry for move number n, or the stand-in outside the record.
inline std::uint8_t& HumanToMoveAt(GameState& g, int n) {
    return n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
}
inline std::uint8_t HumanToMoveAt(const GameState& g, int n) {
    return n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
}

// A GameState with every field 0, as the window finds it before start-up.
void ClearGameState(GameState& g);

// Puts the game part of the state into the start position: the standard
// centre, or the swapped centre when inverted is true.
void SetUpStartPosition(GameState& g, bool inverted);

} // namespace wexel
