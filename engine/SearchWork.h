// Working lists and records of the computer's look-ahead, kept inside the
// game state so that a search allocates nothing.
#pragma once

#include <cstdint>

namespace wexel {

// Room for every playing square: more than 30 legal moves occur, and after a
// board setup up to 64 squares are empty.
inline constexpr int MaxCandidates = 64;
inline constexpr int MaxPly = 16;

struct Candidate {
    std::int32_t Square;
    std::int32_t PreScore;
};

struct PlyRecord {
    std::int32_t Square;
    std::int32_t Flips;
    std::int32_t Flipped[30];
    std::int32_t OwnScore;
    std::int32_t Best;
};

struct SearchWork {
    // Ordered candidate lists of plies 1..6, positions 1..Count.
    Candidate Candidates[7][MaxCandidates + 1];
    std::int32_t CandidateCount[7];
    // Ply records 1..16 (ply 16 keeps only its best).
    PlyRecord Plies[MaxPly + 1];
    // The human reply carried from ply 2 up to ply 1; kept between searches.
    std::int32_t HintCandidateColumn;
    std::int32_t HintCandidateRow;
    // Progress position shown on the progress bar, 5 per ply-1 candidate.
    std::int32_t Progress;
    // The chosen move's flipped squares, positions 1..ChosenFlips.
    std::int32_t ChosenFlips;
    std::int32_t ChosenFlipped[30];
    // Informational counters for profiling.
    std::uint64_t CollectorCalls;
    std::uint64_t PenaltyCalls;
    // The deepest ply entered, and bit k set for every ply k that was
    // examined as a last ply: what the level's schedule made of the search.
    std::int32_t DeepestPly;
    std::uint32_t LastPlies;
};

} // namespace wexel
