// The storage of the fast search's table of known values (KnownValues.h):
// plain data, one table per thread, shared by every compilation of the
// search. A thread runs one search at a time, and each search starts with a
// new stamp, so what one compilation left is never read by another. Nothing
// is allocated while a search runs.
#pragma once

#include <cstdint>

namespace wexel {

struct KnownValue {
    std::uint64_t Own;
    std::uint64_t Opp;
    std::int32_t Value;
    std::uint32_t Stamp;
    std::int8_t Ply;
    std::uint8_t Exact;
};

inline constexpr int KnownValueBits = 15;

struct KnownValueTable {
    KnownValue Entries[1 << KnownValueBits];
    std::uint32_t Stamp;
};

// The calling thread's table.
KnownValueTable& ThisThreadsKnownValues();

} // namespace wexel
