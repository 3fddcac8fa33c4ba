// What the threads of one solve share, between Solver.cpp and each
// compilation of the search.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/solver/Solver.h"
#include "engine/solver/TranspositionTable.h"

namespace wexel::solver {

// Tells the processor that this thread spins waiting (a pause on x86),
// which spares the memory traffic and the power of a busy loop.
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// A lock for the few instructions of a split point's bookkeeping: a thread
// that finds it held spins (with the processor's pause) rather than sleeping,
// since it is never held for long, and yields only if the wait drags on
// (its holder descheduled by a busy machine).
class SpinLock {
public:
    void lock() {
        for (int tries = 0; held_.exchange(true, std::memory_order_acquire); ++tries) {
            while (held_.load(std::memory_order_relaxed)) {
                if ((++tries & 1023) == 0) {
                    std::this_thread::yield();
                } else {
                    CpuRelax();
                }
            }
        }
    }
    void unlock() { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_{false};
};

// A position whose moves after the first several threads search together
// (see SolverSearch.cpp). What the thread that opened it writes before
// opening it stays as it is until every helper has left; the rest is
// guarded by `lock`. The flags the searches below it read at every node,
// and the bookkeeping the threads taking moves write, lie on cache lines
// of their own, so that taking a move does not slow the searches down.
struct alignas(64) SplitPoint {
    // A move reached beta: the searches of the others are of no use.
    std::atomic<bool> cut{false};
    // Moves are left to hand out and none has reached beta.
    std::atomic<bool> open{false};
    // The split point the opening thread was searching a move of, or null.
    const SplitPoint* parent = nullptr;
    std::uint64_t mover = 0;
    std::uint64_t other = 0;
    int empties = 0;
    int beta = 0;
    int count = 0;
    // The root's moves after the first, every one's value wanted: each
    // taker finds its move's exact value (with `signOnly`, whether it wins,
    // draws or loses) and keeps it in `values`; none cuts the others off.
    bool root = false;
    bool signOnly = false;
    int squares[32] = {};
    std::uint64_t flips[32] = {};
    alignas(64) SpinLock lock;
    // Under lock, at the root: each move's value.
    int values[32] = {};
    // Under lock: the best so far, the next move to hand out.
    int alpha = 0;
    int best = 0;
    int bestMove = 0;
    int next = 0;
    // Changed under lock, read by the opening thread without it while it
    // waits: the helpers searching a move of it now.
    std::atomic<int> workers{0};
    // Under lock: a thread took a move and left it unsearched (on a stop, or
    // because a split point above this one was cut off) while no move had
    // reached beta here: `best` is then no bound of the position, and the
    // opening thread must drop it as its own search is dropped.
    bool abandoned = false;
};

// How many split points a thread has open, alone on its cache line.
struct alignas(64) SplitDepth {
    std::atomic<int> value{0};
};

// Split points one thread may have open at once, one within the other.
constexpr int SplitsPerThread = 48;
constexpr int MaxSolveThreads = 64;

struct SharedSolve {
    TranspositionTable& table;
    // SplitsPerThread for each thread, and how many of them each uses now.
    SplitPoint* splits;
    SplitDepth* splitDepth;
    const std::atomic<bool>* stop;
    int threads;
    // Fewest empty squares of a split point; 0: the search's own.
    int splitFrom;
    // Threads waiting for work (helpers, and threads waiting for their
    // helpers): read at every position that might split, so alone on its line.
    alignas(64) std::atomic<int> idle{0};
    // Set by the first thread to see the stop flag, read by every thread
    // with it: a thread that meets a move left unsearched because of the
    // stop then knows the stop too, whatever the caller does with the flag.
    alignas(64) std::atomic<bool> stopped{false};
    // Set once the first thread has its answer: the helpers leave.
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
