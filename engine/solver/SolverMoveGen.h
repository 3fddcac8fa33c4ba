// The solver's own move generation on 64-bit disc sets, kept in this one
// file until the fast search's move generation is shared.
//
// Bit i is square i: a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63
// (columns a..h from the left, rows 1..8 from the top).
//
// The functions are static so that each compilation of the search (one per
// instruction set) keeps a copy of its own, built for that instruction set.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace wexel::solver {

using Bits = std::uint64_t;

namespace movegen_detail {

// For each square and each of the eight directions, the squares beyond it
// up to the edge. Directions 0..3 go to higher squares (east, south-west,
// south, south-east), 4..7 to lower ones (the opposites).
struct Rays {
    std::array<std::array<Bits, 8>, 64> up{};
    constexpr Rays() {
        constexpr int dx[8] = {1, -1, 0, 1, -1, 1, 0, -1};
        constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        for (int s = 0; s < 64; ++s) {
            for (int d = 0; d < 8; ++d) {
                Bits ray = 0;
                int x = s % 8 + dx[d];
                int y = s / 8 + dy[d];
                while (x >= 0 && x < 8 && y >= 0 && y < 8) {
                    ray |= Bits{1} << (y * 8 + x);
                    x += dx[d];
                    y += dy[d];
                }
                up[s][d] = ray;
            }
        }
    }
};

inline constexpr Rays RayTable{};

// Flips along a ray towards higher squares: the opponent's discs up to the
// first square that is not the opponent's, when that square is the mover's.
static inline Bits FlipsUp(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    const Bits first = stop & (0 - stop);
    return (first & own) != 0 ? (first - 1) & ray : 0;
}

// The same towards lower squares: the first stop is the highest one.
static inline Bits FlipsDown(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    if (stop == 0) return 0;
    const Bits first = Bits{1} << (63 - std::countl_zero(stop));
    return (first & own) != 0 ? ray & ~((first << 1) - 1) : 0;
}

template <int Shift, Bits Mask>
static inline Bits MovesAlong(Bits own, Bits opp) {
    const Bits o = opp & Mask;
    Bits f;
    if constexpr (Shift > 0) {
        f = o & (own << Shift);
        f |= o & (f << Shift);
        f |= o & (f << Shift);
        f |= o & (f << Shift);
        f |= o & (f << Shift);
        f |= o & (f << Shift);
        return f << Shift;
    } else {
        f = o & (own >> -Shift);
        f |= o & (f >> -Shift);
        f |= o & (f >> -Shift);
        f |= o & (f >> -Shift);
        f |= o & (f >> -Shift);
        f |= o & (f >> -Shift);
        return f >> -Shift;
    }
}

// Discs that can be passed over sideways: not on the a or h file.
inline constexpr Bits Inner = 0x7e7e7e7e7e7e7e7eULL;

} // namespace movegen_detail

// The discs a move of `own` on square s flips (none: not a legal move).
static inline Bits Flips(int s, Bits own, Bits opp) {
    using namespace movegen_detail;
    const std::array<Bits, 8>& r = RayTable.up[s];
    return FlipsUp(r[0], own, opp) | FlipsUp(r[1], own, opp) | FlipsUp(r[2], own, opp) |
           FlipsUp(r[3], own, opp) | FlipsDown(r[4], own, opp) | FlipsDown(r[5], own, opp) |
           FlipsDown(r[6], own, opp) | FlipsDown(r[7], own, opp);
}

// The squares where `own` may move.
static inline Bits Moves(Bits own, Bits opp) {
    using namespace movegen_detail;
    constexpr Bits All = ~Bits{0};
    const Bits m = MovesAlong<1, Inner>(own, opp) | MovesAlong<-1, Inner>(own, opp) |
                   MovesAlong<8, All>(own, opp) | MovesAlong<-8, All>(own, opp) |
                   MovesAlong<7, Inner>(own, opp) | MovesAlong<-7, Inner>(own, opp) |
                   MovesAlong<9, Inner>(own, opp) | MovesAlong<-9, Inner>(own, opp);
    return m & ~(own | opp);
}

} // namespace wexel::solver
