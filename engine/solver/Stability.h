// Discs that no later move can flip, found conservatively: a disc is held
// along a line (a row, a column or one of the two diagonals through it) when
// that line is full, or when its neighbour on that line, on either side, is
// the edge of the board or a disc of the same colour that is held itself.
// A disc held along all four lines stays its colour to the end of the game.
//
// The sets are in the bit layout of engine/movegen/BitLayout.h: bit
// 8 * (column - 1) + (row - 1), so that one step down a column is one bit.
#pragma once

#include <array>
#include <cstdint>

namespace wexel::solver {

namespace stability_detail {

using Bits = std::uint64_t;

inline constexpr Bits TopRow = 0x0101010101010101ULL;
inline constexpr Bits BottomRow = 0x8080808080808080ULL;
inline constexpr Bits ColumnA = 0x00000000000000ffULL;
inline constexpr Bits ColumnH = 0xff00000000000000ULL;
inline constexpr Bits Rim = TopRow | BottomRow | ColumnA | ColumnH;

// The 15 diagonals of each direction.
struct Diagonals {
    std::array<Bits, 15> falling{};
    std::array<Bits, 15> rising{};
    constexpr Diagonals() {
        for (int b = 0; b < 64; ++b) {
            const int column = b / 8;
            const int row = b % 8;
            falling[row - column + 7] |= Bits{1} << b;
            rising[row + column] |= Bits{1} << b;
        }
    }
};

inline constexpr Diagonals DiagonalTable{};

} // namespace stability_detail

// The squares of every full column, row and diagonal, one set per direction.
struct FullLines {
    std::uint64_t columns, rows, falling, rising;
};

static inline FullLines FullLinesOf(std::uint64_t occupied) {
    using namespace stability_detail;
    FullLines f{};
    // A column is eight bits in a row.
    Bits t = occupied;
    t &= t >> 1;
    t &= t >> 2;
    t &= t >> 4;
    f.columns = (t & TopRow) * 0xff;
    // A row is every eighth bit.
    t = occupied;
    t &= t >> 8;
    t &= t >> 16;
    t &= t >> 32;
    f.rows = (t & ColumnA) * TopRow;
    f.falling = 0;
    f.rising = 0;
    for (int i = 0; i < 15; ++i) {
        const Bits falling = DiagonalTable.falling[i];
        const Bits rising = DiagonalTable.rising[i];
        if ((occupied & falling) == falling) f.falling |= falling;
        if ((occupied & rising) == rising) f.rising |= rising;
    }
    return f;
}

// The discs of `own` that stay its colour whatever is played.
static inline std::uint64_t StableDiscs(std::uint64_t own, std::uint64_t opp) {
    using namespace stability_detail;
    const FullLines full = FullLinesOf(own | opp);
    // Held along a line by the edge or by a full line alone.
    const Bits columnHeld = full.columns | TopRow | BottomRow;
    const Bits rowHeld = full.rows | ColumnA | ColumnH;
    const Bits fallingHeld = full.falling | Rim;
    const Bits risingHeld = full.rising | Rim;
    Bits stable = own & columnHeld & rowHeld & fallingHeld & risingHeld;
    if (stable == 0) return 0;
    while (true) {
        // The neighbours up and down the column, along the row, and along
        // both diagonals (one column and one row away each).
        const Bits column = columnHeld | ((stable << 1) & ~TopRow) | ((stable >> 1) & ~BottomRow);
        const Bits row = rowHeld | (stable << 8) | (stable >> 8);
        const Bits falling = fallingHeld | ((stable << 9) & ~TopRow) | ((stable >> 9) & ~BottomRow);
        const Bits rising = risingHeld | ((stable << 7) & ~BottomRow) | ((stable >> 7) & ~TopRow);
        const Bits next = own & column & row & falling & rising;
        if (next == stable) return stable;
        stable = next;
    }
}

} // namespace wexel::solver
