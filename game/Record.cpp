#include "game/Record.h"

#include <algorithm>
#include <cstring>

namespace wexel {

void RecordPosition(GameState& g) {
    g.MoveNumber = MoveNumberAfter(g.MoveNumber, 1);
    g.RecordLength = g.MoveNumber;
    LeaveLineAbove(g, g.MoveNumber);
    if (g.MoveNumber < 0 || g.MoveNumber >= RecordSize) return;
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
