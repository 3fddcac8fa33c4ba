// The move generation of the search, for every search that shares it: the
// bit layout and lines (BitLayout.h) and a move's flips and a side's legal
// moves in the form for the processor the including file is compiled for.
//
//   Bits FlipsOf(int bit, Bits own, Bits opp)      the opposing discs a move
//                                                  of `own` on `bit` flips (0:
//                                                  not a legal move)
//   Bits LegalMoves(Bits own, Bits opp, Bits empty) the squares of `empty`
//                                                  `own` may move on; pass
//                                                  ~(own | opp) for all
//   int Count(Bits b)                              the discs of a set
//   BitOf, SquareOfBit, MaskOf                     bit <-> square 10*col+row
//
// Playing a move of `own` on `bit`: own |= (Bits{1} << bit) | flips; opp &= ~flips.
//
// A search that uses them is compiled once per instruction set, as the fast
// search is (engine/Search.cpp, SearchPopcnt.cpp, SearchAvx2.cpp): one file
// per compilation, each defining the search in a namespace of its own and
// including this header, added to the build with
// wexel_instruction_set_sources() in engine/CMakeLists.txt, which compiles
// them plain, with -mpopcnt and with -mpopcnt -mavx2. This header gives the
// AVX2 form where the compiler has AVX2 (__AVX2__) and the portable form
// otherwise; with -mpopcnt the portable form counts bits in one
// instruction. At run time BestSearchBuild() (engine/Search.h) tells which
// compilation the processor runs; the macros WEXEL_POPCNT_SEARCH and
// WEXEL_AVX2_SEARCH tell the rest of the engine which of them the build
// has.
#pragma once

#include "engine/movegen/BitLayout.h"

#if defined(__AVX2__)
#include "engine/movegen/FlipsAvx2.h"
#else
#include "engine/movegen/FlipsPortable.h"
#endif
