// FindComputerMove: picks the compilation of the fast search that suits the
// processor. Counting bits is the search's most frequent operation; where
// the processor counts them in one instruction the search runs more than
// twice as fast; with 256-bit vectors a move's flips and a side's moves come
// four directions at a time. The portable compilation covers every other
// machine.
#define WEXEL_SEARCH_VARIANT portable
#include "engine/FastSearch.inc"

namespace wexel {

#if defined(WEXEL_POPCNT_SEARCH)
namespace popcnt {
void Find(GameState& g, Window& w);
}
#endif
#if defined(WEXEL_AVX2_SEARCH)
namespace avx2 {
void Find(GameState& g, Window& w);
}
#endif

bool FindComputerMoveAs(SearchBuild build, GameState& g, Window& w) {
    switch (build) {
    case SearchBuild::Portable:
        portable::Find(g, w);
        return true;
    case SearchBuild::Popcount:
#if defined(WEXEL_POPCNT_SEARCH)
        if (__builtin_cpu_supports("popcnt")) {
            popcnt::Find(g, w);
            return true;
        }
#endif
        return false;
    case SearchBuild::Vectors:
#if defined(WEXEL_AVX2_SEARCH)
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) {
            avx2::Find(g, w);
            return true;
        }
#endif
        return false;
    }
    return false;
}

void FindComputerMove(GameState& g, Window& w) {
    static const SearchBuild best = [] {
#if defined(WEXEL_AVX2_SEARCH)
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
            return SearchBuild::Vectors;
#endif
#if defined(WEXEL_POPCNT_SEARCH)
        if (__builtin_cpu_supports("popcnt")) return SearchBuild::Popcount;
#endif
        return SearchBuild::Portable;
    }();
    FindComputerMoveAs(best, g, w);
}

} // namespace wexel
