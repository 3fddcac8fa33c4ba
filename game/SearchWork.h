// Working lists and records of the computer's look-ahead, kept inside the
// game state so that a search allocates nothing.
#pragma once

#include <atomic>
#include <cstdint>

namespace wexel {

// Room for every playing square: more than 30 legal moves occur, and after a
// board setup up to 64 squares are empty.
inline constexpr int MaxCandidates = 64;
inline constexpr int MaxPly = 16;

// During a search the position is also kept as two 64-bit sets, one bit per
// playing square: bit 8 * (column - 1) + (row - 1). Counting the bits upwards
// walks the board column by column, in the order of the empty-square list
// before the endgame.

// An entry of the ordered candidate list of plies 1 to 6.
struct Candidate {
    std::int32_t Bit;
    std::int32_t PreScore;
    // What the pre-score found out about the move, kept so that the ply does
    // not work it out again: the discs it flips and the penalty after it.
    std::uint64_t Flipped;
    std::int32_t MoverPenalty;
    // The other side's moves after it, where they were needed to order the
    // moves.
    std::uint64_t Replies;
};

// The best found so far at one ply.
struct PlyRecord {
    std::int32_t Best;
};

// What one thread of the search works in: the candidate lists and the ply
// records of the line it examines, and what it counts on the way.
struct SearchScratch {
    // Ordered candidate lists of plies 1..6, positions 1..Count; deeper
    // plies order their moves here too.
    Candidate Candidates[MaxPly + 1][MaxCandidates + 1];
    std::int32_t CandidateCount[MaxPly + 1];
    // Ply records 1..16.
    PlyRecord Plies[MaxPly + 1];
    // Upper bounds of the scores at a last ply, each with the bit of its
    // move (0 once the exact score is known).
    std::int32_t Bounds[MaxPly + 1][MaxCandidates];
    // As in SearchWork.
    std::uint64_t CollectorCalls;
    std::uint64_t PenaltyCalls;
    std::int32_t DeepestPly;
    std::uint32_t LastPlies;
};

struct SearchWork {
    // How many threads the search may use: 0 for the machine's cores, at
    // most 8. Small searches run on the calling thread alone.
    std::int32_t Threads;
    // For tests: spread over the threads even where a search is too small
    // to gain from it.
    std::uint8_t ParallelEvenWhenSmall;
    // Set while a search runs off the window's thread: once the flag is
    // set the search ends within a few milliseconds, and what it leaves is
    // meaningless. Never set, the search always runs to its end.
    const std::atomic<bool>* Stop;
    // The calling thread's working lists; threads of their own have theirs.
    SearchScratch Scratch;

    // The move number that the level's schedule is read at, fixed when the
    // search starts: MoveNumber, but never more than the discs on the board
    // less 3. In a game without setup MoveNumber is the discs less 4 at the
    // computer's turn; each exit from setup through "white" or "black" adds
    // one move number without a disc, and without this cap repeated exits
    // would push a half-empty board into the deepest searches of the level.
    // Every comparison with a LevelSchedule element reads this number; the
    // other rules of the move number (search phase, endgame order, flip term,
    // pass score, endgame weights) read MoveNumber itself.
    std::int32_t ScheduleMoveNumber;

    // The human reply carried from ply 2 up to ply 1; kept between searches.
    std::int32_t HintCandidateColumn;
    std::int32_t HintCandidateRow;
    // Progress position shown on the progress bar, 5 per ply-1 candidate.
    std::int32_t Progress;
    // The chosen move's flipped squares, positions 1..ChosenFlips.
    std::int32_t ChosenFlips;
    std::int32_t ChosenFlipped[30];
    // Informational counters for profiling: moves tested and penalties
    // worked out, by all threads together.
    std::uint64_t CollectorCalls;
    std::uint64_t PenaltyCalls;
    // The deepest ply entered, and bit k set for every ply k that was
    // examined as a last ply: what the level's schedule made of the search.
    std::int32_t DeepestPly;
    std::uint32_t LastPlies;
};

} // namespace wexel
