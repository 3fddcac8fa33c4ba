// The fast search compiled for processors that count bits in one
// instruction; FindComputerMove calls it only where the processor has it.
#define WEXEL_SEARCH_VARIANT popcnt
#include "engine/FastSearch.inc"
