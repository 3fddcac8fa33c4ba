// FindComputerMove: picks the compilation of the fast search that suits the
// processor. Counting bits is the search's most frequent operation; where
// the processor counts them in one instruction the search runs more than
// twice as fast, and the portable compilation covers every other machine.
#define WEXEL_SEARCH_VARIANT portable
#include "engine/FastSearch.inc"

namespace wexel {

#if defined(WEXEL_POPCNT_SEARCH)
namespace popcnt {
void Find(GameState& g, Window& w);
}
#endif

void FindComputerMove(GameState& g, Window& w) {
#if defined(WEXEL_POPCNT_SEARCH)
    static const bool countsInHardware = __builtin_cpu_supports("popcnt");
    if (countsInHardware) {
        popcnt::Find(g, w);
        return;
    }
#endif
    portable::Find(g, w);
}

} // namespace wexel
