// Set-up positions handed to the computer at Grand Master: the position a
// player composes in board setup mode and hands over once with the "white"
// or "black" button, as wexel-search reads it, and one search of it. Shared
// by the finder of the slowest such positions (FindDeepSetups.cpp) and the
// benchmark's section over the ones it found (SearchBench.cpp).
#pragma once

#include <string>

#include "SearchCases.h"

namespace wexel::bench {

// The board (column order, '.', 'C', 'H') handed over once, at Grand
// Master: the move number keeps its distance to the discs as setup clicks
// leave it after an ordinary game (discs - 4) and handing over adds one; the
// weights are those setup writes (the endgame grid when the move number was
// 40 or more before that).
test::SearchCase HandedOver(const std::string& board);

int EmptiesOf(const test::SearchCase& c);

// What one search decided, its node count (collector calls) and its time.
struct SearchOutcome {
    test::SearchAnswer Answer;
    long long Nodes = 0;
    double Seconds = 0;
};

// The search part of the computer's turn on `threads` threads.
SearchOutcome SearchOnce(const test::SearchCase& c, int threads);

// The benchmark's section: every position of the file (wexel-search lines,
// comments skipped) searched on 1, 2, 4 and 8 threads, nodes, time and
// speed-up each, when WEXEL_BENCH_SETUPS is set (to 1 for all, or to N for
// the first N). Returns 1 when a thread count decided differently from one
// thread or the file cannot be read, else 0.
int ReportDeepSetups(const char* path);

} // namespace wexel::bench
