// The board as two 64-bit sets, one per side, and the lines through every
// square: the layout that the search's move generation works on.
//
// Bit 8 * (column - 1) + (row - 1) stands for square 10 * column + row
// (columns and rows 1..8), so counting the bits upwards walks the board
// column by column. A step of +1 square (one row down) is one bit, +10 (one
// column right) eight bits, +11 nine bits and +9 seven bits.
//
// Everything here has internal linkage (an unnamed namespace): each
// compilation for an instruction set keeps copies of its own, so the linker
// never hands one built for a newer processor to the portable compilation.
// See MoveGen.h for how a search uses these headers.
#pragma once

#include <bit>
#include <cstdint>

namespace wexel::movegen {
namespace {

using Bits = std::uint64_t;

constexpr int BitOf(int square) {
    return 8 * (square / 10 - 1) + square % 10 - 1;
}
constexpr int SquareOfBit(int bit) {
    return 10 * (bit / 8 + 1) + bit % 8 + 1;
}
constexpr Bits MaskOf(int square) {
    return Bits{1} << BitOf(square);
}

// The number of discs (set bits) in `b`: one instruction where the
// compilation may use it.
inline int Count(Bits b) {
    return std::popcount(b);
}

// Row 1 and row 8 as bits: a step that changes the row must not carry a disc
// from the bottom of one column to the top of the next.
constexpr Bits NotTopRow = ~Bits{0x0101010101010101};
constexpr Bits NotBottomRow = ~Bits{0x8080808080808080};
constexpr Bits InnerRows = NotTopRow & NotBottomRow;

// Moves every disc of `b` one square along the direction whose square-number
// step is D; discs that would leave the board vanish.
template <int D> constexpr Bits Step(Bits b) {
    if constexpr (D == 1) return (b << 1) & NotTopRow;
    if constexpr (D == -1) return (b >> 1) & NotBottomRow;
    if constexpr (D == 10) return b << 8;
    if constexpr (D == -10) return b >> 8;
    if constexpr (D == 11) return (b << 9) & NotTopRow;
    if constexpr (D == -11) return (b >> 9) & NotBottomRow;
    if constexpr (D == 9) return (b << 7) & NotBottomRow;
    if constexpr (D == -9) return (b >> 7) & NotTopRow;
}

// Moves every disc of `b` `steps` squares along the direction whose
// square-number step is D, with no regard for the edges: the caller keeps
// discs off the rows where a step would wrap into the next column.
template <int D, int Steps = 1> constexpr Bits Shift(Bits b) {
    constexpr int n = Steps * (D == 1 ? 1 : D == -1 ? -1 : D > 0 ? D - 2 : D + 2);
    if constexpr (n > 0) {
        return b << n;
    } else {
        return b >> -n;
    }
}

// For every square and direction, the squares from the next one along the
// line to the edge of the board.
struct Rays {
    Bits Up[64][4];   // steps +1, +10, +11, +9: towards higher bits
    Bits Down[64][4]; // steps -1, -10, -11, -9: towards lower bits
};

constexpr Rays MakeRays() {
    Rays rays{};
    constexpr int dx[4] = {0, 1, 1, 1};
    constexpr int dy[4] = {1, 0, 1, -1};
    for (int b = 0; b < 64; ++b) {
        for (int d = 0; d < 4; ++d) {
            for (const int sign : {1, -1}) {
                Bits ray = 0;
                int x = b / 8 + sign * dx[d];
                int y = b % 8 + sign * dy[d];
                for (; x >= 0 && x < 8 && y >= 0 && y < 8; x += sign * dx[d], y += sign * dy[d]) {
                    ray |= Bits{1} << (8 * x + y);
                }
                (sign > 0 ? rays.Up : rays.Down)[b][d] = ray;
            }
        }
    }
    return rays;
}

constexpr Rays LineRays = MakeRays();

} // namespace
} // namespace wexel::movegen
