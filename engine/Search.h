// The computer's look-ahead: a search of fixed shape, at most sixteen plies,
// whose depth the level's schedule sets move number by move number.
#pragma once

#include "game/GameState.h"

namespace wexel {

class Window;

// Chooses the computer's move in the current position. Leaves the chosen
// square in MoveSquare (0 when the computer has no legal move) with its flips
// in Search.ChosenFlips and Search.ChosenFlipped, and the human reply it
// expects in HintColumn, HintRow (column 1, row -1 when the human would have
// to pass). Board and both counts are as before on return. Advances the
// progress bar of `w` by 5 for every candidate of the first ply, always from
// the calling thread. Larger searches use up to Search.Threads threads of
// their own, all joined before it returns; only the calling thread writes
// `g` and calls `w`.
void FindComputerMove(GameState& g, Window& w);

// The compilations of the search, each for a kind of processor; all make the
// same decisions.
enum class SearchBuild { Portable, Popcount, Vectors };

// FindComputerMove as `build` makes it, for tests and measurements; false
// (and nothing done) where this program or this processor lacks it.
bool FindComputerMoveAs(SearchBuild build, GameState& g, Window& w);

// Whether this program has `build` and this processor runs it.
bool SearchBuildRuns(SearchBuild build);

// The fastest compilation this processor runs: the one FindComputerMove
// uses, and the one every other search sharing the move generation
// (engine/movegen/MoveGen.h) picks the same way.
SearchBuild BestSearchBuild();

} // namespace wexel
