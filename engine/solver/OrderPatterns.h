// The patterns of the solver's ordering evaluation: the contents of a few
// groups of squares, each read as a number in base 3 (a digit a square: 0
// empty, 1 the side to move, 2 the opponent) that picks a weight from a
// table. Two kinds, each placed in the four ways the board's symmetries
// allow, all places of a kind sharing one table:
//
//   - an edge with the two X squares beside its corners (10 squares,
//     3^10 configurations): digits 0-7 the edge from one corner to the
//     other, digit 8 the X square by the first corner, digit 9 the one by
//     the last;
//   - the 3x3 block at a corner (9 squares, 3^9): digit 3 * dy + dx for the
//     square dx squares along one edge and dy along the other.
//
// Each kind is also the same read in its mirror image (the edge from its
// other end, the block with its two edges swapped); the fitting tool gives
// both readings one weight, so the sum over all places is the same for the
// eight mirror images and rotations of a position. It therefore does not
// depend on the bit layout (the solver's or the caller's square order),
// as long as both sides' sets are in the same one: the places below are
// written for any layout in which the corners are bits 0, 7, 56 and 63 and
// bit + 1 and bit + 8 are the squares next to a square along the two
// directions of the board.
//
// The squares of a place are gathered with shifts, masks and one
// multiplication into a binary number; a table turns it into its base-3
// value in digit order. No allocation, no file read; internal linkage, as
// for OrderFeatures.h.
#pragma once

#include <cstdint>

namespace wexel::solver {
namespace {

using PatternBits = std::uint64_t;

constexpr int EdgePatternSquares = 10;
constexpr int EdgePatternConfigs = 59049; // 3^10
constexpr int CornerPatternSquares = 9;
constexpr int CornerPatternConfigs = 19683; // 3^9
constexpr int PatternPlaces = 4;            // of each kind

// Bit i of a number of up to ten bits, as digit i of a number in base 3.
struct TernaryOfBinary {
    std::uint16_t value[1024] = {};
    constexpr TernaryOfBinary() {
        for (int b = 0; b < 1024; ++b) {
            int v = 0;
            int p = 1;
            for (int i = 0; i < 10; ++i, p *= 3) {
                if (b >> i & 1) v += p;
            }
            value[b] = static_cast<std::uint16_t>(v);
        }
    }
};
constexpr TernaryOfBinary Ternary{};

// The edge digits of one side's set at each of the four places: bits 0-7
// the edge, bit 8 and 9 its X squares.
[[gnu::always_inline]] inline void EdgeDigits(PatternBits b, unsigned* out) {
    constexpr PatternBits Spread = 0x0101010101010101ULL;
    constexpr PatternBits Gather = 0x0102040810204080ULL;
    // The edge of bits 0..7 (corners 0 and 7; X squares 9 and 14), that of
    // bits 56..63 (corners 56 and 63; X 49 and 54), that of every eighth
    // bit from 0 (corners 0 and 56; X 9 and 49) and from 7 (corners 7 and
    // 63; X 14 and 54). The multiplication gathers bit 8 * j into bit j.
    const unsigned x9 = static_cast<unsigned>(b >> 9 & 1);
    const unsigned x14 = static_cast<unsigned>(b >> 14 & 1);
    const unsigned x49 = static_cast<unsigned>(b >> 49 & 1);
    const unsigned x54 = static_cast<unsigned>(b >> 54 & 1);
    out[0] = static_cast<unsigned>(b & 0xff) | x9 << 8 | x14 << 9;
    out[1] = static_cast<unsigned>(b >> 56) | x49 << 8 | x54 << 9;
    out[2] = static_cast<unsigned>(((b & Spread) * Gather) >> 56) | x9 << 8 | x49 << 9;
    out[3] = static_cast<unsigned>((((b >> 7) & Spread) * Gather) >> 56) | x14 << 8 | x54 << 9;
}

// For nine bits in three rows of three, the base-3 value with each row's
// three digits in the other order (the corners whose block runs down the
// bits within a row).
struct TernaryOfReversedRows {
    std::uint16_t value[512] = {};
    constexpr TernaryOfReversedRows() {
        for (int b = 0; b < 512; ++b) {
            int v = 0;
            for (int i = 0; i < 9; ++i) {
                if (!(b >> i & 1)) continue;
                int p = 1;
                for (int d = 0; d < 3 * (i / 3) + 2 - i % 3; ++d) p *= 3;
                v += p;
            }
            value[b] = static_cast<std::uint16_t>(v);
        }
    }
};
constexpr TernaryOfReversedRows TernaryReversed{};

// The corner blocks of one side's set at each of the four places, as three
// rows of three bits (bit 3 * dy + x); corner 0: square dx + 8 dy (x = dx),
// corner 56: 56 + dx - 8 dy (x = dx), corner 7: 7 - dx + 8 dy and corner
// 63: 63 - dx - 8 dy (x = 2 - dx: read through TernaryReversed).
[[gnu::always_inline]] inline void CornerRows(PatternBits b, unsigned* out) {
    const auto row = [b](int shift) { return static_cast<unsigned>(b >> shift & 7); };
    out[0] = row(0) | row(8) << 3 | row(16) << 6;
    out[1] = row(56) | row(48) << 3 | row(40) << 6;
    out[2] = row(5) | row(13) << 3 | row(21) << 6;
    out[3] = row(61) | row(53) << 3 | row(45) << 6;
}

// The table indices of every place of the position with `mover` to move:
// edges first, then corner blocks.
constexpr int PatternIndexCount = 2 * PatternPlaces;
[[gnu::always_inline]] inline void PatternIndicesOf(PatternBits mover, PatternBits other, int* index) {
    unsigned m[PatternPlaces];
    unsigned o[PatternPlaces];
    EdgeDigits(mover, m);
    EdgeDigits(other, o);
    for (int k = 0; k < PatternPlaces; ++k) index[k] = Ternary.value[m[k]] + 2 * Ternary.value[o[k]];
    CornerRows(mover, m);
    CornerRows(other, o);
    index[PatternPlaces + 0] = Ternary.value[m[0]] + 2 * Ternary.value[o[0]];
    index[PatternPlaces + 1] = Ternary.value[m[1]] + 2 * Ternary.value[o[1]];
    index[PatternPlaces + 2] = TernaryReversed.value[m[2]] + 2 * TernaryReversed.value[o[2]];
    index[PatternPlaces + 3] = TernaryReversed.value[m[3]] + 2 * TernaryReversed.value[o[3]];
}

// The patterns' part of the evaluation: the weights of every place's
// configuration, from the tables for edges and for corner blocks.
[[gnu::always_inline]] inline int PatternScoreOf(PatternBits mover, PatternBits other, const std::int16_t* edgeWeights,
                          const std::int16_t* cornerWeights) {
    int index[PatternIndexCount];
    PatternIndicesOf(mover, other, index);
    int v = 0;
    for (int k = 0; k < PatternPlaces; ++k) v += edgeWeights[index[k]] + cornerWeights[index[PatternPlaces + k]];
    return v;
}

// The squares of each place in digit order, as bits (the definition the
// gathering above follows; the tests read positions through it).
constexpr int EdgePlaceSquares[PatternPlaces][EdgePatternSquares] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 9, 14},
    {56, 57, 58, 59, 60, 61, 62, 63, 49, 54},
    {0, 8, 16, 24, 32, 40, 48, 56, 9, 49},
    {7, 15, 23, 31, 39, 47, 55, 63, 14, 54},
};
constexpr int CornerPlaceSquares[PatternPlaces][CornerPatternSquares] = {
    {0, 1, 2, 8, 9, 10, 16, 17, 18},
    {56, 57, 58, 48, 49, 50, 40, 41, 42},
    {7, 6, 5, 15, 14, 13, 23, 22, 21},
    {63, 62, 61, 55, 54, 53, 47, 46, 45},
};

// The configuration read in the kind's mirror image: the edge from its
// other end, the corner block with its edges swapped.
constexpr int MirroredEdge(int index) {
    int digits[EdgePatternSquares];
    for (int i = 0; i < EdgePatternSquares; ++i, index /= 3) digits[i] = index % 3;
    int r = 0;
    for (int i = EdgePatternSquares - 1; i >= 0; --i) {
        const int from = i < 8 ? 7 - i : 17 - i; // 8 <-> 9
        r = 3 * r + digits[from];
    }
    return r;
}
constexpr int MirroredCorner(int index) {
    int digits[CornerPatternSquares];
    for (int i = 0; i < CornerPatternSquares; ++i, index /= 3) digits[i] = index % 3;
    int r = 0;
    for (int i = CornerPatternSquares - 1; i >= 0; --i) r = 3 * r + digits[3 * (i % 3) + i / 3];
    return r;
}

} // namespace
} // namespace wexel::solver
