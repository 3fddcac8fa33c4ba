// The features of the solver's ordering evaluation: a few counts of a
// position, from the side to move's point of view, cheap on bitboards (the
// evaluation runs at every leaf of every ordering search). The solver
// weighs them with the weights of OrderWeights.h, which
// bench/FitOrderEvaluation.cpp fits on exactly solved positions with these
// very functions.
//
// Every feature is the same for the eight mirror images and rotations of a
// position, so it does not depend on which bit layout the sets are in (the
// solver's, engine/movegen/BitLayout.h, or the caller's square order), as
// long as both sets are in the same one.
//
// Everything has internal linkage: each compilation of the search has its
// own copy, built for its instruction set.
#pragma once

#include <cstdint>

#include "engine/movegen/MoveGen.h"

namespace wexel::solver {
namespace {

using OrderBits = std::uint64_t;

enum OrderFeature {
    // Moves of the side to move less the opponent's.
    MobilityFeature,
    // Of those, the moves on corners, counted again.
    CornerMoveFeature,
    // Empty squares next to the mover's discs (where the opponent may move
    // later), and next to the opponent's.
    OwnFrontierFeature,
    OtherFrontierFeature,
    // Corners held, mover's less opponent's.
    CornerFeature,
    // Discs diagonally next to an empty corner (X squares), and beside one
    // on the edge (C squares), mover's less opponent's.
    XSquareFeature,
    CSquareFeature,
    // Discs on an edge in an unbroken run of one colour from a corner: no
    // move can flip them. Corners count once for each of their two edges.
    EdgeAnchoredFeature,
    // Discs, mover's less opponent's.
    DiscFeature,
    OrderFeatureCount
};

constexpr OrderBits OrderCorners = 0x8100000000000081ULL;

// Squares of both layouts: the corners are bits 0, 7, 56 and 63 in each,
// and the mirror that maps one layout on the other maps these sets on
// themselves.
inline OrderBits XSquaresBeside(OrderBits corners) {
    return ((corners & 1) << 9) | ((corners >> 56 & 1) << 49) | ((corners >> 7 & 1) << 14) |
           ((corners >> 63 & 1) << 54);
}
inline OrderBits CSquaresBeside(OrderBits corners) {
    const OrderBits a = corners & 1;
    const OrderBits b = corners >> 7 & 1;
    const OrderBits c = corners >> 56 & 1;
    const OrderBits d = corners >> 63 & 1;
    return (a << 1) | (a << 8) | (b << 6) | (b << 15) | (c << 57) | (c << 48) | (d << 62) | (d << 55);
}

// The empty squares next to a disc of `discs`.
inline OrderBits FrontierOf(OrderBits discs, OrderBits empty) {
    constexpr OrderBits NotFirst = ~0x0101010101010101ULL;
    constexpr OrderBits NotLast = ~0x8080808080808080ULL;
    const OrderBits down = (discs << 1) & NotFirst;
    const OrderBits up = (discs >> 1) & NotLast;
    const OrderBits line = discs | down | up;
    return (line | (line << 8) | (line >> 8) | down | up) & empty;
}

// For the eight squares of an edge as a byte (bit i: the i-th square),
// how many are in an unbroken run of set bits from either end.
struct EdgeRunTable {
    std::uint8_t count[256] = {};
    constexpr EdgeRunTable() {
        for (int b = 0; b < 256; ++b) {
            if (b == 255) {
                count[b] = 8;
                continue;
            }
            int n = 0;
            for (int i = 0; i < 8 && (b >> i & 1); ++i) ++n;
            for (int i = 7; i >= 0 && (b >> i & 1); --i) ++n;
            count[b] = static_cast<std::uint8_t>(n);
        }
    }
};
constexpr EdgeRunTable EdgeRuns{};

// The anchored edge discs of `discs`: the two edges that are bytes of the
// set and the two that are every eighth bit, gathered into a byte.
inline int EdgeAnchored(OrderBits discs) {
    constexpr OrderBits Spread = 0x0101010101010101ULL;
    constexpr OrderBits Gather = 0x0102040810204080ULL;
    const unsigned first = static_cast<unsigned>(discs & 0xff);
    const unsigned last = static_cast<unsigned>(discs >> 56);
    const unsigned low = static_cast<unsigned>(((discs & Spread) * Gather) >> 56);
    const unsigned high = static_cast<unsigned>((((discs >> 7) & Spread) * Gather) >> 56);
    return EdgeRuns.count[first] + EdgeRuns.count[last] + EdgeRuns.count[low] + EdgeRuns.count[high];
}

// The features of the position with `mover` to move, given both sides'
// moves.
inline void OrderFeaturesOf(OrderBits mover, OrderBits other, OrderBits moverMoves, OrderBits otherMoves,
                            int* f) {
    using movegen::Count;
    const OrderBits empty = ~(mover | other);
    const OrderBits emptyCorners = empty & OrderCorners;
    const OrderBits x = XSquaresBeside(emptyCorners);
    const OrderBits c = CSquaresBeside(emptyCorners);
    f[MobilityFeature] = Count(moverMoves) - Count(otherMoves);
    f[CornerMoveFeature] = Count(moverMoves & OrderCorners) - Count(otherMoves & OrderCorners);
    f[OwnFrontierFeature] = Count(FrontierOf(mover, empty));
    f[OtherFrontierFeature] = Count(FrontierOf(other, empty));
    f[CornerFeature] = Count(mover & OrderCorners) - Count(other & OrderCorners);
    f[XSquareFeature] = Count(mover & x) - Count(other & x);
    f[CSquareFeature] = Count(mover & c) - Count(other & c);
    f[EdgeAnchoredFeature] = EdgeAnchored(mover) - EdgeAnchored(other);
    f[DiscFeature] = Count(mover) - Count(other);
}

} // namespace
} // namespace wexel::solver
