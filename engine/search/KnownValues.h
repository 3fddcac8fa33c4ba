// The table of known values: values of positions met again in the same
// search, from ply 4 on. The same position at the same ply is reached by
// moves in another order; its value does not depend on the way there, so it
// need not be worked out twice. A ply that was cut off leaves only a lower
// bound of its value. Entries of earlier searches are told apart by their
// stamp.
//
// The table itself is plain data, one per thread and the same for every
// compilation of the search (KnownValueTable.h); the code that reads and
// writes it is compiled with each, in the namespace of that compilation.
#pragma once

#include <cstdint>

#include "engine/movegen/MoveGen.h"
#include "engine/search/KnownValueTable.h"

#if !defined(WEXEL_SEARCH_VARIANT)
#error "engine/search/KnownValues.h belongs to a compilation of the fast search"
#endif

namespace wexel::WEXEL_SEARCH_VARIANT {

using namespace movegen;

inline KnownValue& KnownValueOf(KnownValueTable& table, Bits own, Bits opp, int ply) {
    const Bits h = (own * 0x9E3779B97F4A7C15ull) ^ (opp * 0xC2B2AE3D27D4EB4Full) ^ Bits(ply);
    return table.Entries[(h ^ (h >> 29)) >> (64 - KnownValueBits)];
}

// The entry kept for the position at `ply` in this search, or nullptr.
inline const KnownValue* KnownValueFor(KnownValueTable& table, Bits own, Bits opp, int ply) {
    const KnownValue& entry = KnownValueOf(table, own, opp, ply);
    if (entry.Stamp == table.Stamp && entry.Own == own && entry.Opp == opp && entry.Ply == ply) {
        return &entry;
    }
    return nullptr;
}

// Keeps `value` for the position at `ply`: exact, or a lower bound.
inline void KeepKnownValue(KnownValueTable& table, Bits own, Bits opp, int ply, int value,
                           bool exact) {
    KnownValueOf(table, own, opp, ply) =
        KnownValue{own,  opp, value, table.Stamp, static_cast<std::int8_t>(ply),
                   static_cast<std::uint8_t>(exact ? 1 : 0)};
}

// A new stamp leaves the values of earlier searches behind.
inline void NewStamp(KnownValueTable& table) {
    if (++table.Stamp == 0) {
        for (KnownValue& e : table.Entries) e.Stamp = 0;
        table.Stamp = 1;
    }
}

} // namespace wexel::WEXEL_SEARCH_VARIANT
