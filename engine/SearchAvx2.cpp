// The fast search compiled for processors with 256-bit integer vectors
// (built with -mavx2, so the move generation takes its AVX2 form): a move's
// flips and a side's legal moves along four directions at once.
// FindComputerMove calls it only where the processor has them.
#define WEXEL_SEARCH_VARIANT avx2
#include "engine/FastSearch.inc"
