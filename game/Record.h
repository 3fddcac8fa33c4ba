// The game record: a snapshot of the position after every move, indexed by
// move number, for stepping back and forth through the game.
#pragma once

#include "game/GameState.h"

namespace wexel {

// Appends the current position: MoveNumber grows by one and becomes the
// record's end; the entry is stored when that move number has one (0..61),
// with LastMove as the move that led to it.
void RecordPosition(GameState& g);

// Puts entry n (0..61) back: both counts, the whole board, the weights, the
// colours it was played in and the move that led to it.
void RestoreEntry(GameState& g, int n);

// The current position no longer follows from the entries above move number
// n (a board setup edited it): they leave the line of play, with the passes
// made in their positions.
void LeaveLineAbove(GameState& g, int n);

// `side` (ComputerCode or HumanCode) passed in the position after n moves.
void NotePass(GameState& g, int n, int side);

// The side that passed in the position after n moves, 0 for none.
inline int PassIn(const GameState& g, int n) {
    return n >= 0 && n < RecordSize ? g.SidePassed[n] : 0;
}

// True when entry n exists and belongs to the current line of play.
inline bool InLine(const GameState& g, int n) {
    return n >= 0 && n < RecordSize && g.RecordInLine[n] != 0;
}

} // namespace wexel
