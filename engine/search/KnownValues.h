// The table of known values: values of positions met again in the same
// search, from ply 4 on. The same position at the same ply is reached by
// moves in another order; its value does not depend on the way there, so it
// need not be worked out twice. A ply that was cut off leaves only a lower
// bound of its value. Entries of earlier searches are told apart by their
// stamp.
//
// Part of the fast search: included with WEXEL_SEARCH_VARIANT defined, in
// the namespace of that compilation (see FastSearch.h).
#pragma once

#include <cstdint>

#include "engine/movegen/MoveGen.h"

#if !defined(WEXEL_SEARCH_VARIANT)
#error "engine/search/KnownValues.h belongs to a compilation of the fast search"
#endif

namespace wexel::WEXEL_SEARCH_VARIANT {

using namespace movegen;

struct KnownValue {
    Bits Own;
    Bits Opp;
    std::int32_t Value;
    std::uint32_t Stamp;
    std::int8_t Ply;
    std::uint8_t Exact;
};

constexpr int KnownValueBits = 15;

struct KnownValues {
    KnownValue Entries[1 << KnownValueBits];
    std::uint32_t Stamp;
};

// One table per thread: a search never shares it, and nothing is allocated
// while it runs. Only the plies (FastSearch.cpp) and NewStamp touch it.
inline thread_local KnownValues knownValues;

inline KnownValue& KnownValueOf(Bits own, Bits opp, int ply) {
    const Bits h = (own * 0x9E3779B97F4A7C15ull) ^ (opp * 0xC2B2AE3D27D4EB4Full) ^ Bits(ply);
    return knownValues.Entries[(h ^ (h >> 29)) >> (64 - KnownValueBits)];
}

// The entry kept for the position at `ply` in this search, or nullptr.
inline const KnownValue* KnownValueFor(Bits own, Bits opp, int ply) {
    const KnownValue& entry = KnownValueOf(own, opp, ply);
    if (entry.Stamp == knownValues.Stamp && entry.Own == own && entry.Opp == opp &&
        entry.Ply == ply) {
        return &entry;
    }
    return nullptr;
}

// Keeps `value` for the position at `ply`: exact, or a lower bound.
inline void KeepKnownValue(Bits own, Bits opp, int ply, int value, bool exact) {
    KnownValueOf(own, opp, ply) =
        KnownValue{own,  opp, value, knownValues.Stamp, static_cast<std::int8_t>(ply),
                   static_cast<std::uint8_t>(exact ? 1 : 0)};
}

// A new stamp leaves the values of earlier searches behind.
inline void NewStamp() {
    if (++knownValues.Stamp == 0) {
        for (KnownValue& e : knownValues.Entries) e.Stamp = 0;
        knownValues.Stamp = 1;
    }
}

} // namespace wexel::WEXEL_SEARCH_VARIANT
