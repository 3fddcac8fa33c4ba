#include "reference/Penalties.h"

namespace wexel {

template <int Mover> void PenaltyAfterMove(GameState& g) {
    constexpr int Opponent = 3 - Mover;
    g.Penalty = 0;
    if (g.SearchPhase != 2) {
        // The opponent's legal moves among the listed squares, each once.
        static constexpr int Order[8] = {1, 11, -9, -10, 10, 9, -1, -11};
        for (int i = 1; i <= g.EmptyCount; ++i) {
            const int s = g.EmptySquares[i];
            if (g.Board[s] != Empty) continue;
            for (const int d : Order) {
                int p = s + d;
                if (g.Board[p] != Mover) continue;
                do p += d;
                while (g.Board[p] == Mover);
                if (g.Board[p] == Opponent) {
                    if (g.SquareWeights[s] >= -2) g.Penalty += 1;
                    break;
                }
            }
        }
        if (g.Search.ScheduleMoveNumber <= g.LevelSchedule[8]) {
            for (int c = 0; c < 4; ++c) {
                if (g.Board[Corners[c]] == Empty) continue;
                for (const int n : CornerEdgeNeighbours[c]) {
                    if (g.Board[n] == Mover) g.Penalty -= 8;
                }
            }
        }
    }
    if (g.SearchPhase != 3) {
        // Potential mobility: empty listed squares next to the mover's discs.
        static constexpr int Neighbours[8] = {-1, 1, -10, 10, -11, 11, 9, -9};
        for (int i = 1; i <= g.EmptyCount; ++i) {
            const int s = g.EmptySquares[i];
            if (g.Board[s] != Empty) continue;
            int k = 0;
            for (const int d : Neighbours) k += g.Board[s + d] == Mover ? 1 : 0;
            if (k >= 1) g.Penalty += k + 1;
        }
        for (int c = 0; c < 4; ++c) {
            if (g.Board[Corners[c]] == Empty) continue;
            for (const int n : CornerEdgeNeighbours[c]) {
                if (g.Board[n] == Mover) g.Penalty -= 30;
            }
        }
    }
}

template void PenaltyAfterMove<ComputerCode>(GameState&);
template void PenaltyAfterMove<HumanCode>(GameState&);

void PenaltyAfterComputerMove(GameState& g) {
    PenaltyAfterMove<ComputerCode>(g);
}
void PenaltyAfterHumanMove(GameState& g) {
    PenaltyAfterMove<HumanCode>(g);
}

} // namespace wexel
