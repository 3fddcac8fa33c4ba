// The fast search of one compilation: its rules settled at the start, the
// penalty, the root ply, and every ply's code (Plies.h).
#include "engine/search/FastSearch.h"

#include <bit>

#include "engine/SearchThreads.h"
#include "engine/search/KnownValues.h"
#include "engine/search/MoveOrder.h"
#include "engine/search/Plies.h"
#include "game/Rules.h"
#include "seam/Window.h"

namespace wexel::WEXEL_SEARCH_VARIANT {

namespace {

// After move EndgameFromMove the candidates come in this order: corners
// first, then the squares that usually make good moves, the corners'
// neighbours last. The centre squares close the table: they are empty only
// after a board setup, and must still be offered then.
// clang-format off
constexpr int EndgameOrder[64] = {
    88, 81, 18, 11,
    86, 83, 68, 61, 38, 31, 16, 13,
    66, 63, 36, 33,
    85, 84, 58, 51, 48, 41, 15, 14,
    65, 64, 56, 53, 46, 43, 35, 34,
    75, 74, 57, 52, 47, 42, 25, 24,
    76, 73, 67, 62, 37, 32, 26, 23,
    87, 82, 78, 71, 28, 21, 17, 12,
    77, 72, 27, 22,
    44, 45, 54, 55,
};
// clang-format on

// Never set: the calling thread's search is never called off.
const std::atomic<bool> neverCancelled{false};

} // namespace

FastSearch::FastSearch(GameState& g)
    : scratch_(&g.Search.Scratch), hint_(&g.Search), known_(&ThisThreadsKnownValues()),
      cancel_(&neverCancelled), stop_(g.Search.Stop != nullptr ? g.Search.Stop : &neverCancelled) {
    ListEmptySquares(g);
    const int n = g.MoveNumber;
    // The schedule is read at a move number that the discs on the board
    // bound: see SearchWork.
    const int discs = 64 - g.EmptyCount;
    const int sn = n < discs - 3 ? n : discs - 3;
    g.Search.ScheduleMoveNumber = sn;
    // Disc counting after PositionalUntil: the weights no longer matter.
    discCounting_ = sn > g.LevelSchedule[PositionalUntilIndex];
    ReadWeights(g, discCounting_);
    penalty_ = PenaltyRulesOf(g);
    GroupSquaresByWeight();
    ReadSchedule(g, sn);
}

// The empty-square list: in column order up to move EndgameFromMove, in
// EndgameOrder after it.
void FastSearch::ListEmptySquares(GameState& g) {
    g.EmptyCount = 0;
    columnOrder_ = g.MoveNumber <= EndgameFromMove;
    if (columnOrder_) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int s = SquareOf(x, y);
                if (g.Board[s] == Empty) g.EmptySquares[++g.EmptyCount] = s;
            }
        }
    } else {
        for (const int s : EndgameOrder) {
            if (g.Board[s] == Empty) g.EmptySquares[++g.EmptyCount] = s;
        }
    }
    for (int i = 1; i <= g.EmptyCount; ++i) {
        listedBit_[i] = BitOf(g.EmptySquares[i]);
        listRank_[listedBit_[i]] = static_cast<std::uint8_t>(i - 1);
    }
    emptyCount_ = g.EmptyCount;
}

// The weight of every bit's square, all 0 in the disc-counting phase (and
// left so in `g`).
void FastSearch::ReadWeights(GameState& g, bool discCounting) {
    if (discCounting) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
    for (int b = 0; b < 64; ++b) bitWeight_[b] = g.SquareWeights[SquareOfBit(b)];
}

// The squares in groups of equal weight, heaviest first.
void FastSearch::GroupSquaresByWeight() {
    weightGroups_ = 0;
    for (Bits left = ~Bits{0}; left != 0;) {
        int heaviest = bitWeight_[std::countr_zero(left)];
        for (Bits l = left; l != 0; l &= l - 1) {
            const int w = bitWeight_[std::countr_zero(l)];
            heaviest = w > heaviest ? w : heaviest;
        }
        Bits group = 0;
        for (Bits l = left; l != 0; l &= l - 1) {
            const int b = std::countr_zero(l);
            if (bitWeight_[b] == heaviest) group |= Bits{1} << b;
        }
        groupSquares_[weightGroups_++] = group;
        left &= ~group;
    }
}

// What the move number, the search phase and the level's schedule (read at
// the schedule move number `sn`) make of each ply.
void FastSearch::ReadSchedule(const GameState& g, int sn) {
    const int n = g.MoveNumber;
    const int positionalUntil = g.LevelSchedule[PositionalUntilIndex];
    before20_ = n < FlipTermUntil;
    computerPassCostly_ = n < ComputerPassCostlyUntil;
    for (int k = MaxPly; k >= 1; --k) {
        last_[k] = k == MaxPly || (k >= 5 && sn <= g.LevelSchedule[k - 5]);
        if (last_[k]) lastPly_ = k;
    }
    // The own score of these plies is replaced by the weight less the
    // penalty of the position after the move.
    for (int k = 4; k <= 9; ++k) replaced_[k] = sn <= g.LevelSchedule[k - 4];
    replaced_[10] = replaced_[11] = sn <= positionalUntil;
}

inline int FastSearch::Penalty(Bits mover, Bits opp) {
    ++scratch_->PenaltyCalls;
    return PenaltyAfterMove(penalty_, mover, opp);
}

void FastSearch::ChooseMove(GameState& g, int bit) {
    // The flipped squares in the collector's order, as a move played by hand
    // would list them.
    g.MoveSquare = SquareOfBit(bit);
    g.CurrentSquare = g.MoveSquare;
    ++scratch_->CollectorCalls;
    CollectFlipsComputer(g);
    g.Search.ChosenFlips = g.FlipCount - 1;
    for (int f = 1; f <= g.Search.ChosenFlips; ++f) g.Search.ChosenFlipped[f] = g.FlipList[f];
}

void ClearCounters(SearchScratch& s) {
    s.CollectorCalls = 0;
    s.PenaltyCalls = 0;
    s.DeepestPly = 1;
    s.LastPlies = 0;
}

void AddCounters(SearchScratch& into, const SearchScratch& from) {
    into.CollectorCalls += from.CollectorCalls;
    into.PenaltyCalls += from.PenaltyCalls;
    into.DeepestPly = from.DeepestPly > into.DeepestPly ? from.DeepestPly : into.DeepestPly;
    into.LastPlies |= from.LastPlies;
}

void FastSearch::Run(GameState& g, Window& w, int threads) {
    ClearCounters(*scratch_);
    NewStamp(*known_);
    g.ComputerPassFlag = 0;
    SearchWork& work = g.Search;
    work.Progress = 0;
    w.setProgress(work.Progress);
    g.MoveSquare = 0;
    work.ChosenFlips = 0;

    const Bits computer = DiscsOf(g, ComputerCode);
    const Bits human = DiscsOf(g, HumanCode);

    ++scratch_->CollectorCalls;
    const Bits legal = LegalMoves(computer, human, EmptyOf(computer, human));
    if (legal == 0) {
        // Every empty square is still a candidate, and each one moves the
        // bar on.
        for (int i = 1; i <= g.EmptyCount; ++i) {
            work.Progress += 5;
            w.setProgress(work.Progress);
        }
    } else {
        BuildCandidateList<1>(computer, human, legal);
        const bool spread = threads > 1 && (work.ParallelEvenWhenSmall != 0 || WorthSpreading());
        // Where the system can make no thread the search stays on this one,
        // to the same answer.
        const int ready = spread ? SearchThreadsReady(threads) : 0;
        if (ready > 0) {
            RunSpread(g, w, computer, human, ready);
        } else {
            RunAlone(g, w, computer, human);
        }
    }
    work.CollectorCalls = scratch_->CollectorCalls;
    work.PenaltyCalls = scratch_->PenaltyCalls;
    work.DeepestPly = scratch_->DeepestPly;
    work.LastPlies = scratch_->LastPlies;
}

void FastSearch::RunAlone(GameState& g, Window& w, Bits computer, Bits human) {
    SearchWork& work = g.Search;
    const Candidate* list = scratch_->Candidates[1];
    const int count = scratch_->CandidateCount[1];
    PlyRecord& rec = scratch_->Plies[1];
    rec.Best = NothingScoredAtRoot;
    int chosen = -1;
    for (int i = 1; i <= count; ++i) {
        work.Progress += 5;
        w.setProgress(work.Progress);
        const int s = list[i].Bit;
        const Bits flipped = list[i].Flipped;
        const Bits move = Bits{1} << s;
        const int v = OwnScore<1>(s, Count(flipped) + 1);
        int r = Examine<2>(human & ~flipped, computer | move | flipped, v, rec.Best, NoFloor);
        if (r == NothingScored) r = 0;
        if (v - r > rec.Best) {
            rec.Best = v - r;
            chosen = s;
            g.HintColumn = work.HintCandidateColumn;
            g.HintRow = work.HintCandidateRow;
        }
    }
    if (chosen >= 0) ChooseMove(g, chosen);
}

void Find(GameState& g, Window& w) {
    FastSearch search(g);
    search.Run(g, w, SearchThreadCount(g.Search.Threads));
}

// The instances the spread search (SpreadSearch.cpp) calls.
template int FastSearch::OwnScore<1>(int, int) const;
template int FastSearch::OwnScore<2>(int, int) const;
template int FastSearch::OwnScore<3>(int, int) const;
template int FastSearch::Examine<4>(Bits, Bits, int, int, int, Bits);
template void FastSearch::BuildCandidateList<2>(Bits, Bits, Bits);
template int FastSearch::Evaluate<3>(Bits, Bits, int, int, int, Bits, Kind&);

} // namespace wexel::WEXEL_SEARCH_VARIANT
