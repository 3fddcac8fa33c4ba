// The game record: a snapshot of the position after every move, indexed by
// move number, for stepping back and forth through the game.
#pragma once

#include "game/GameState.h"

namespace wexel {

// Appends the current position: MoveNumber grows by one and becomes the
// record's end, and the entry of that move number stores the position, with
// LastMove as the move that led to it. A move number past the record's end
// or below 0, which only a game file or a board setup left on the board can
// lead to, is taken as the highest one from which every line still fits in
// the record (the discs on the board plus 59), and at least 1.
void RecordPosition(GameState& g);

// Records the position handed over by a board setup exit. Inside move
// numbers 0..61 that is RecordPosition. An exit that would go past 61 goes
// on at the move number after the current one while every line from there
// still fits in the record, and otherwise at the highest move number from
// which it does, the discs on the board plus 59 (so only the entries from
// that move number on leave the line); an exit that would go below 0
// records at 1, which the jump to the first position reaches.
void RecordSetUpPosition(GameState& g);

// Puts entry n (0..RecordSize - 1) back: both counts, the whole board, the weights, the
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

// The lowest entry of the line of play from `from` up to `upTo` (both
// included, kept inside the record); -1 when there is none.
inline int LowestInLine(const GameState& g, int from, int upTo = RecordSize - 1) {
    for (int n = from < 0 ? 0 : from; n <= upTo && n < RecordSize; ++n) {
        if (InLine(g, n)) return n;
    }
    return -1;
}

} // namespace wexel
