// Solver: the table and the threads, and the compilation of the search that
// suits the processor, as the fast search picks its own.
#include "engine/solver/Solver.h"

#include <bit>

#include "engine/Search.h"
#include "engine/SearchThreads.h"
#include "engine/solver/SolverInternal.h"

namespace wexel::solver {

struct Solver::Impl {
    explicit Impl(int bits)
        : table(bits), splits(new SplitPoint[MaxSolveThreads * SplitsPerThread]),
          splitDepth(new SplitDepth[MaxSolveThreads]) {}
    TranspositionTable table;
    std::unique_ptr<SplitPoint[]> splits;
    std::unique_ptr<SplitDepth[]> splitDepth;
};

int FinalDifference(const SolvePosition& p) {
    const int m = std::popcount(p.mover);
    const int o = std::popcount(p.other);
    const int difference = m - o;
    const int empties = 64 - m - o;
    return difference > 0 ? difference + empties : difference < 0 ? difference - empties : 0;
}

Solver::Solver(int tableBits) : impl_(std::make_unique<Impl>(tableBits)) {}

Solver::~Solver() = default;

void Solver::clear() { impl_->table.clear(); }

SolveResult Solver::solve(const SolvePosition& p, const SolveOptions& options) {
    SharedSolve shared{impl_->table, impl_->splits.get(), impl_->splitDepth.get(), options.stop,
                       SearchThreadCount(options.threads), options.splitFrom};
    switch (BestSearchBuild()) {
#if defined(WEXEL_AVX2_SEARCH)
    case SearchBuild::Vectors:
        return avx2::Solve(p, options, shared);
#endif
#if defined(WEXEL_POPCNT_SEARCH)
    case SearchBuild::Popcount:
        return popcnt::Solve(p, options, shared);
#endif
    default:
        return portable::Solve(p, options, shared);
    }
}

} // namespace wexel::solver
