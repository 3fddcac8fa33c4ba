// The rules of play: legality and flips for either side, the human's move,
// the human's pass test and the map of the human's legal moves.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

// The eight directions, always tried in this order.
inline constexpr int Directions[8] = {1, 11, -9, -10, 10, 9, -1, -11};

// Tests a move of side `Own` on CurrentSquare (an empty playing square).
// Leaves the flipped squares in FlipList positions 1..FlipCount-1, grouped by
// direction and from the nearest square outwards, and in BlockedDirections
// the number of directions that flip nothing (8: illegal). Board is not
// changed. The border ring ends every walk, so nothing is bounds-tested.
template <int Own> inline void CollectFlips(GameState& g) {
    constexpr int Opp = 3 - Own;
    const int square = g.CurrentSquare;
    int count = 1;
    int blocked = 0;
    for (const int d : Directions) {
        int p = square + d;
        if (g.Board[p] != Opp) {
            ++blocked;
            continue;
        }
        const int start = count;
        do {
            g.FlipList[count++] = p;
            p += d;
        } while (g.Board[p] == Opp);
        if (g.Board[p] != Own) {
            // Ended by an empty or border square: nothing flips this way; the
            // squares written stay behind as leftovers.
            count = start;
            ++blocked;
        }
    }
    g.FlipCount = count;
    g.BlockedDirections = blocked;
}

inline void CollectFlipsComputer(GameState& g) {
    CollectFlips<ComputerCode>(g);
}
inline void CollectFlipsHuman(GameState& g) {
    CollectFlips<HumanCode>(g);
}

// Plays ClickColumn, ClickRow for the human when that is allowed and legal;
// HumanMoveDone tells whether it was played. Draws and records the move.
void PlayHumanMove(GameState& g, Window& w);

// HumanPassFlag := 1 exactly when the human has no legal move.
void UpdateHumanPassFlag(GameState& g);

// LegalMap := the human's legal moves in the current position.
void ComputeLegalMap(GameState& g);

// Whether side `code` has a legal move on Board; reads nothing else and
// writes nothing, for the parts of the window that only look at the game.
bool HasLegalMove(const GameState& g, int code);

} // namespace wexel
