#include "game/Record.h"

#include <algorithm>
#include <cstring>

namespace wexel {

namespace {

int DiscsOnBoard(const GameState& g) {
    int discs = 0;
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && (g.Board[s] == ComputerCode || g.Board[s] == HumanCode)) ++discs;
    }
    return discs;
}

// The highest move number from which a line, one disc a move, cannot run
// past the record's last entry before the board is full; at least 1.
int HighestThatFits(const GameState& g) {
    return std::clamp(RecordSize - 1 - (64 - DiscsOnBoard(g)), 1, RecordSize - 1);
}

} // namespace

void RecordPosition(GameState& g) {
    g.MoveNumber = MoveNumberAfter(g.MoveNumber, 1);
    if (g.MoveNumber < 0) g.MoveNumber = 1;
    if (g.MoveNumber >= RecordSize) g.MoveNumber = HighestThatFits(g);
    g.RecordLength = g.MoveNumber;
    LeaveLineAbove(g, g.MoveNumber);
    RecordEntry& e = g.GameRecord[g.MoveNumber];
    std::memcpy(e.Board, g.Board, sizeof e.Board);
    std::memcpy(e.SquareWeights, g.SquareWeights, sizeof e.SquareWeights);
    e.ComputerDiscs = g.ComputerDiscs;
    e.HumanDiscs = g.HumanDiscs;
    e.ComputerImage = g.ComputerImage;
    e.HumanImage = g.HumanImage;
    e.LastMove = g.LastMove;
    g.RecordInLine[g.MoveNumber] = 1;
    g.SidePassed[g.MoveNumber] = 0;
}

void RecordSetUpPosition(GameState& g) {
    const int next = g.MoveNumber + 1;
    if (next < 0) {
        g.MoveNumber = 0;
    } else if (next >= MoveNumberRange) {
        g.MoveNumber = std::min(next, HighestThatFits(g)) - 1;
    }
    RecordPosition(g);
}

void RestoreEntry(GameState& g, int n) {
    const RecordEntry& e = g.GameRecord[n];
    g.ComputerDiscs = e.ComputerDiscs;
    g.HumanDiscs = e.HumanDiscs;
    std::memcpy(g.Board, e.Board, sizeof g.Board);
    std::memcpy(g.SquareWeights, e.SquareWeights, sizeof g.SquareWeights);
    g.ComputerImage = e.ComputerImage;
    g.HumanImage = e.HumanImage;
    g.LastMove = e.LastMove;
}

void LeaveLineAbove(GameState& g, int n) {
    for (int i = std::max(n + 1, 0); i < RecordSize; ++i) {
        g.RecordInLine[i] = 0;
        g.SidePassed[i] = 0;
    }
}

void NotePass(GameState& g, int n, int side) {
    if (n >= 0 && n < RecordSize) g.SidePassed[n] = static_cast<std::uint8_t>(side);
}

} // namespace wexel
