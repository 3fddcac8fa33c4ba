// How deep a search went, read from what it examined, and how deep a
// schedule says it must go.
#pragma once

#include "game/GameState.h"

namespace wexel::test {

// The first ply that the last search examined as a last ply; plies above it
// never are.
inline int LowestLastPly(const GameState& g) {
    for (int k = 1; k <= MaxPly; ++k) {
        if (g.Search.LastPlies & (1u << k)) return k;
    }
    return 0;
}

// The last ply that `schedule` gives at move number n: 5 + the first element
// that is at least n, 16 when none is.
inline int LastPlyOf(const int* schedule, int n) {
    for (int i = 0; i < ScheduleSize; ++i) {
        if (n <= schedule[i]) return 5 + i;
    }
    return MaxPly;
}

// The move number at which a search reads its schedule: MoveNumber, but no
// more than the discs on the board less 3.
inline int ScheduleNumberOf(int moveNumber, int discs) {
    return moveNumber < discs - 3 ? moveNumber : discs - 3;
}

} // namespace wexel::test
