// What the threads of one solve share, between Solver.cpp and each
// compilation of the search.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/solver/Solver.h"
#include "engine/solver/TranspositionTable.h"

namespace wexel::solver {

// Cells of the table of positions being searched (a power of two).
constexpr std::size_t BusySize = std::size_t{1} << 16;

struct SharedSolve {
    TranspositionTable& table;
    // How many threads search each position now, by a hash of the position.
    std::atomic<std::uint32_t>* busy;
    const std::atomic<bool>* stop;
    int threads;
    // Set once the first thread has its answer: the others stop.
    std::atomic<bool> finished{false};
};

// The search of each compilation (SolverSearch.cpp).
namespace portable {
SolveResult Solve(const SolvePosition& p, const SolveOptions& options, SharedSolve& shared);
}
namespace popcnt {
SolveResult Solve(const SolvePosition& p, const SolveOptions& options, SharedSolve& shared);
}
namespace avx2 {
SolveResult Solve(const SolvePosition& p, const SolveOptions& options, SharedSolve& shared);
}

} // namespace wexel::solver
