// FindComputerMove: picks the compilation of the fast search (engine/search/)
// that suits the processor. Counting bits is the search's most frequent
// operation; where the processor counts them in one instruction the search
// runs more than twice as fast; with 256-bit vectors a move's flips and a
// side's moves come four directions at a time. The portable compilation
// covers every other machine.
#include "engine/Search.h"

#include "engine/search/KnownValueTable.h"

#include <new>

namespace wexel {

namespace portable {
void Find(GameState& g, Window& w);
}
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

KnownValueTable& ThisThreadsKnownValues() {
    alignas(64) static thread_local KnownValue entries[std::size_t{1} << KnownValueBits];
    static thread_local std::atomic<std::uint16_t> tags[std::size_t{1} << KnownValueBits];
    static thread_local KnownValueTable table{entries, tags, 64 - KnownValueBits, 0};
    return table;
}

SearchScratch& ThisThreadsSearchScratch() {
    static thread_local SearchScratch scratch;
    return scratch;
}

KnownValueTable& SharedKnownValues() {
    // Taken from the heap the first time a search spreads, so that a
    // program that never spreads (or has no room for it) does not carry it;
    // where there is no room, a table of a thread's size serves.
    static KnownValueTable table = [] {
        constexpr std::size_t count = std::size_t{1} << SharedKnownValueBits;
        // Each pair of entries on a cache line of its own.
        auto* tags = new (std::nothrow) std::atomic<std::uint16_t>[count];
        auto* entries =
            tags != nullptr ? new (std::align_val_t{64}, std::nothrow) KnownValue[count] : nullptr;
        if (entries != nullptr) return KnownValueTable{entries, tags, 64 - SharedKnownValueBits, 0};
        delete[] tags;
        alignas(64) static KnownValue fewEntries[std::size_t{1} << KnownValueBits];
        static std::atomic<std::uint16_t> fewTags[std::size_t{1} << KnownValueBits];
        return KnownValueTable{fewEntries, fewTags, 64 - KnownValueBits, 0};
    }();
    return table;
}

bool SearchBuildRuns(SearchBuild build) {
    switch (build) {
    case SearchBuild::Portable:
        return true;
    case SearchBuild::Popcount:
#if defined(WEXEL_POPCNT_SEARCH)
        return __builtin_cpu_supports("popcnt");
#else
        return false;
#endif
    case SearchBuild::Vectors:
#if defined(WEXEL_AVX2_SEARCH)
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
        return false;
#endif
    }
    return false;
}

SearchBuild BestSearchBuild() {
    static const SearchBuild best = SearchBuildRuns(SearchBuild::Vectors) ? SearchBuild::Vectors
                                    : SearchBuildRuns(SearchBuild::Popcount)
                                        ? SearchBuild::Popcount
                                        : SearchBuild::Portable;
    return best;
}

bool FindComputerMoveAs(SearchBuild build, GameState& g, Window& w) {
    if (!SearchBuildRuns(build)) return false;
    switch (build) {
    case SearchBuild::Portable:
        portable::Find(g, w);
        return true;
    case SearchBuild::Popcount:
#if defined(WEXEL_POPCNT_SEARCH)
        popcnt::Find(g, w);
        return true;
#else
        return false;
#endif
    case SearchBuild::Vectors:
#if defined(WEXEL_AVX2_SEARCH)
        avx2::Find(g, w);
        return true;
#else
        return false;
#endif
    }
    return false;
}

void FindComputerMove(GameState& g, Window& w) {
    FindComputerMoveAs(BestSearchBuild(), g, w);
}

} // namespace wexel
