// A move's flips and a side's legal moves with 256-bit integer vectors: four
// directions at a time. Only for compilations with AVX2 (-mavx2); included
// through MoveGen.h, which picks it there.
#pragma once

#if !defined(__AVX2__)
#error "engine/movegen/FlipsAvx2.h needs a compilation with AVX2 (-mavx2)"
#endif

#include <immintrin.h>

#include "engine/movegen/BitLayout.h"

namespace wexel::movegen {
namespace {

// The eight directions in two registers of four lanes: towards higher bits
// the steps +1, +10, +11 and +9 squares (1, 8, 9 and 7 bits), towards lower
// bits the same steps back. The board is stored column by column, so every
// direction is a plain shift of the whole set, and the usual doubling forms
// run on four directions at once.
inline __m256i Lanes(Bits a, Bits b, Bits c, Bits d) {
    return _mm256_set_epi64x(static_cast<long long>(d), static_cast<long long>(c),
                             static_cast<long long>(b), static_cast<long long>(a));
}

inline Bits AnyLane(__m256i v) {
    const __m128i h = _mm_or_si128(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    return static_cast<Bits>(_mm_cvtsi128_si64(h)) | static_cast<Bits>(_mm_extract_epi64(h, 1));
}

// The opposing discs that a move on bit `b` flips.
inline Bits FlipsOf(int b, Bits own, Bits opp) {
    const __m256i mine = _mm256_set1_epi64x(static_cast<long long>(own));
    const __m256i theirs = _mm256_set1_epi64x(static_cast<long long>(opp));
    const __m256i zero = _mm256_setzero_si256();
    // Towards higher bits the first square without an opposing disc is the
    // lowest bit of the line that is not the opponent's.
    const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(LineRays.Up[b]));
    const __m256i upStop = _mm256_andnot_si256(theirs, up);
    const __m256i upEnd =
        _mm256_and_si256(_mm256_and_si256(upStop, _mm256_sub_epi64(zero, upStop)), mine);
    const __m256i upFlips =
        _mm256_andnot_si256(_mm256_cmpeq_epi64(upEnd, zero),
                            _mm256_and_si256(_mm256_add_epi64(upEnd, _mm256_set1_epi64x(-1)), up));
    // Towards lower bits it is the highest one: spread it down to every bit
    // below, and the line above that is the run.
    const __m256i down = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(LineRays.Down[b]));
    __m256i below = _mm256_andnot_si256(theirs, down);
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 1));
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 2));
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 4));
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 8));
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 16));
    below = _mm256_or_si256(below, _mm256_srli_epi64(below, 32));
    const __m256i downEnd =
        _mm256_and_si256(_mm256_andnot_si256(_mm256_srli_epi64(below, 1), below), mine);
    const __m256i downFlips =
        _mm256_andnot_si256(_mm256_cmpeq_epi64(downEnd, zero), _mm256_andnot_si256(below, down));
    return AnyLane(_mm256_or_si256(upFlips, downFlips));
}

// The squares of `empty` on which the side with `own` may move.
inline Bits LegalMoves(Bits own, Bits opp, Bits empty) {
    const __m256i step = Lanes(1, 8, 9, 7);
    const __m256i twoSteps = Lanes(2, 16, 18, 14);
    const __m256i mine = _mm256_set1_epi64x(static_cast<long long>(own));
    const __m256i o = _mm256_and_si256(_mm256_set1_epi64x(static_cast<long long>(opp)),
                                       Lanes(InnerRows, ~Bits{0}, InnerRows, InnerRows));
    const __m256i pairsUp = _mm256_and_si256(o, _mm256_sllv_epi64(o, step));
    const __m256i pairsDown = _mm256_and_si256(o, _mm256_srlv_epi64(o, step));
    __m256i up = _mm256_and_si256(o, _mm256_sllv_epi64(mine, step));
    __m256i down = _mm256_and_si256(o, _mm256_srlv_epi64(mine, step));
    up = _mm256_or_si256(up, _mm256_and_si256(o, _mm256_sllv_epi64(up, step)));
    down = _mm256_or_si256(down, _mm256_and_si256(o, _mm256_srlv_epi64(down, step)));
    up = _mm256_or_si256(up, _mm256_and_si256(pairsUp, _mm256_sllv_epi64(up, twoSteps)));
    down = _mm256_or_si256(down, _mm256_and_si256(pairsDown, _mm256_srlv_epi64(down, twoSteps)));
    up = _mm256_or_si256(up, _mm256_and_si256(pairsUp, _mm256_sllv_epi64(up, twoSteps)));
    down = _mm256_or_si256(down, _mm256_and_si256(pairsDown, _mm256_srlv_epi64(down, twoSteps)));
    return AnyLane(_mm256_or_si256(_mm256_sllv_epi64(up, step), _mm256_srlv_epi64(down, step))) &
           empty;
}

} // namespace
} // namespace wexel::movegen
