// Set-up positions handed to the computer at Grand Master: the position a
// player composes in board setup mode and hands over once with the "white"
// or "black" button, as wexel-search reads it, and one search of it. Shared
// by the finder of the slowest such positions (FindDeepSetups.cpp) and the
// benchmark's section over the ones it found (SearchBench.cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"

namespace wexel::bench {

// A wexel-search input line: the board in column order ('.', 'C', 'H'),
// the move number, the weights before the turn ('I' or 'E'), the hint pair
// and the level's schedule.
struct SetupPosition {
    std::string Board;
    int MoveNumber = 0;
    char Weights = 'I';
    int HintColumn = 0;
    int HintRow = 0;
    int Schedule[ScheduleSize] = {};
};

// The board handed over once, at Grand Master: the move number keeps its
// distance to the discs as setup clicks leave it after an ordinary game
// (discs - 4) and handing over adds one; the weights are those setup writes
// (the endgame grid when the move number was 40 or more before that).
SetupPosition HandedOver(const std::string& board);

int EmptiesOf(const SetupPosition& p);

// The position as a wexel-search input line, and back (nullopt for a line
// that is not one).
std::string ToolLine(const SetupPosition& p);
std::optional<SetupPosition> ReadToolLine(std::string_view line);

// The game state that the computer's turn starts from, as wexel-search
// builds it.
std::unique_ptr<GameState> StateOf(const SetupPosition& p);

// What one search decided, its node count (collector calls) and its time.
struct SearchOutcome {
    int MoveSquare = 0;
    int HintColumn = 0;
    int HintRow = 0;
    int Progress = 0;
    long long Nodes = 0;
    double Seconds = 0;
    bool SameDecision(const SearchOutcome& o) const {
        return MoveSquare == o.MoveSquare && HintColumn == o.HintColumn &&
               HintRow == o.HintRow && Progress == o.Progress;
    }
};

// The search part of the computer's turn on `threads` threads.
SearchOutcome SearchOnce(const SetupPosition& p, int threads);

// The benchmark's section: every position of the data file (wexel-search
// lines, comments skipped) searched on 1, 2, 4 and 8 threads, nodes, time
// and speed-up each, when WEXEL_BENCH_SETUPS is set (to 1 for all, or to N
// for the first N). Returns 1 when a thread count decided differently from
// one thread, or the file cannot be read; 0 otherwise.
int ReportDeepSetups(const char* path);

} // namespace wexel::bench
