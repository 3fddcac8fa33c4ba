// The numbers of the computer's rules that the search and the turn share,
// each named once. (The plain form of the search in the tests keeps its own
// literals, so that it stays a check independent of these.)
#pragma once

#include "game/SquareWeights.h"

namespace wexel {

// SearchPhase: which penalty judges a position after a simulated move.
// Before move EndgameFromMove the potential mobility (empty squares next to
// the mover's discs), from then on the opponent's mobility (its moves).
inline constexpr int PotentialMobilityPhase = 2;
inline constexpr int MobilityPhase = 3;

inline constexpr int SearchPhaseAt(int moveNumber) {
    return moveNumber < EndgameFromMove ? PotentialMobilityPhase : MobilityPhase;
}

// The element of the level's schedule that holds PositionalUntil: up to
// that move number the search is positional, after it only discs count.
inline constexpr int PositionalUntilIndex = 8;

// The mobility term counts an opponent move only on a square weighing at
// least this.
inline constexpr int CountedMoveWeight = -2;
// Each of the mover's discs on an edge square next to an occupied corner
// takes this off the potential-mobility term...
inline constexpr int HeldCornerEdgeWeight = 30;
// ...and this off the mobility term while the schedule is positional.
inline constexpr int LateHeldCornerEdgeWeight = 8;

// The hint pair that says the human would have to pass.
inline constexpr int PassHintColumn = 1;
inline constexpr int PassHintRow = -1;

// Before move ComputerPassCostlyUntil a computer pass right after the
// human's reply scores -ComputerPassCost.
inline constexpr int ComputerPassCostlyUntil = 30;
inline constexpr int ComputerPassCost = 150;
// Before move FlipTermUntil the flipped discs count against a move.
inline constexpr int FlipTermUntil = 20;

} // namespace wexel
