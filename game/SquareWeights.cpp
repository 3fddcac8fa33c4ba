#include "game/SquareWeights.h"

namespace wexel {

void ResetSquareWeights(GameState& g) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
    }
    for (int c = 0; c < 4; ++c) {
        g.SquareWeights[Corners[c]] = 30;
        g.SquareWeights[CornerEdgeNeighbours[c][0]] = -1;
        g.SquareWeights[CornerEdgeNeighbours[c][1]] = -1;
        g.SquareWeights[CornerDiagonals[c]] = -10;
    }
}

void ApplyEndgameWeights(GameState& g) {
    if (g.MoveNumber < EndgameFromMove) return;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // Only the edges and the corners' diagonal neighbours ever hold
            // anything but 0; the inner squares are left as they are.
            if (x == 1 || x == 8 || y == 1 || y == 8) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
    for (int c = 0; c < 4; ++c) {
        g.SquareWeights[CornerDiagonals[c]] = 0;
        g.SquareWeights[Corners[c]] = 10;
    }
}

} // namespace wexel
