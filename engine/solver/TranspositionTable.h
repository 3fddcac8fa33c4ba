// The solver's table of proven bounds, shared by every thread of a solve
// without locks.
//
// An entry holds the position's two disc sets and its bounds, each word
// stored as a relaxed atomic; the two disc words are kept exclusive-ored
// with the data word, so a reader that meets an entry half overwritten by
// another thread sees a key that does not match and takes it for a miss.
// A matching entry therefore always holds bounds that some thread proved for
// exactly that position: whatever the timing, a search that trusts them
// returns a value that is a true bound of its window, which is why the
// solver's answers cannot depend on how its threads interleave.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>


namespace wexel::solver {

using Bits = std::uint64_t;

static inline std::uint64_t HashOf(Bits mover, Bits other) {
    std::uint64_t h = mover * 0x9e3779b97f4a7c15ULL ^ (other + 0x632be59bd9b4e019ULL) * 0xc2b2ae3d27d4eb4fULL;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 32);
}

// What the table knows of a position: lower <= value <= upper, and the move
// that was best or cut off there (NoSquare when none).
struct Bounds {
    int lower = -64;
    int upper = 64;
    int move = NoSquare;
    static constexpr int NoSquare = 64;
};

class TranspositionTable {
public:
    explicit TranspositionTable(int bits);

    void clear();

    bool probe(Bits mover, Bits other, std::uint64_t hash, Bounds& out) const {
        const Slot* bucket = buckets_[hash & mask_].slots;
        for (int i = 0; i < 2; ++i) {
            const std::uint64_t data = bucket[i].data.load(std::memory_order_relaxed);
            if ((bucket[i].mover.load(std::memory_order_relaxed) ^ data) == mover &&
                (bucket[i].other.load(std::memory_order_relaxed) ^ data) == other && data != 0) {
                out.lower = static_cast<int>(data & 0xff) - 64;
                out.upper = static_cast<int>((data >> 8) & 0xff) - 64;
                out.move = static_cast<int>((data >> 16) & 0xff);
                return true;
            }
        }
        return false;
    }

    // Keeps lower <= value <= upper for the position, proved by a search of
    // `empties` empty squares. The first slot of a bucket keeps the larger
    // searches, the second takes whatever comes.
    void store(Bits mover, Bits other, std::uint64_t hash, int empties, int lower, int upper,
               int move) {
        Slot* bucket = buckets_[hash & mask_].slots;
        Bounds old;
        if (probe(mover, other, hash, old)) {
            if (old.lower > lower) lower = old.lower;
            if (old.upper < upper) upper = old.upper;
            if (move == Bounds::NoSquare) move = old.move;
        }
        const std::uint64_t data = static_cast<std::uint64_t>(lower + 64) |
                                   static_cast<std::uint64_t>(upper + 64) << 8 |
                                   static_cast<std::uint64_t>(move) << 16 |
                                   static_cast<std::uint64_t>(empties) << 24;
        Slot* slot = &bucket[1];
        const std::uint64_t first = bucket[0].data.load(std::memory_order_relaxed);
        const bool sameAsFirst = (bucket[0].mover.load(std::memory_order_relaxed) ^ first) == mover &&
                                 (bucket[0].other.load(std::memory_order_relaxed) ^ first) == other;
        if (sameAsFirst || static_cast<int>((first >> 24) & 0xff) <= empties) slot = &bucket[0];
        slot->data.store(data, std::memory_order_relaxed);
        slot->mover.store(mover ^ data, std::memory_order_relaxed);
        slot->other.store(other ^ data, std::memory_order_relaxed);
    }

    // Asks the processor to fetch the position's bucket, ahead of a probe.
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&buckets_[hash & mask_]); }

private:
    struct Slot {
        std::atomic<std::uint64_t> mover{0};
        std::atomic<std::uint64_t> other{0};
        std::atomic<std::uint64_t> data{0};
    };
    // A bucket fills one cache line, so that a probe reads one line only.
    struct alignas(64) Bucket {
        Slot slots[2];
    };

    std::size_t mask_;
    std::unique_ptr<Bucket[]> buckets_;
};

} // namespace wexel::solver
