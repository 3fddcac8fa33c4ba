#include "engine/solver/TranspositionTable.h"

namespace wexel::solver {

TranspositionTable::TranspositionTable(int bits)
    : mask_((std::size_t{1} << (bits - 1)) - 1), buckets_(new Bucket[std::size_t{1} << (bits - 1)]) {}

void TranspositionTable::clear() {
    for (std::size_t i = 0; i <= mask_; ++i) {
        for (Slot& slot : buckets_[i].slots) {
            slot.data.store(0, std::memory_order_relaxed);
            slot.mover.store(0, std::memory_order_relaxed);
            slot.other.store(0, std::memory_order_relaxed);
        }
    }
}

} // namespace wexel::solver
