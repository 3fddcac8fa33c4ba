// The computer's look-ahead in its fast form: the class that holds the rules
// of one search and the work of one thread under them.
//
// It makes every decision of the plain form of the rules: the same move, the
// same flips, the same hint, the same progress, the same weights left
// behind. Plies 1 to 3 run exactly as the rules read: their candidates in
// the same order, the same scores, the same cut-offs, so that ply 3 hands
// ply 2 the very values from which the hint is picked.
//
// From ply 4 on, the value a ply hands up matters only where it changes the
// ply above; where it does not, any value on the same side of the line does
// as well. (A ply that cuts off returns a best that already rules its line
// out above; a ply that runs through returns the largest net of all its
// moves, whatever their order; a best of -200, which counts as 0 above, is
// only returned where that too changes nothing.) So below ply 3 the search
// is free in the order of its moves and may reuse what it knows: last plies
// score their moves in the order of an upper bound and mostly stop after one
// or two; deeper plies try their most promising moves first; a position met
// again at the same ply reuses its value (KnownValues.h); and from ply 5 on
// a ply also stops where its value can no longer matter two plies up (see
// Examine in Plies.h).
//
// Larger searches spread their ply-3 searches over threads of their own and
// replay plies 2 and 1 from what those record (SpreadSearch.cpp): the same
// decisions, on any number of threads.
//
// Besides Board the search keeps the two sides' discs as 64-bit sets and
// passes them down the plies, so that a side's legal moves, a move's flips
// (engine/movegen/) and both penalties (Evaluation.h) come from a few shifts
// and bit counts instead of walks over the mailbox. Nothing in the
// look-ahead reads Board, so no move is played on it: the board stays as it
// was from start to end, and the chosen move's flips are read off it
// afterwards.
//
// Each ply is an instance of one template, so the rules that depend on the
// ply number alone are settled when the program is built.
//
// The files of this folder are compiled once for every instruction set the
// engine supports (engine/CMakeLists.txt): each compilation is given
// WEXEL_SEARCH_VARIANT, puts everything in the namespace of that name and
// exports Find, which engine/Search.cpp calls.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/SearchRules.h"
#include "engine/movegen/MoveGen.h"
#include "engine/search/Evaluation.h"
#include "engine/search/KnownValueTable.h"
#include "game/GameState.h"

#if !defined(WEXEL_SEARCH_VARIANT)
#error "engine/search/FastSearch.h belongs to a compilation of the fast search"
#endif

namespace wexel {
class Window;
}

namespace wexel::WEXEL_SEARCH_VARIANT {

using namespace movegen;

// The whole search on `g`, as FindComputerMove describes it.
void Find(GameState& g, Window& w);

constexpr int NothingScored = -200;
constexpr int NothingScoredAtRoot = -2000;
// Lifts the score bounds of a last ply above 0, so that "no move left" (0)
// lies below every bound. Scores stay within a few hundred either way.
constexpr int BoundOffset = 1 << 16;
// Marks a penalty that has not been worked out yet.
constexpr int NotWorkedOut = -(1 << 20);
// Marks moves that have not been worked out yet: no position has them all.
constexpr Bits Unknown = ~Bits{0};
// A floor below every score: the ply's value matters all the way down.
constexpr int NoFloor = -(1 << 20);
// The table of known values pays only with at least this many plies below.
constexpr int TablePliesBelow = 3;
// The same for the threads of a spread search, which share their table.
// Where the last plies score by the penalty, such a last ply costs enough
// that a value another thread left two plies above it saves more than the
// look-up costs (on one thread, with its own smaller table, it does not
// pay). Where the last ply counts discs the plies near it are cheap, and
// what the threads keep there, in a table all of them write, costs more
// than it saves: from five plies below they search more nodes than from
// three or four, but in less time (measured on 8 threads).
constexpr int SharedPositionalTablePliesBelow = 2;
constexpr int SharedDiscCountingTablePliesBelow = 5;

// What a ply's value says about the position, for the table of known values.
enum class Kind : std::uint8_t {
    Exact,   // the value itself
    AtLeast, // the ply was cut off: the value is at most the real one
    AtMost,  // every move fell to the floor from above: the real value is
             // at most that floor
    Unsound, // shaped by a floor from above: nothing to keep
};

// One ply-3 search of a spread search, and the moves of its ply 3 handed
// to other threads (SpreadSearch.cpp).
struct Job;
struct PieceSet;

// The rules of one search, settled when it starts, and the work of one
// thread under them: the calling thread's, or a copy of it for a thread of
// the search's own, with working lists of that thread's.
class FastSearch {
public:
    // Reads the position and the level from `g` and sets up the rules; also
    // leaves what the search leaves in `g` from its start (the empty-square
    // list, the schedule move number, the weights of the disc-counting
    // phase). The calling thread's working lists are those in g.Search.
    explicit FastSearch(GameState& g);

    // The same rules for another thread, which works in `scratch`, stops
    // when `cancel` is set and records into `job`; a job's ply 3 hands its
    // later moves to other threads in `pieces` (none when null).
    FastSearch(const FastSearch& rules, SearchScratch& scratch, const std::atomic<bool>* cancel,
               Job* job, PieceSet* pieces = nullptr);

    // The whole search, spread over `threads` threads where it is worth it.
    void Run(GameState& g, Window& w, int threads);

    // Whether the search is big enough to gain from threads.
    bool WorthSpreading() const;

    // Ply 3 for one job: the computer to move in the job's position.
    void RunJob();

    // Ply 4 after one move of a job's ply 3, with `bound` as ply 3's best
    // (at most the one before that move); `aborted` tells that the job was
    // called off, which leaves the value meaningless.
    int RunPiece(Bits own, Bits opp, int v, int bound, Bits replies, bool& aborted);

private:
    // One ply's position, its bounds and what it found so far (Plies.h).
    struct PlyFrame;

    // The rules settled at the start (FastSearch.cpp).
    void ListEmptySquares(GameState& g);
    void ReadWeights(GameState& g, bool discCounting);
    void GroupSquaresByWeight();
    void ReadSchedule(const GameState& g, int scheduleMoveNumber);

    // The squares empty in the position.
    Bits EmptyOf(Bits own, Bits opp) const { return penalty_.Listed & ~(own | opp); }

    // Penalty of the position for the side that has just moved (`mover`).
    int Penalty(Bits mover, Bits opp);

    // The order of the moves (MoveOrder.h). Calls visit(bit) for the bits of
    // `set` in the order of the empty-square list until visit returns true.
    template <class Visit> void InListOrder(Bits set, Visit visit) const;

    template <int K> int OwnScore(int bit, int gain) const;

    template <int K>
    int PreScore(Bits own, Bits opp, int bit, Bits flipped, int moverPenalty, int& bound);
    template <int K> void BuildCandidateList(Bits own, Bits opp, Bits legal);

    // The plies (Plies.h).
    template <int K> int Examine(Bits own, Bits opp, int vp, int bp, int low, Bits known = Unknown);
    template <int K> bool CalledOff();
    template <int K> int ThroughTable(Bits own, Bits opp, int vp, int bp, int low, Bits known);
    template <int K>
    int Evaluate(Bits own, Bits opp, int vp, int bp, int low, Bits known, Kind& kind);
    void NoteReached(int k, bool last);
    static Kind KindOf(const PlyFrame& ply, bool cut);
    template <int K> int DiscCountingLastPly(Bits own, Bits opp, int vp, int bp, Kind& kind);
    template <int K> int DiscCountingLastPlyInPlace(Bits own, Bits opp, int vp, int bp);
    template <int K> int PassAtDiscCounting(Bits own, Bits opp, int vp, int bp);
    template <int K> int NoMove(Bits own, Bits opp, int vp, int bp, int low, Kind& kind);
    template <int K>
    bool ExamineMove(PlyFrame& ply, int s, Bits flipped, int moverPenalty, Bits replies);
    template <int K> int MoveScore(int s, int gain, Bits ownAfter, Bits oppAfter, int moverPenalty);
    template <int K> int NetAfter(PlyFrame& ply, int v, Bits ownAfter, Bits oppAfter, Bits replies);
    void NoteHint(PlyFrame& ply, int s, int net);
    template <int K> bool ExamineCandidateList(PlyFrame& ply, Bits legal);
    template <int K> bool ExamineAboveDiscCounting(PlyFrame& ply, Bits legal);
    template <int K> bool ExamineAboveLastPly(PlyFrame& ply, Bits legal);
    template <int K> int LastPlyReply(Bits own, Bits opp, int vp, int bp, int low);
    template <int K> int NoMoveOutOfLine(Bits own, Bits opp, int vp, int bp, int low);
    template <int K> bool ExamineMostPromisingFirst(PlyFrame& ply, Bits legal);
    Candidate ByMobility(Bits own, Bits opp, int s, bool worthOrdering);
    template <int K> Candidate ByOwnScore(Bits own, Bits opp, int s);
    template <int K> int Pass(Bits own, Bits opp, int vp, int bp, Kind& kind);

    // The last plies (LastPly.h).
    template <int K> int LastPly(Bits own, Bits opp, Bits legal, int vp, int bp, int low);
    template <int K> int LastPlyByOwnScore(Bits own, Bits opp, Bits legal, int cut) const;
    template <int K> int ReplacedScore(Bits own, Bits opp, int s);
    template <int K>
    int LastPlyInBoundOrder(Bits own, Bits opp, Bits legal, int cut, int low, int best);
    template <int K>
    int CollectBounds(Bits own, Bits opp, Bits legal, int best, int enough,
                      std::int32_t* keys) const;

    // Notes ply 3's best after a move of the job; true when the job may stop
    // (SpreadSearch.cpp).
    bool RecordAtPly3(int best);
    // Ply 3 of a job after its first move: the moves 2..count of `list`
    // shared with the threads that have nothing else to do; true when the
    // ply stops (SpreadSearch.cpp).
    bool SplitPly3(Bits own, Bits opp, PlyRecord& rec, const Candidate* list, int count);

    void RunAlone(GameState& g, Window& w, Bits computer, Bits human);
    void RunSpread(GameState& g, Window& w, Bits computer, Bits human, int threads);
    void LayOutJobs(Bits computer, Bits human);
    void ChooseMove(GameState& g, int bit);

    // The working lists and counters of this thread; the hint pair, written
    // at ply 2 on the calling thread only.
    SearchScratch* scratch_;
    SearchWork* hint_;
    // The table of known values of the thread that runs this search, or the
    // one the threads of a spread search share.
    KnownValueTable* known_;
    bool knownShared_ = false;
    // The plies below a ply from which it goes through the table.
    int tablePliesBelow_ = TablePliesBelow;
    // Set when the job of this thread is no longer needed; once seen, every
    // value on the way up is meaningless and none is kept.
    const std::atomic<bool>* cancel_;
    // Set when the whole search is called off (the program is ending); seen
    // like cancel_, on every thread.
    const std::atomic<bool>* stop_;
    bool aborted_ = false;
    Job* job_ = nullptr;
    PieceSet* pieces_ = nullptr;

    PenaltyRules penalty_;
    bool columnOrder_ = true;
    bool before20_ = false;
    bool discCounting_ = false;
    bool computerPassCostly_ = false;
    bool last_[MaxPly + 3] = {};
    bool replaced_[MaxPly + 3] = {};
    int lastPly_ = MaxPly;
    // The empty-square list as bits, positions 1..emptyCount_, and the
    // weight of each bit's square.
    int emptyCount_ = 0;
    std::int32_t listedBit_[MaxCandidates + 1] = {};
    // For a listed bit its position in the list less 1.
    std::uint8_t listRank_[64] = {};
    std::int32_t bitWeight_[64] = {};
    // The squares grouped by weight, heaviest group first.
    int weightGroups_ = 0;
    Bits groupSquares_[64] = {};
};

// The search's counters of one thread: cleared, and added into another's.
void ClearCounters(SearchScratch& s);
void AddCounters(SearchScratch& into, const SearchScratch& from);

} // namespace wexel::WEXEL_SEARCH_VARIANT
