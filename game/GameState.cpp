#include "game/GameState.h"

#include <cstring>

#include "game/SquareWeights.h"

namespace wexel {

void ClearGameState(GameState& g) {
    std::memset(&g, 0, sizeof g);
}

void SetUpStartPosition(GameState& g, bool inverted) {
    for (int s = 0; s < BoardSize; ++s) {
        if (IsPlayingSquare(s)) {
            g.Board[s] = Empty;
            g.SquareWeights[s] = 0;
        } else {
            g.Board[s] = Border;
        }
    }
    g.ComputerImage = 1;
    g.HumanImage = 2;
    g.ComputerDiscs = 2;
    g.HumanDiscs = 2;
    g.ComputerPassFlag = 0;
    g.HumanPassFlag = 0;
    g.MoveNumber = 0;
    g.RecordLength = 0;
    // The old entries stay in the record but belong to no line of play now.
    std::memset(g.RecordInLine, 0, sizeof g.RecordInLine);
    std::memset(g.SidePassed, 0, sizeof g.SidePassed);
    g.LastMove = 0;
    ResetSquareWeights(g);
    const std::int32_t diagonal = inverted ? HumanCode : ComputerCode;
    const std::int32_t other = inverted ? ComputerCode : HumanCode;
    g.Board[44] = diagonal;
    g.Board[55] = diagonal;
    g.Board[54] = other;
    g.Board[45] = other;
}

} // namespace wexel
