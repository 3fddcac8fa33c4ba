#include "engine/solver/TranspositionTable.h"

namespace wexel::solver {

TranspositionTable::TranspositionTable(int bits)
    : mask_((std::size_t{1} << (bits - 1)) - 1), slots_(new Slot[std::size_t{1} << bits]) {}

void TranspositionTable::clear() {
    for (std::size_t i = 0; i <= mask_ * 2 + 1; ++i) {
        slots_[i].data.store(0, std::memory_order_relaxed);
        slots_[i].mover.store(0, std::memory_order_relaxed);
        slots_[i].other.store(0, std::memory_order_relaxed);
    }
}

} // namespace wexel::solver
