// The solver's search, compiled once for every instruction set the engine
// supports (see engine/CMakeLists.txt): each compilation puts it in its own
// namespace, named by WEXEL_SEARCH_VARIANT, and exports Solve. It runs on
// the move generation it shares with the fast search, in that bit layout
// (engine/movegen/BitLayout.h); Solve turns the caller's squares into it
// and back.
//
// Every search returns a fail-soft value: at most alpha, it is an upper
// bound of the position's value; at least beta, a lower bound; between
// them, the value itself. Final disc differences are always even (empty
// squares go to the winner), so a window (g - 1, g + 1) around an even
// guess g settles whether the value is below, above or exactly g.
//
// Threads. The first thread runs the root procedure; the others wait for
// work. A position of SplitMin or more empty squares whose first moves have
// failed to cut off becomes a split point when a thread is waiting: its
// remaining moves are handed out one at a time to whichever threads join,
// the thread that opened it among them, each searching its move in the
// window the split point has reached by then. A move that reaches beta cuts
// the split point off: every thread searching below it stops (and stores
// nothing of what it had not finished). The opening thread then waits for
// its helpers, helping meanwhile only at split points they opened below its
// own. All threads share one table.
//
// A stop (the caller's flag) or a cut above a split point leaves moves
// taken from it unsearched. Such a move is marked, and unless some move has
// reached beta there the opening thread drops its own search too, storing
// nothing: a stopped solve leaves in the table only bounds it proved. The
// thread that first sees the caller's flag tells the others, and a helper
// that has seen it takes no more moves, so each thread unwinds within some
// thousand nodes; the first thread returns once its helpers have left its
// split points, and the helpers once it has returned.
//
// Only the first thread's answer is kept. Each of its decisions rests on
// whether a position's value lies above or below a bound, which is a fact
// of the position: the table holds only proven bounds (see
// TranspositionTable.h) and a split point returns a true bound of its
// window as the position's own loop would, so other threads can make the
// first one faster, never change what it decides. The root's moves are
// tried in an order taken from the position alone, the best move is the
// first in that order of those with the highest value, and the line is
// read off the same way, move by move: the answer is the same on any number
// of threads.
#include <algorithm>
#include <iterator>
#include <bit>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/SearchThreads.h"
#include "engine/movegen/MoveGen.h"
#include "engine/solver/OrderFeatures.h"
#include "engine/solver/OrderPatterns.h"
#include "engine/solver/OrderWeights.h"
#include "engine/solver/SolverInternal.h"
#include "engine/solver/Stability.h"

namespace wexel::solver::WEXEL_SEARCH_VARIANT {

namespace {

using movegen::Count;

inline Bits Flips(int b, Bits own, Bits opp) { return movegen::FlipsOf(b, own, opp); }
inline Bits Moves(Bits own, Bits opp) { return movegen::LegalMoves(own, opp, ~(own | opp)); }

// The squares next to each square (bit 8 * column + row).
struct NeighbourTable {
    Bits of[64] = {};
    constexpr NeighbourTable() {
        for (int b = 0; b < 64; ++b) {
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    const int c = b / 8 + dc;
                    const int r = b % 8 + dr;
                    if ((dc != 0 || dr != 0) && c >= 0 && c < 8 && r >= 0 && r < 8)
                        of[b] |= Bits{1} << (8 * c + r);
                }
            }
        }
    }
};
constexpr NeighbourTable Neighbours{};

// Flips, with the cheap test first that a move needs an opposing disc next
// to its square (the last squares are tried whether legal or not).
inline Bits FlipsNear(int b, Bits own, Bits opp) {
    return (Neighbours.of[b] & opp) == 0 ? 0 : Flips(b, own, opp);
}

// The last move, counted rather than played: with one empty square left,
// every other square holds a disc, so along each line through the empty
// square the discs of one side alone tell what the move flips there. The
// four lines are each read into a byte, the line's squares in order; a
// diagonal's byte has zeros where it runs off the board, which reads as
// opposing discs beyond the ends of the line, and a run that reaches the
// end of the byte outflanks nothing, so they flip nothing.
struct LastFlipTable {
    // The discs a move on place p of a line flips along it, given the
    // mover's discs on the line's eight places (bit p is ignored).
    std::uint8_t count[8][256] = {};
    // The two diagonals through each square.
    Bits diagonal[64] = {};
    Bits antiDiagonal[64] = {};
    constexpr LastFlipTable() {
        for (int p = 0; p < 8; ++p) {
            for (int own = 0; own < 256; ++own) {
                int n = 0;
                for (int step = -1; step <= 1; step += 2) {
                    int run = 0;
                    int q = p + step;
                    while (q >= 0 && q < 8 && (own & (1 << q)) == 0) {
                        ++run;
                        q += step;
                    }
                    if (q >= 0 && q < 8) n += run;
                }
                count[p][own] = static_cast<std::uint8_t>(n);
            }
        }
        for (int b = 0; b < 64; ++b) {
            for (int other = 0; other < 64; ++other) {
                const int dc = other / 8 - b / 8;
                const int dr = other % 8 - b % 8;
                if (dc == dr) diagonal[b] |= Bits{1} << other;
                if (dc == -dr) antiDiagonal[b] |= Bits{1} << other;
            }
        }
    }
};
constexpr LastFlipTable LastFlips{};

// What the move on the one empty square `b` flips for the side with `own`
// (the opponent holds every other square); 0 when it is no move.
inline int LastFlipCount(int b, Bits own) {
    const int column = b / 8;
    const int row = b % 8;
    // Bit 8 * column + row: a column is a byte of the set; a row, a diagonal
    // and an anti-diagonal are gathered into the top byte by a product, the
    // place along them being the column for a row and the row otherwise.
    const unsigned inColumn = static_cast<unsigned>(own >> (8 * column)) & 0xff;
    const unsigned inRow =
        static_cast<unsigned>((((own >> row) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
    const unsigned inDiagonal =
        static_cast<unsigned>(((own & LastFlips.diagonal[b]) * 0x0101010101010101ULL) >> 56);
    const unsigned inAnti =
        static_cast<unsigned>(((own & LastFlips.antiDiagonal[b]) * 0x0101010101010101ULL) >> 56);
    return LastFlips.count[row][inColumn] + LastFlips.count[column][inRow] +
           LastFlips.count[row][inDiagonal] + LastFlips.count[row][inAnti];
}

// Square s of the caller (a1 = 0, b1 = 1, ..., h8 = 63: row by row) is bit
// 8 * column + row of the move generation: the board mirrored in its
// a1-h8 diagonal. The mirror is its own inverse.
Bits Mirrored(Bits b) {
    Bits t = (b ^ (b >> 7)) & 0x00aa00aa00aa00aaULL;
    b ^= t ^ (t << 7);
    t = (b ^ (b >> 14)) & 0x0000cccc0000ccccULL;
    b ^= t ^ (t << 14);
    t = (b ^ (b >> 28)) & 0x00000000f0f0f0f0ULL;
    return b ^ t ^ (t << 28);
}

int MirroredSquare(int s) { return s == Pass || s == NoMove ? s : (s % 8) * 8 + s / 8; }

constexpr int Infinity = 100;
// From this many empty squares on a position uses the table, sorts its
// moves by the replies they leave and tries the stability cut-off.
constexpr int TableMin = 8;
// Below the table, from this many on, the moves are still sorted by the
// replies they leave.
constexpr int SortMin = 6;
static_assert(TableMin - 1 >= SortMin, "the plies just below the table sort their moves");
// From this many on, the moves after the first may be shared out among the
// threads waiting for work.
constexpr int SplitMin = 12;
// From this many on, the table's bounds of the positions after each move are
// looked at before any move is searched (one of them may cut off at once).
constexpr int LookAheadMin = 12;
// From this many on, moves are ordered by a shallow search over Evaluate
// (deeper with more empty squares), weighed against the replies they leave:
// the search's value (EvalScale units to a disc) times DeepOrderWeight
// against 64 for each reply.
constexpr int DeepOrderMin = 15;
constexpr int DeepOrderWeight = 2;
constexpr int OrderDepth(int empties) {
    return empties >= 22 ? 4 : empties >= 20 ? 3 : empties >= 18 ? 2 : 1;
}
// The root's moves are ordered by a search of this many plies over Evaluate.
constexpr int RootOrderDepth = 4;
// Rounds of a wait for work spent spinning before the thread yields.
constexpr int WaitSpins = 64;
// How often (in nodes of the main search) the stop flags are read.
constexpr std::uint64_t StopCheckMask = 1023;

constexpr Bits Corners = 0x8100000000000081ULL;
constexpr Bits Quadrants[4] = {0x000000000f0f0f0fULL, 0x00000000f0f0f0f0ULL,
                               0x0f0f0f0f00000000ULL, 0xf0f0f0f000000000ULL};

inline int FinalScore(Bits mover, Bits other) {
    const int m = Count(mover);
    const int o = Count(other);
    const int difference = m - o;
    const int empties = 64 - m - o;
    return difference > 0 ? difference + empties : difference < 0 ? difference - empties : 0;
}

// The empty squares of the quadrants holding an odd number of them: a move
// there tends to leave the last move of that region to the mover.
inline Bits OddQuadrants(Bits empty) {
    Bits odd = 0;
    for (const Bits q : Quadrants) {
        if (Count(empty & q) & 1) odd |= q;
    }
    return odd;
}

// A static value of a position for the side to move, used only to order
// moves (never as an answer): the features of OrderFeatures.h weighed by
// the weights fitted for its number of empty squares, and the patterns of
// OrderPatterns.h (OrderWeights.h), in sixteenths of a disc of the final
// score.
constexpr int EvalScale = 16; // evaluation units per disc of a final score
static_assert(OrderWeightTerms == OrderFeatureCount + 1, "a constant and a weight for each feature");
static_assert(std::size(EdgePatternWeights) == EdgePatternConfigs &&
                  std::size(CornerPatternWeights) == CornerPatternConfigs,
              "a weight for each configuration of each pattern");
inline int Evaluate(Bits mover, Bits other, Bits moverMoves) {
    int f[OrderFeatureCount];
    OrderFeaturesOf(mover, other, moverMoves, Moves(other, mover), f);
    const int row = std::clamp(64 - Count(mover | other) - OrderWeightsFirst, 0, OrderWeightsRows - 1);
    const std::int16_t* w = OrderWeights[row];
    int v = w[0];
    for (int k = 0; k < OrderFeatureCount; ++k) v += w[k + 1] * f[k];
    return v + PatternScoreOf(mover, other, EdgePatternWeights, CornerPatternWeights);
}

struct Move {
    int square;
    Bits flips;
    int score;
    // The opponent's moves after this one, where the sort worked them out.
    Bits replies;
};

class Searcher {
public:
    Searcher(SharedSolve& shared, int index)
        : table_(shared.table), shared_(shared), userStop_(shared.stop), index_(index),
          splitting_(shared.threads > 1),
          splitMin_(shared.splitFrom > 0 ? std::max(shared.splitFrom, TableMin) : SplitMin) {}

    std::uint64_t nodes = 0;
    bool aborted = false;

    // The value of any position with `empties` empty squares.
    int node(Bits mover, Bits other, int alpha, int beta, int empties) {
        if (empties >= TableMin) return search(mover, other, alpha, beta, empties);
        if (empties >= SortMin) return sorted(mover, other, alpha, beta, empties, Moves(mover, other));
        if (empties >= 3) return shallow(mover, other, alpha, beta, empties, ~(mover | other));
        if (empties == 2) {
            const Bits e = ~(mover | other);
            return lastTwo(mover, other, alpha, beta, std::countr_zero(e), 63 - std::countl_zero(e));
        }
        if (empties == 1) return lastOne(mover, other, std::countr_zero(~(mover | other)));
        ++nodes;
        return FinalScore(mover, other);
    }

    // The exact value, narrowed by windows of width two: the first around
    // the guess, each later one at the bound the last one returned (a window
    // far from the value is refuted quickly, and most of the work goes into
    // the last few windows, next to the value, whatever the guess).
    int exact(Bits mover, Bits other, int empties, int guess) {
        int lower = -64;
        int upper = 64;
        Bounds known;
        if (table_.probe(mover, other, HashOf(mover, other), known)) {
            lower = known.lower;
            upper = known.upper;
        }
        // After windows that failed the same way in a row, the next one
        // goes further (by 2, then 6, 14, ...): far values take few windows.
        int direction = 0;
        int further = 0;
        while (lower < upper) {
            int g = std::clamp(guess, lower, upper);
            g += g & 1;
            if (g > upper) g -= 2;
            const int v = node(mover, other, g - 1, g + 1, empties);
            if (aborted) return 0;
            if (v <= g - 1) {
                upper = std::min(upper, v);
                further = direction < 0 ? further * 2 + 2 : 0;
                direction = -1;
                guess = upper - further;
            } else if (v >= g + 1) {
                lower = std::max(lower, v);
                further = direction > 0 ? further * 2 + 2 : 0;
                direction = 1;
                guess = lower + further;
            } else {
                return v;
            }
        }
        return lower;
    }

    // The sign of the value: +1, 0 or -1. Values are even, so the window
    // (-1, 1) holds 0 alone and one search settles it.
    int sign(Bits mover, Bits other, int empties) {
        const int v = node(mover, other, -1, 1, empties);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    }

    // A shallow alpha-beta search of `depth` plies over Evaluate, to order
    // the moves of the deeper positions.
    int evalSearch(Bits mover, Bits other, int alpha, int beta, int depth) {
        ++nodes;
        const Bits legal = Moves(mover, other);
        if (depth == 0) return Evaluate(mover, other, legal);
        if (legal == 0) {
            if (Moves(other, mover) == 0) return EvalScale * FinalScore(mover, other);
            return -evalSearch(other, mover, -beta, -alpha, depth);
        }
        int best = -Infinity * EvalScale * 8;
        for (Bits l = legal; l != 0; l &= l - 1) {
            const int s = std::countr_zero(l);
            const Bits f = Flips(s, mover, other);
            const int v = -evalSearch(other & ~f, mover | f | (Bits{1} << s), -beta, -alpha, depth - 1);
            if (v > best) {
                best = v;
                if (v > alpha) {
                    alpha = v;
                    if (v >= beta) break;
                }
            }
        }
        return best;
    }

    // Whether the root's moves after the first may be searched by all the
    // threads at once (rootSplit), rather than one after the other.
    bool canSplitRoot(int moves) const { return splitting_ && moves >= 2; }

    // The value of each of the root's moves after the first (`n` of them,
    // in the root's order; with `signOnly`, whether it wins, draws or
    // loses), the threads searching them all at once; `first` is the first
    // move's value, a guess for the exact ones. False when stopped.
    bool rootSplit(Bits mover, Bits other, int empties, const int* squares, int n, int first, bool signOnly,
                   int* values) {
        Move moves[32];
        for (int i = 0; i < n; ++i) moves[i] = {squares[i], Flips(squares[i], mover, other), 0, 0};
        int best = first;
        int bestMove = Bounds::NoSquare;
        split(mover, other, first, Infinity, empties, moves, n, best, bestMove, true, signOnly, values);
        return !aborted;
    }

    // A helper's loop: joins split points until the solve is over (once
    // stopped, it only waits for the first thread to finish unwinding).
    void help() {
        shared_.idle.fetch_add(1, std::memory_order_relaxed);
        int rounds = 0;
        while (!shared_.finished.load(std::memory_order_acquire)) {
            if (stopped() || !joinSplit(nullptr)) Wait(rounds);
        }
        shared_.idle.fetch_sub(1, std::memory_order_relaxed);
    }

private:
    // Between two looks for work: for the first few microseconds of a wait
    // a short spin, the processor told so, then a yield at each round, so
    // that a machine busy with other programs runs the threads that work.
    static void Wait(int& rounds) {
        if (rounds < WaitSpins) {
            ++rounds;
            for (int i = 0; i < 8; ++i) CpuRelax();
        } else {
            std::this_thread::yield();
        }
    }

    // Whether the solve is stopped: the caller's flag, or the word of the
    // thread that saw it first. Once true, true to the end of the solve.
    bool stopped() {
        if (!stopSeen_ && ((userStop_ != nullptr && userStop_->load(std::memory_order_relaxed)) ||
                           shared_.stopped.load(std::memory_order_relaxed))) {
            stopSeen_ = true;
            shared_.stopped.store(true, std::memory_order_relaxed);
        }
        return stopSeen_;
    }

    // Whether a move reached beta at a split point this thread works for.
    bool cutAbove() const {
        for (const SplitPoint* p = current_; p != nullptr; p = p->parent) {
            if (p->cut.load(std::memory_order_relaxed)) return true;
        }
        return false;
    }

    // Searches moves of the split point until none is left or one reaches
    // beta (or the solve is stopped, or a split point above it is cut).
    // Every move taken is either searched to its value and counted in, or
    // marked abandoned when no move has reached beta, so that the opening
    // thread never takes the best of the rest for the position's bound.
    void workAt(SplitPoint& sp) {
        const SplitPoint* saved = current_;
        current_ = &sp;
        while (!aborted) {
            int i;
            int alpha;
            {
                std::lock_guard<SpinLock> guard(sp.lock);
                if (sp.cut.load(std::memory_order_relaxed) || sp.next >= sp.count) break;
                i = sp.next++;
                if (sp.next == sp.count) sp.open.store(false, std::memory_order_relaxed);
                alpha = sp.alpha;
            }
            const int sq = sp.squares[i];
            const Bits nextOther = sp.other & ~sp.flips[i];
            const Bits nextMover = sp.mover | sp.flips[i] | (Bits{1} << sq);
            int v;
            if (sp.root) {
                v = sp.signOnly ? -sign(nextOther, nextMover, sp.empties - 1)
                                : -exact(nextOther, nextMover, sp.empties - 1, -alpha);
            } else {
                v = -node(nextOther, nextMover, -alpha - 1, -alpha, sp.empties - 1);
                if (!aborted && v > alpha && v < sp.beta)
                    v = -node(nextOther, nextMover, -sp.beta, -alpha, sp.empties - 1);
            }
            if (aborted) {
                // Stopped, or cut off here or above: the move has no value.
                std::lock_guard<SpinLock> guard(sp.lock);
                if (!sp.cut.load(std::memory_order_relaxed)) sp.abandoned = true;
                break;
            }
            std::lock_guard<SpinLock> guard(sp.lock);
            if (sp.root) {
                sp.values[i] = v;
                continue;
            }
            if (v > sp.best) {
                sp.best = v;
                sp.bestMove = sq;
                if (v > sp.alpha) {
                    sp.alpha = v;
                    if (v >= sp.beta) {
                        sp.cut.store(true, std::memory_order_relaxed);
                        sp.open.store(false, std::memory_order_relaxed);
                    }
                }
            }
        }
        current_ = saved;
        // A cut here is no reason to stop above it.
        aborted = stopSeen_ || cutAbove();
    }

    // Joins an open split point (one opened below `below` when given) and
    // works there; false when there was none. The caller counts as waiting
    // (in `idle`) but while it works.
    bool joinSplit(const SplitPoint* below) {
        for (int level = 0; level < SplitsPerThread; ++level) {
            bool deeper = false;
            for (int t = 0; t < shared_.threads; ++t) {
                const int depth = shared_.splitDepth[t].value.load(std::memory_order_acquire);
                if (depth <= level) continue;
                if (depth > level + 1) deeper = true;
                SplitPoint& sp = shared_.splits[t * SplitsPerThread + level];
                if (!sp.open.load(std::memory_order_acquire)) continue;
                {
                    std::lock_guard<SpinLock> guard(sp.lock);
                    if (!sp.open.load(std::memory_order_relaxed)) continue;
                    if (below != nullptr) {
                        const SplitPoint* p = sp.parent;
                        while (p != nullptr && p != below) p = p->parent;
                        if (p == nullptr) continue;
                    }
                    sp.workers.fetch_add(1, std::memory_order_relaxed);
                }
                shared_.idle.fetch_sub(1, std::memory_order_relaxed);
                workAt(sp);
                shared_.idle.fetch_add(1, std::memory_order_relaxed);
                std::lock_guard<SpinLock> guard(sp.lock);
                sp.workers.fetch_sub(1, std::memory_order_release);
                return true;
            }
            if (!deeper) break;
        }
        return false;
    }

    // Shares the moves left at a position out among the waiting threads,
    // searches them with those threads and gives the best of them and of
    // `best` so far, as the position's own loop would.
    //
    // At the root (`root` set) the moves are those after the first and
    // each one's value comes back in `rootValues` (see SplitPoint::root).
    void split(Bits mover, Bits other, int alpha, int beta, int empties, const Move* moves, int n,
               int& best, int& bestMove, bool root = false, bool signOnly = false, int* rootValues = nullptr) {
        SplitPoint& sp = shared_.splits[index_ * SplitsPerThread + depth_];
        {
            std::lock_guard<SpinLock> guard(sp.lock);
            sp.parent = current_;
            sp.mover = mover;
            sp.other = other;
            sp.empties = empties;
            sp.beta = beta;
            sp.alpha = alpha;
            sp.best = best;
            sp.bestMove = bestMove;
            for (int i = 0; i < n; ++i) {
                sp.squares[i] = moves[i].square;
                sp.flips[i] = moves[i].flips;
            }
            sp.count = n;
            sp.root = root;
            sp.signOnly = signOnly;
            sp.next = 0;
            sp.workers.store(0, std::memory_order_relaxed);
            sp.abandoned = false;
            sp.cut.store(false, std::memory_order_relaxed);
            sp.open.store(true, std::memory_order_relaxed);
        }
        ++depth_;
        shared_.splitDepth[index_].value.store(depth_, std::memory_order_release);
        workAt(sp);
        {
            // No one joins from now on (this thread may have stopped early).
            std::lock_guard<SpinLock> guard(sp.lock);
            sp.open.store(false, std::memory_order_relaxed);
        }
        // Waits for the helpers, meanwhile helping at split points they
        // opened (unless this search is dropped: then only waiting).
        shared_.idle.fetch_add(1, std::memory_order_relaxed);
        int rounds = 0;
        while (true) {
            if (sp.workers.load(std::memory_order_acquire) == 0) break;
            if (aborted || !joinSplit(&sp)) Wait(rounds);
        }
        shared_.idle.fetch_sub(1, std::memory_order_relaxed);
        --depth_;
        shared_.splitDepth[index_].value.store(depth_, std::memory_order_release);
        std::lock_guard<SpinLock> guard(sp.lock);
        best = sp.best;
        bestMove = sp.bestMove;
        if (root) {
            for (int i = 0; i < n; ++i) {
                rootValues[i] = sp.values[i];
            }
        }
        // A move left unsearched with no cut here: a helper saw the stop
        // (stopped() now sees it too) or a cut above (so does cutAbove()).
        // Either way this search is dropped, not stored.
        const bool lost = sp.abandoned && !sp.cut.load(std::memory_order_relaxed);
        aborted = stopped() || cutAbove() || lost;
    }

    int lastOne(Bits mover, Bits other, int square) {
        ++nodes;
        // The opponent holds every square but this one.
        const int m = Count(mover);
        int n = LastFlipCount(square, mover);
        if (n != 0) return 2 * (m + n) - 62;
        n = LastFlipCount(square, other);
        if (n != 0) return 2 * (m - n) - 64;
        const int difference = 2 * m - 63;
        return difference > 0 ? difference + 1 : difference - 1;
    }

    int lastTwo(Bits mover, Bits other, int alpha, int beta, int a, int b) {
        ++nodes;
        int best = -Infinity;
        Bits f = FlipsNear(a, mover, other);
        if (f != 0) {
            best = -lastOne(other & ~f, mover | f | (Bits{1} << a), b);
            if (best >= beta) return best;
        }
        f = FlipsNear(b, mover, other);
        if (f != 0) {
            const int v = -lastOne(other & ~f, mover | f | (Bits{1} << b), a);
            if (v > best) best = v;
        }
        if (best > -Infinity) return best;
        // The mover passes.
        f = FlipsNear(a, other, mover);
        if (f != 0) best = lastOne(mover & ~f, other | f | (Bits{1} << a), b);
        f = FlipsNear(b, other, mover);
        if (f != 0) {
            const int v = lastOne(mover & ~f, other | f | (Bits{1} << b), a);
            if (best == -Infinity || v < best) best = v;
        }
        if (best > -Infinity) return best;
        (void)alpha;
        return FinalScore(mover, other);
    }

    // Below the table: the moves sorted by the replies they leave (corners
    // counted twice), then the odd regions first.
    // `legal` is the mover's moves, which the position above worked out to
    // sort its own.
    int sorted(Bits mover, Bits other, int alpha, int beta, int empties, Bits legal) {
        ++nodes;
        if (legal == 0) {
            const Bits replies = Moves(other, mover);
            if (replies == 0) return FinalScore(mover, other);
            return -sorted(other, mover, -beta, -alpha, empties, replies);
        }
        const Bits odd = OddQuadrants(~(mover | other));
        struct SortedMove {
            int square;
            int score;
            Bits flips;
            Bits replies;
        };
        SortedMove list[32];
        int count = 0;
        for (Bits l = legal; l != 0; l &= l - 1) {
            const int s = std::countr_zero(l);
            const Bits f = FlipsNear(s, mover, other);
            const Bits replies = Moves(other & ~f, mover | f | (Bits{1} << s));
            int score = -64 * (Count(replies) + Count(replies & Corners));
            if ((Bits{1} << s) & odd) score += 16;
            int j = count++;
            for (; j > 0 && list[j - 1].score < score; --j) list[j] = list[j - 1];
            list[j] = {s, score, f, replies};
        }
        int best = -Infinity;
        for (int k = 0; k < count; ++k) {
            const SortedMove& m = list[k];
            const Bits nextOther = other & ~m.flips;
            const Bits nextMover = mover | m.flips | (Bits{1} << m.square);
            const int v = empties - 1 >= SortMin
                              ? -sorted(nextOther, nextMover, -beta, -alpha, empties - 1, m.replies)
                              : -node(nextOther, nextMover, -beta, -alpha, empties - 1);
            if (v > best) {
                best = v;
                if (v > alpha) {
                    if (v >= beta) return v;
                    alpha = v;
                }
            }
        }
        return best;
    }

    // A few empty squares: no table, no sorting; the moves of odd regions
    // first. `empty` is the empty squares, passed down rather than worked
    // out again; `passed`: the opponent has just passed, so with no move
    // here the game is over (no move generation to tell).
    int shallow(Bits mover, Bits other, int alpha, int beta, int empties, Bits empty, bool passed = false) {
        ++nodes;
        const Bits odd = OddQuadrants(empty);
        int best = -Infinity;
        for (int round = 0; round < 2; ++round) {
            Bits candidates = empty & (round == 0 ? odd : ~odd);
            while (candidates != 0) {
                const int s = std::countr_zero(candidates);
                candidates &= candidates - 1;
                const Bits f = FlipsNear(s, mover, other);
                if (f == 0) continue;
                const Bits nextOther = other & ~f;
                const Bits nextMover = mover | f | (Bits{1} << s);
                const Bits rest = empty & ~(Bits{1} << s);
                const int v = empties == 3 ? -lastTwo(nextOther, nextMover, -beta, -alpha, std::countr_zero(rest),
                                                      63 - std::countl_zero(rest))
                                           : -shallow(nextOther, nextMover, -beta, -alpha, empties - 1, rest);
                if (v > best) {
                    best = v;
                    if (v > alpha) {
                        if (v >= beta) return v;
                        alpha = v;
                    }
                }
            }
        }
        if (best > -Infinity) return best;
        if (passed) {
            --nodes;
            return -FinalScore(other, mover);
        }
        return -shallow(other, mover, -beta, -alpha, empties, empty, true);
    }

    int search(Bits mover, Bits other, int alpha, int beta, int empties) {
        if ((++nodes & StopCheckMask) == 0 && stopped()) aborted = true;
        if (current_ != nullptr && cutAbove()) aborted = true;
        if (aborted) return 0;
        const Bits legal = Moves(mover, other);
        if (legal == 0) {
            if (Moves(other, mover) == 0) return FinalScore(mover, other);
            return -search(other, mover, -beta, -alpha, empties);
        }
        // No result can beat the discs the opponent keeps whatever happens.
        if (alpha >= StabilityFloor(empties)) {
            const int most = 64 - 2 * Count(StableDiscs(other, mover));
            if (most <= alpha) return most;
        }
        const std::uint64_t hash = HashOf(mover, other);
        Bounds known;
        int first = Bounds::NoSquare;
        if (table_.probe(mover, other, hash, known)) {
            if (known.lower >= beta) return known.lower;
            if (known.upper <= alpha) return known.upper;
            if (known.lower == known.upper) return known.lower;
            alpha = std::max(alpha, known.lower);
            beta = std::min(beta, known.upper);
            first = known.move;
        }
        const int windowLow = alpha;
        const int windowHigh = beta;

        Move list[32];
        int count = 0;
        for (Bits l = legal; l != 0; l &= l - 1) {
            const int s = std::countr_zero(l);
            const Bits f = Flips(s, mover, other);
            Move& m = list[count++];
            m.square = s;
            m.flips = f;
            const Bits nextMover = mover | f | (Bits{1} << s);
            if (empties > TableMin) {
                // The child will probe its bucket: fetch it now.
                const std::uint64_t nextHash = HashOf(other & ~f, nextMover);
                if (empties >= LookAheadMin) {
                    Bounds after;
                    if (table_.probe(other & ~f, nextMover, nextHash, after) && -after.upper >= beta) {
                        return -after.upper;
                    }
                } else {
                    table_.prefetch(nextHash);
                }
            }
        }

        int best = -Infinity;
        int bestMove = Bounds::NoSquare;
        bool searchedOne = false;
        // The table's move first, before the others are scored: when it
        // cuts off, as it mostly does, their scores are not needed.
        for (int i = 0; i < count; ++i) {
            if (list[i].square != first) continue;
            const Move m = list[i];
            list[i] = list[--count];
            const int v = -node(other & ~m.flips, mover | m.flips | (Bits{1} << m.square), -beta, -alpha,
                                empties - 1);
            if (aborted) return 0;
            searchedOne = true;
            best = v;
            bestMove = m.square;
            if (v > alpha) {
                alpha = v;
                if (v >= beta) goto done;
            }
            break;
        }
        {
            const Bits odd = OddQuadrants(~(mover | other));
            for (int i = 0; i < count; ++i) {
                Move& m = list[i];
                const Bits nextMover = mover | m.flips | (Bits{1} << m.square);
                const Bits replies = Moves(other & ~m.flips, nextMover);
                m.replies = replies;
                if (empties >= DeepOrderMin) {
                    const int wide = Infinity * EvalScale * 8;
                    m.score = -64 * (Count(replies) + Count(replies & Corners)) -
                              DeepOrderWeight *
                                  evalSearch(other & ~m.flips, nextMover, -wide, wide, OrderDepth(empties));
                    // A move that leaves no reply first (the way to a wipe-out).
                    if (replies == 0) m.score += 1 << 16;
                } else {
                    m.score = -64 * (Count(replies) + Count(replies & Corners)) -
                              8 * Count(FrontierOf(nextMover, ~(nextMover | other)));
                    if ((Bits{1} << m.square) & Corners) m.score += 32;
                    if (replies == 0) m.score += 512;
                }
                if ((Bits{1} << m.square) & odd) m.score += 16;
            }
            // Insertion sort, best first; ties keep square order.
            for (int i = 1; i < count; ++i) {
                const Move m = list[i];
                int j = i;
                for (; j > 0 && list[j - 1].score < m.score; --j) list[j] = list[j - 1];
                list[j] = m;
            }
        }
        for (int k = 0; k < count; ++k) {
            // Young brothers wait: the moves are shared out only once the
            // first of the sorted list (and the table's move before it) has
            // failed to cut off, when the others will most likely all be needed.
            if (splitting_ && k >= 1 && empties >= splitMin_ && count - k >= 2 &&
                depth_ < SplitsPerThread && shared_.idle.load(std::memory_order_relaxed) > 0) {
                split(mover, other, alpha, beta, empties, list + k, count - k, best, bestMove);
                if (aborted) return 0;
                goto done;
            }
            const Move& m = list[k];
            const Bits nextOther = other & ~m.flips;
            const Bits nextMover = mover | m.flips | (Bits{1} << m.square);
            // Just above the sorted plies the child's moves are known already.
            const auto child = [&](int a, int b) {
                return empties - 1 < TableMin ? -sorted(nextOther, nextMover, a, b, empties - 1, m.replies)
                                              : -node(nextOther, nextMover, a, b, empties - 1);
            };
            int v;
            if (!searchedOne) {
                v = child(-beta, -alpha);
            } else {
                v = child(-alpha - 1, -alpha);
                if (v > alpha && v < beta && !aborted) v = child(-beta, -alpha);
            }
            searchedOne = true;
            if (aborted) return 0;
            if (v > best) {
                best = v;
                bestMove = m.square;
                if (v > alpha) {
                    alpha = v;
                    if (v >= beta) goto done;
                }
            }
        }
    done:
        if (best <= windowLow) {
            // Every move failed low: none of them is worth keeping as the best.
            table_.store(mover, other, hash, empties, -64, best, Bounds::NoSquare);
        } else if (best >= windowHigh) {
            table_.store(mover, other, hash, empties, best, 64, bestMove);
        } else {
            table_.store(mover, other, hash, empties, best, best, bestMove);
        }
        return best;
    }

    // The stability cut-off pays only where alpha is high enough that the
    // opponent's lasting discs may rule the position out.
    static int StabilityFloor(int empties) { return empties >= 20 ? 8 : empties >= 12 ? 16 : 24; }

    TranspositionTable& table_;
    SharedSolve& shared_;
    const std::atomic<bool>* userStop_;
    int index_;
    bool splitting_;
    int splitMin_;
    bool stopSeen_ = false;
    // The split point whose move this thread searches now, or null.
    const SplitPoint* current_ = nullptr;
    // How many split points this thread has open.
    int depth_ = 0;
};

// The moves of a position on the line in the order the line tries them,
// which depends on the position alone: fewest replies first, then square
// order.
int LineOrder(Bits mover, Bits other, int* squares) {
    Move list[32];
    int count = 0;
    for (Bits l = Moves(mover, other); l != 0; l &= l - 1) {
        const int s = std::countr_zero(l);
        const Bits f = Flips(s, mover, other);
        const Bits replies = Moves(other & ~f, mover | f | (Bits{1} << s));
        list[count++] = {s, f, -(Count(replies) * 2 + Count(replies & Corners)), replies};
    }
    std::stable_sort(list, list + count, [](const Move& a, const Move& b) { return a.score > b.score; });
    for (int i = 0; i < count; ++i) squares[i] = list[i].square;
    return count;
}

// The root's moves in the order the solver tries them: by a search of
// RootOrderDepth plies over Evaluate, best first, ties in square order. It
// depends on the position alone (the shallow search uses no table), which
// the rule for the best move needs.
int RootOrder(Searcher& s, Bits mover, Bits other, int empties, int* squares) {
    Move list[32];
    int count = 0;
    constexpr int wide = Infinity * EvalScale * 8;
    for (Bits l = Moves(mover, other); l != 0; l &= l - 1) {
        const int sq = std::countr_zero(l);
        const Bits f = Flips(sq, mover, other);
        const int v = -s.evalSearch(other & ~f, mover | f | (Bits{1} << sq), -wide, wide,
                                    std::min(RootOrderDepth, empties - 1));
        list[count++] = {sq, f, v, 0};
    }
    std::stable_sort(list, list + count, [](const Move& a, const Move& b) { return a.score > b.score; });
    for (int i = 0; i < count; ++i) squares[i] = list[i].square;
    return count;
}

struct RootAnswer {
    int value = 0;
    int best = NoMove;
    int moveCount = 0;
    int squares[32] = {};
    int values[32] = {};
};

// The root procedure the first thread runs. Returns false when stopped.
bool RunRoot(Searcher& s, Bits mover, Bits other, bool allMoves, bool winDrawLoss, RootAnswer& answer) {
    const int empties = 64 - Count(mover | other);
    if (Moves(mover, other) == 0) {
        if (Moves(other, mover) == 0) {
            const int final = FinalScore(mover, other);
            answer.value = winDrawLoss ? (final > 0) - (final < 0) : final;
            answer.best = NoMove;
            return true;
        }
        answer.value = winDrawLoss ? -s.sign(other, mover, empties) : -s.exact(other, mover, empties, 0);
        answer.best = Pass;
        return !s.aborted;
    }
    answer.moveCount = RootOrder(s, mover, other, empties, answer.squares);
    int best = -Infinity;
    for (int i = 0; i < answer.moveCount; ++i) {
        const int sq = answer.squares[i];
        const Bits f = Flips(sq, mover, other);
        const Bits nextOther = other & ~f;
        const Bits nextMover = mover | f | (Bits{1} << sq);
        if (allMoves && i == 1 && s.canSplitRoot(answer.moveCount - 1)) {
            // Every move's value is wanted: the rest on all the threads at
            // once, the best move the first in order of those with the
            // highest value, as below.
            int values[32];
            if (!s.rootSplit(mover, other, empties, answer.squares + 1, answer.moveCount - 1, best, winDrawLoss,
                             values))
                return false;
            for (int k = 1; k < answer.moveCount; ++k) {
                answer.values[k] = values[k - 1];
                if (values[k - 1] > best) {
                    best = values[k - 1];
                    answer.best = answer.squares[k];
                }
            }
            break;
        }
        int v;
        if (winDrawLoss) {
            if (!allMoves && best == 1) break; // nothing beats a win
            if (allMoves || best != 0) {
                v = -s.sign(nextOther, nextMover, empties - 1);
            } else {
                // After a draw only a win counts: does the reply lose?
                v = -s.node(nextOther, nextMover, -1, 0, empties - 1) > 0 ? 1 : 0;
            }
        } else if (allMoves || i == 0) {
            v = -s.exact(nextOther, nextMover, empties - 1, best == -Infinity ? 0 : -best);
        } else {
            // Better than the best so far? Only then is its value needed.
            v = -s.node(nextOther, nextMover, -best - 1, -best, empties - 1);
            if (!s.aborted && v > best) v = -s.exact(nextOther, nextMover, empties - 1, -v);
        }
        if (s.aborted) return false;
        answer.values[i] = v;
        if (v > best) {
            best = v;
            answer.best = sq;
        }
    }
    answer.value = best;
    return true;
}

// The line of perfect play from a position of known value: at each step,
// the first move in LineOrder that keeps the value (found with windows
// around it), or a pass.
bool ReadLine(Searcher& s, Bits mover, Bits other, int value, int firstMove, std::vector<int>& line) {
    int move = firstMove;
    while (true) {
        if (move == NoMove) return true;
        line.push_back(move);
        if (move == Pass) {
            std::swap(mover, other);
        } else {
            const Bits f = Flips(move, mover, other);
            const Bits nextMover = other & ~f;
            other = mover | f | (Bits{1} << move);
            mover = nextMover;
        }
        value = -value;
        const int empties = 64 - Count(mover | other);
        if (Moves(mover, other) == 0) {
            move = Moves(other, mover) == 0 ? NoMove : Pass;
            continue;
        }
        int squares[32];
        const int count = LineOrder(mover, other, squares);
        move = NoMove;
        for (int i = 0; i < count && move == NoMove; ++i) {
            const int sq = squares[i];
            const Bits f = Flips(sq, mover, other);
            // The move keeps the value when its child is worth at most -value.
            const int v = -s.node(other & ~f, mover | f | (Bits{1} << sq), -value - 1, -value + 1,
                                  empties - 1);
            if (s.aborted) return false;
            if (v >= value) move = sq;
        }
        if (move == NoMove) return false; // cannot happen for a proven value
    }
}

struct ThreadWork {
    SharedSolve* shared;
    Bits mover;
    Bits other;
    bool allMoves;
    bool winDrawLoss;
    RootAnswer answer;
    bool complete = false;
    std::vector<int>* line;
    std::uint64_t nodes[64] = {};
};

void Work(void* context, int index) {
    ThreadWork& w = *static_cast<ThreadWork*>(context);
    Searcher s(*w.shared, index);
    if (index == 0) {
        w.complete = RunRoot(s, w.mover, w.other, w.allMoves, w.winDrawLoss, w.answer);
        if (w.complete && w.winDrawLoss) {
            if (w.answer.best != NoMove) w.line->push_back(w.answer.best);
        } else if (w.complete) {
            w.complete = ReadLine(s, w.mover, w.other, w.answer.value, w.answer.best, *w.line);
        }
        w.shared->finished.store(true, std::memory_order_release);
    } else {
        s.help();
    }
    w.nodes[index] = s.nodes;
}

} // namespace

SolveResult Solve(const SolvePosition& p, const SolveOptions& options, SharedSolve& shared) {
    SolveResult result;
    // Every move and pass of the longest line there can be: no allocation once
    // the search runs.
    result.line.reserve(128);
    ThreadWork work{&shared, Mirrored(p.mover), Mirrored(p.other), options.allMoves, options.winDrawLoss,
                    {}, false, &result.line, {}};
    shared.finished.store(false, std::memory_order_relaxed);
    // Below the first split point the helpers would only wait.
    const int empties = 64 - Count(work.mover | work.other);
    const int splitMin = shared.splitFrom > 0 ? std::max(shared.splitFrom, TableMin) : SplitMin;
    bool ran = false;
    if (shared.threads > 1 && empties > splitMin) {
        SearchGang gang(shared.threads, Work, &work);
        ran = gang.size() > 0;
    }
    // One thread, or none the system would make: the caller's thread alone
    // (with no helper waiting, nothing splits).
    if (!ran) Work(&work, 0);
    for (int i = 0; i < shared.threads; ++i) result.nodes += work.nodes[i];
    result.complete = work.complete;
    if (!result.complete) {
        result.line.clear();
        return result;
    }
    result.value = work.answer.value;
    result.best = MirroredSquare(work.answer.best);
    for (int& m : result.line) m = MirroredSquare(m);
    if (options.allMoves) {
        for (int i = 0; i < work.answer.moveCount; ++i)
            result.moves.push_back({MirroredSquare(work.answer.squares[i]), work.answer.values[i]});
        std::sort(result.moves.begin(), result.moves.end(),
                  [](const MoveValue& a, const MoveValue& b) { return a.square < b.square; });
    }
    return result;
}

} // namespace wexel::solver::WEXEL_SEARCH_VARIANT
