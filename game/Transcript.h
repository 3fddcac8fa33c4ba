// Transcripts of games from the standard start in the usual Othello
// notation: columns a..h from the left, rows 1..8 from the top (square
// 10 * x + y is column letter x, row y), black first. Moves may be written
// together ("f5d6c3") or apart, with blanks, commas or move numbers between
// them ("1. f5 d6 2. c3"), in either case; a pass is "pass", "pa", "ps" or
// "--" in either case, or is left out where the side to move has no legal
// move. Once the game is over, a line may give its result: the two disc
// counts, black's first unless white is named before them, with words or
// marks such as "final: black 38 white 26" or "38-26", either as the discs
// stand or with the empty squares given to the winner.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/GameText.h"
#include "game/SavedGame.h"

namespace wexel {

// Whether a text whose first character is c is to be read as a transcript.
bool StartsTranscript(char c);

// Replays the transcript on `lines` and opens the game it reaches; the first
// move that the rules do not allow is reported with its number.
ReadResult ReadTranscript(const std::vector<TextLine>& lines, const SavedGame& current);

// The line of play written as a transcript, lowercase and without
// separators or passes, when it runs from the standard start by legal moves
// to the end of the record and the board shows one of its positions;
// nothing otherwise.
std::optional<std::string> TranscriptOf(const GameState& g);

// "a1" .. "h8" for a playing square.
std::string SquareName(int square);

} // namespace wexel
