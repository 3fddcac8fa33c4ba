// The storage of the fast search's table of known values (KnownValues.h):
// one table per thread for the searches it runs alone, and one that the
// threads of a spread search share; the same for every compilation of the
// search. A search starts with a new stamp, so what one compilation or an
// earlier search left is never read. Nothing is allocated while a search
// runs. A search thread's working lists live here too, one set per thread
// whatever the compilation.
//
// Each entry is written and read in whole or not at all: a writer makes its
// sequence number odd while it writes, and a reader takes the entry only
// where the number was even and the same before and after it read.
#pragma once

#include <atomic>
#include <cstdint>

namespace wexel {

struct KnownValue {
    std::atomic<std::uint32_t> Sequence;
    std::atomic<std::uint64_t> Own;
    std::atomic<std::uint64_t> Opp;
    // The value (low 16 bits), the work that found it (6 bits), the stamp
    // (24 bits from bit 32), the ply (7 bits) and whether the value is exact
    // (the top bit).
    std::atomic<std::uint64_t> Data;
};

// The entries of a thread's table, and of the shared one (the work of
// eight threads, 32 MiB: a sixteen-ply search of 10^9 nodes and more keeps
// several million values, and the larger table spares the threads a tenth
// of their nodes there; a thread's own table stays small enough for the
// cache of its core).
inline constexpr int KnownValueBits = 15;
inline constexpr int SharedKnownValueBits = 20;
inline constexpr std::uint32_t KnownValueStamps = std::uint32_t{1} << 24;

struct KnownValueTable {
    KnownValue* Entries;
    // Beside each entry a short tag of the position it holds and its
    // search: a small array that stays in the cache where the entries do
    // not, so that a position the table does not hold (nearly every one)
    // is mostly told without loading its entry. A tag only rules an entry
    // out; a matching one is checked in full.
    std::atomic<std::uint16_t>* Tags;
    // 64 less the bits of an entry's index.
    int Shift;
    // Set before the search starts its threads, read by them.
    std::uint32_t Stamp;
};

// The calling thread's table.
KnownValueTable& ThisThreadsKnownValues();

// The working lists of a search thread of a spread search, for whichever
// compilation it runs (game/SearchWork.h).
struct SearchScratch;
SearchScratch& ThisThreadsSearchScratch();

// The table the threads of a spread search share (one spread search runs at
// a time).
KnownValueTable& SharedKnownValues();

} // namespace wexel
