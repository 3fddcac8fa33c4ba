// A move's flips and a side's legal moves in plain C++: the form for every
// processor, and, compiled with -mpopcnt, the form for processors that count
// bits in one instruction (the text is the same; Count becomes one
// instruction). Included through MoveGen.h, which picks it unless the
// compilation has AVX2.
#pragma once

#include "engine/movegen/BitLayout.h"

namespace wexel::movegen {
namespace {

// Along a line towards higher bits the first square without an opposing
// disc is the lowest such bit of the line; the move flips the run before it
// when a disc of the mover stands there.
inline Bits FlipsUp(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    const Bits outflank = stop & (Bits{0} - stop) & own;
    return (outflank - (outflank != 0 ? 1 : 0)) & ray;
}

// Towards lower bits the first square without an opposing disc is the
// highest such bit of the line.
inline Bits FlipsDown(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    const Bits outflank = (Bits{0x8000000000000000} >> std::countl_zero(stop | 1)) & stop & own;
    return ray & (Bits{0} - (outflank << 1));
}

// The opposing discs that a move on bit `b` flips.
inline Bits FlipsOf(int b, Bits own, Bits opp) {
    const Bits* up = LineRays.Up[b];
    const Bits* down = LineRays.Down[b];
    return FlipsUp(up[0], own, opp) | FlipsUp(up[1], own, opp) | FlipsUp(up[2], own, opp) |
           FlipsUp(up[3], own, opp) | FlipsDown(down[0], own, opp) | FlipsDown(down[1], own, opp) |
           FlipsDown(down[2], own, opp) | FlipsDown(down[3], own, opp);
}

// The squares of `empty` that end a run of opposing discs started by one of
// the mover's discs along D. Runs grow by one square, then by two at a time.
template <int D> inline Bits MovesAlong(Bits own, Bits opp, Bits empty) {
    const Bits o = D == 10 || D == -10 ? opp : opp & InnerRows;
    Bits run = o & Shift<D>(own);
    run |= o & Shift<D>(run);
    const Bits pairs = o & Shift<D>(o);
    run |= pairs & Shift<D, 2>(run);
    run |= pairs & Shift<D, 2>(run);
    return Shift<D>(run) & empty;
}

// The squares of `empty` on which the side with `own` may move.
inline Bits LegalMoves(Bits own, Bits opp, Bits empty) {
    return MovesAlong<1>(own, opp, empty) | MovesAlong<11>(own, opp, empty) |
           MovesAlong<-9>(own, opp, empty) | MovesAlong<-10>(own, opp, empty) |
           MovesAlong<10>(own, opp, empty) | MovesAlong<9>(own, opp, empty) |
           MovesAlong<-1>(own, opp, empty) | MovesAlong<-11>(own, opp, empty);
}

} // namespace
} // namespace wexel::movegen
