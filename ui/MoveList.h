// The move list beside the board: the line of play in the usual notation,
// columns a..h from the left and rows 1..8 from the top, one item per move
// numbered by its move number, "pass" where a side passed; and showing an
// item's position the way the navigation commands reach it.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Transcript.h"

namespace wexel {

class Window;

struct MoveListItem {
    // The record entry the item stands for; -1 for a pass, which leaves no
    // entry of its own.
    int Entry = -1;
    // "12. d3", "pass", or "12. set up" for a position handed over from
    // board setup.
    std::string Text;
    // The colour of the side that moved or passed (LightDisc or DarkDisc);
    // 0 for a set-up position.
    int Image = 0;
    // The entry is the position on the board.
    bool Shown = false;
    // Navigation can go from here to the entry.
    bool Reachable = false;

    bool operator==(const MoveListItem&) const = default;
};

using MoveList = std::vector<MoveListItem>;

MoveList MoveListOf(const GameState& g);

// Whether the navigation commands lead from the position shown to entry n.
// Forward reaches every later entry of the line; take back every earlier one
// down to entry 2, and the jump to the first position the lowest one, once
// the move number is 3 or more.
bool CanShowEntry(const GameState& g, int n);

// Shows entry n exactly as pressing Forward, or Take back, that many times
// would (or the jump to the first position, for the lowest entry); does
// nothing when CanShowEntry is false.
void ShowEntry(GameState& g, Window& w, int n);

} // namespace wexel
