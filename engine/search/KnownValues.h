// The table of known values: values of positions met again in the same
// search, from ply 4 on. The same position at the same ply is reached by
// moves in another order; its value does not depend on the way there, so it
// need not be worked out twice. A ply that was cut off leaves only a lower
// bound of its value, one whose moves all fell to its floor an upper bound.
// Entries of earlier searches are told apart by their stamp.
//
// The threads of a spread search share one table, and that is as sound as
// one thread's table: what is kept is the value of the position at that ply
// under this search's rules, or a lower bound of it, whichever thread
// worked it out and by whichever line; a value read from the table is used
// only where any value on its side of the ply above's line serves (see
// ThroughTable in Plies.h). So what a thread finds there, which depends on
// what the others did first, changes how much is searched, never a
// decision: the equivalence tests hold this on every thread count, run
// after run. (On one thread the table already carries values from one job
// to the next, in whatever order the jobs came.)
//
// Each entry's tag is written after the entry and only rules it out: a
// lookup whose tag differs takes nothing, one whose tag matches still
// checks the whole entry. So a tag another thread has not written yet, or
// one left by a write that lost the race, can only make a thread miss a
// value, never take a wrong one.
//
// The table itself is plain data, one per thread and one shared, the same
// for every compilation of the search (KnownValueTable.h); the code that
// reads and writes it is compiled with each, in the namespace of that
// compilation.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/movegen/MoveGen.h"
#include "engine/search/FastSearch.h"
#include "engine/search/KnownValueTable.h"

#if !defined(WEXEL_SEARCH_VARIANT)
#error "engine/search/KnownValues.h belongs to a compilation of the fast search"
#endif

namespace wexel::WEXEL_SEARCH_VARIANT {

using namespace movegen;

// The position's hash: its top bits index the table, others make its tag.
inline std::uint64_t KnownHashOf(Bits own, Bits opp, int ply) {
    const Bits h = (own * 0x9E3779B97F4A7C15ull) ^ (opp * 0xC2B2AE3D27D4EB4Full) ^ Bits(ply);
    return h ^ (h >> 29);
}

// The tag of the position of `hash` in the search of `stamp`.
inline std::uint16_t KnownTagOf(std::uint64_t hash, std::uint32_t stamp) {
    return static_cast<std::uint16_t>((hash >> 20) ^ stamp);
}

// An entry's data word: the value (low 16 bits; scores stay within a few
// hundred either way), the work that found it (bits 16 to 21), whether the
// value is an upper bound (bit 22), the stamp, the ply and whether the value
// is exact (the top bit).
inline std::uint64_t KnownData(int value, int work, std::uint32_t stamp, int ply, bool exact,
                               bool upper = false) {
    return static_cast<std::uint16_t>(value) | std::uint64_t(work) << 16 |
           std::uint64_t{upper ? 1u : 0u} << 22 | std::uint64_t{stamp} << 32 |
           std::uint64_t(ply) << 56 | std::uint64_t{exact ? 1u : 0u} << 63;
}

// The work of a data word, or -1 where it is of an earlier search.
inline int KnownWorkOf(std::uint64_t data, std::uint32_t stamp) {
    if ((data >> 32 & (KnownValueStamps - 1)) != stamp) return -1;
    return static_cast<int>(data >> 16 & 0x3F);
}

// The work kept with a value: the bits of the count of nodes below it.
inline int KnownWorkOfNodes(std::uint64_t nodes) {
    const int bits = std::bit_width(nodes);
    return bits < 63 ? bits : 63;
}

// What the table knows of the position at `ply` in this search: a value,
// exact or a lower bound, and an upper bound.
struct Known {
    bool Found;
    bool Exact;
    int Value;
    bool Capped = false;
    int Cap = 0;
};

// The entry at `index` if it holds the position at `ply` in this search; in
// a `shared` table never a half-written one (a thread's own table is
// written by that thread alone and keeps no sequence number).
inline Known KnownEntryAt(KnownValueTable& table, std::size_t index, Bits own, Bits opp, int ply,
                          bool shared) {
    const KnownValue& entry = table.Entries[index];
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    Bits o;
    Bits p;
    std::uint64_t data;
    if (shared) {
        // Each load acquires, so that the sequence number is read again
        // after the entry.
        before = entry.Sequence.load(std::memory_order_acquire);
        o = entry.Own.load(std::memory_order_acquire);
        p = entry.Opp.load(std::memory_order_acquire);
        data = entry.Data.load(std::memory_order_acquire);
        after = entry.Sequence.load(std::memory_order_relaxed);
    } else {
        o = entry.Own.load(std::memory_order_relaxed);
        p = entry.Opp.load(std::memory_order_relaxed);
        data = entry.Data.load(std::memory_order_relaxed);
    }
    constexpr std::uint64_t Key = ~std::uint64_t{0} << 32 & ~(std::uint64_t{1} << 63);
    if ((before & 1) != 0 || before != after || o != own || p != opp ||
        (data & Key) != (KnownData(0, 0, table.Stamp, ply, false) & Key)) {
        return Known{false, false, 0};
    }
    const int value = static_cast<std::int16_t>(data & 0xFFFF);
    if ((data >> 22 & 1) != 0) return Known{false, false, 0, true, value};
    return Known{true, (data >> 63) != 0, value};
}

// The first of the two entries of the position's pair.
inline std::size_t KnownPairOf(const KnownValueTable& table, std::uint64_t hash) {
    return hash >> table.Shift & ~std::size_t{1};
}

// What the table keeps for the position at `ply` in this search: of two
// entries of it, the exact one, or else the larger lower bound, and an upper
// bound.
inline Known KnownValueFor(KnownValueTable& table, Bits own, Bits opp, int ply, bool shared) {
    const std::uint64_t hash = KnownHashOf(own, opp, ply);
    const std::size_t index = KnownPairOf(table, hash);
    const std::uint16_t tag = KnownTagOf(hash, table.Stamp);
    // The entry is written before its tag: a tag that differs means another
    // position, or one being written, and either way nothing to take.
    Known found{false, false, 0};
    for (std::size_t i = index; i < index + 2; ++i) {
        if (table.Tags[i].load(std::memory_order_relaxed) != tag) continue;
        const Known k = KnownEntryAt(table, i, own, opp, ply, shared);
        if (k.Capped) {
            found.Capped = true;
            found.Cap = k.Cap;
        }
        if (!k.Found) continue;
        if (k.Exact) return k;
        if (!found.Found || k.Value > found.Value) {
            found.Found = true;
            found.Value = k.Value;
        }
    }
    return found;
}

// Writes the entry at `index`; in a `shared` table nothing where another
// thread is writing it.
inline void WriteKnownEntry(KnownValueTable& table, std::size_t index, Bits own, Bits opp,
                            std::uint64_t data, std::uint16_t tag, bool shared) {
    KnownValue& entry = table.Entries[index];
    if (!shared) {
        entry.Own.store(own, std::memory_order_relaxed);
        entry.Opp.store(opp, std::memory_order_relaxed);
        entry.Data.store(data, std::memory_order_relaxed);
        table.Tags[index].store(tag, std::memory_order_relaxed);
        return;
    }
    std::uint32_t sequence = entry.Sequence.load(std::memory_order_relaxed);
    if ((sequence & 1) != 0 || !entry.Sequence.compare_exchange_strong(sequence, sequence + 1,
                                                                       std::memory_order_acquire)) {
        return;
    }
    // Each store releases, so that the odd number is seen before the entry.
    entry.Own.store(own, std::memory_order_release);
    entry.Opp.store(opp, std::memory_order_release);
    entry.Data.store(data, std::memory_order_release);
    entry.Sequence.store(sequence + 2, std::memory_order_release);
    table.Tags[index].store(tag, std::memory_order_relaxed);
}

// Keeps `value` for the position at `ply`, worked out in `nodes` nodes:
// exact, a lower bound or an upper bound, as `kind` says. Each position has
// a pair of entries: the first keeps the value that took the most work in
// this search, the second the newest of the others. A value that took much
// work saves much when it is met again, but far more values of little work
// are kept, and those would drive it out first. Keeping nothing is always
// sound (as when another thread is writing the entry); in the shared table
// a stale or torn word read here only decides where to write.
inline void KeepKnownValue(KnownValueTable& table, Bits own, Bits opp, int ply, int value,
                           Kind kind, std::uint64_t nodes, bool shared) {
    // A value the entry cannot hold is not kept (none is expected).
    if (value != static_cast<std::int16_t>(value)) return;
    const std::uint64_t hash = KnownHashOf(own, opp, ply);
    const std::size_t index = KnownPairOf(table, hash);
    const int work = KnownWorkOfNodes(nodes);
    const std::uint64_t data =
        KnownData(value, work, table.Stamp, ply, kind == Kind::Exact, kind == Kind::AtMost);
    const std::uint16_t tag = KnownTagOf(hash, table.Stamp);
    const std::uint64_t held = table.Entries[index].Data.load(std::memory_order_relaxed);
    const std::size_t at = work >= KnownWorkOf(held, table.Stamp) ? index : index + 1;
    WriteKnownEntry(table, at, own, opp, data, tag, shared);
}

// A new stamp leaves the values of earlier searches behind.
inline void NewStamp(KnownValueTable& table) {
    if (++table.Stamp == KnownValueStamps) {
        const std::size_t entries = std::size_t{1} << (64 - table.Shift);
        for (std::size_t i = 0; i < entries; ++i) {
            table.Entries[i].Data.store(0, std::memory_order_relaxed);
        }
        table.Stamp = 1;
    }
}

} // namespace wexel::WEXEL_SEARCH_VARIANT
