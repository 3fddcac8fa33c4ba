// Discs that no later move can flip, found conservatively: a disc is held
// along a line (a row, a column or one of the two diagonals through it) when
// that line is full, or when its neighbour on that line, on either side, is
// the edge of the board or a disc of the same colour that is held itself.
// A disc held along all four lines stays its colour to the end of the game.
#pragma once

#include <array>

#include "engine/solver/SolverMoveGen.h"

namespace wexel::solver {

namespace stability_detail {

inline constexpr Bits FileA = 0x0101010101010101ULL;
inline constexpr Bits FileH = 0x8080808080808080ULL;
inline constexpr Bits Row1 = 0x00000000000000ffULL;
inline constexpr Bits Row8 = 0xff00000000000000ULL;
inline constexpr Bits Rim = FileA | FileH | Row1 | Row8;

// The 15 diagonals of each direction (a1-h8 and h1-a8 ways).
struct Diagonals {
    std::array<Bits, 15> down{};
    std::array<Bits, 15> up{};
    constexpr Diagonals() {
        for (int s = 0; s < 64; ++s) {
            const int x = s % 8;
            const int y = s / 8;
            down[y - x + 7] |= Bits{1} << s;
            up[x + y] |= Bits{1} << s;
        }
    }
};

inline constexpr Diagonals DiagonalTable{};

} // namespace stability_detail

// The squares of every full row, column and diagonal, one set per direction.
struct FullLines {
    Bits rows, columns, down, up;
};

static inline FullLines FullLinesOf(Bits occupied) {
    using namespace stability_detail;
    FullLines f{};
    Bits t = occupied;
    t &= t >> 1;
    t &= t >> 2;
    t &= t >> 4;
    f.rows = (t & FileA) * 0xff;
    t = occupied;
    t &= t >> 8;
    t &= t >> 16;
    t &= t >> 32;
    f.columns = (t & Row1) * FileA;
    f.down = 0;
    f.up = 0;
    for (int i = 0; i < 15; ++i) {
        if ((occupied & DiagonalTable.down[i]) == DiagonalTable.down[i]) f.down |= DiagonalTable.down[i];
        if ((occupied & DiagonalTable.up[i]) == DiagonalTable.up[i]) f.up |= DiagonalTable.up[i];
    }
    return f;
}

// The discs of `own` that stay its colour whatever is played.
static inline Bits StableDiscs(Bits own, Bits opp) {
    using namespace stability_detail;
    const FullLines full = FullLinesOf(own | opp);
    // Held along a line by the edge or by a full line alone.
    const Bits rowHeld = full.rows | FileA | FileH;
    const Bits columnHeld = full.columns | Row1 | Row8;
    const Bits downHeld = full.down | Rim;
    const Bits upHeld = full.up | Rim;
    Bits stable = own & rowHeld & columnHeld & downHeld & upHeld;
    if (stable == 0) return 0;
    while (true) {
        const Bits row = rowHeld | ((stable << 1) & ~FileA) | ((stable >> 1) & ~FileH);
        const Bits column = columnHeld | (stable << 8) | (stable >> 8);
        const Bits down = downHeld | ((stable << 9) & ~FileA) | ((stable >> 9) & ~FileH);
        const Bits up = upHeld | ((stable << 7) & ~FileH) | ((stable >> 7) & ~FileA);
        const Bits next = own & row & column & down & up;
        if (next == stable) return stable;
        stable = next;
    }
}

} // namespace wexel::solver
