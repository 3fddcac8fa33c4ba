// wexel-search: runs the computer's turn up to and including the search on
// positions read from standard input, one per line, and prints what the
// search decided. For checking the engine against other implementations and
// for profiling it on chosen positions.
//
// Usage:       wexel-search [--help] [--version] [--threads N] < positions
// Input line:  <board> <MoveNumber> <w> <hintcol> <hintrow> <s0> ... <s10>
// Output line: <MoveSquare> <flips> <HintColumn> <HintRow> <hint candidate
//              column> <hint candidate row> <final progress position>
//              <weights after: I, E, Z or X> <collector calls>
//              <penalty calls> <microseconds>
//
// <board> is 64 characters in column order (squares 11, 12, ..., 18, 21,
// ..., 88): '.' empty, 'C' computer, 'H' human. <w> is I (opening grid), E
// (endgame grid) or Z (all zero). MoveNumber lies in -64..127, the schedule
// values in 0..127, the hint pair in -99..99. Blank lines and lines starting
// with '#' are skipped; fields are separated by blanks or tabs; a trailing
// carriage return is ignored. A line other than a comment may hold at most
// 1024 bytes before its line break; a longer one is a bad line. Each answer
// is written out as soon as it is known.
//
// Exit status:
//   0  every line answered (also after --help and --version)
//   2  a bad line (the first one ends the run, with a message naming it on
//      standard error), or an unknown option (with the usage text)
//   3  standard input cannot be read
//   4  the answers cannot be written to standard output
//
// --threads N (1..64) sets the threads the search may use; by default the
// machine's cores, at most 8, as in the game.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/SearchPosition.h"
#include "cli/ToolSupport.h"
#include "engine/ComputerTurn.h"
#include "game/GameState.h"
#include "seam/Identity.h"
#include "seam/NullWindow.h"

namespace wexel {
namespace {

using namespace tool;

std::string Answer(const SearchPosition& p, int threads) {
    const std::unique_ptr<GameState> g = StateOf(p);
    g->Search.Threads = threads;

    // The computer's turn up to and including the search, as the game runs it.
    NullWindow window;
    const auto start = std::chrono::steady_clock::now();
    SearchComputerMove(*g, window);
    const auto took = std::chrono::steady_clock::now() - start;
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(took).count();

    const SearchWork& w = g->Search;
    std::string out;
    for (const long long v :
         {static_cast<long long>(g->MoveSquare),
          static_cast<long long>(g->MoveSquare != 0 ? w.ChosenFlips : 0),
          static_cast<long long>(g->HintColumn), static_cast<long long>(g->HintRow),
          static_cast<long long>(w.HintCandidateColumn), static_cast<long long>(w.HintCandidateRow),
          static_cast<long long>(w.Progress)}) {
        out += std::to_string(v);
        out += ' ';
    }
    out += WeightGridOf(*g);
    out += ' ' + std::to_string(w.CollectorCalls) + ' ' + std::to_string(w.PenaltyCalls) + ' ' +
           std::to_string(micros);
    return out;
}

// ------------------------------------------------------------ command line

struct Settings {
    bool help = false;
    bool version = false;
    // 0: the CPUs the process may run on, at most 8.
    int threads = 0;
};

constexpr Option<Settings> Options[] = {
    HelpOption<Settings>(),
    VersionOption<Settings>(),
    ThreadsOption<Settings>(
        "threads the search may use, 1 to 64 (default: the CPUs it may run on, at most 8)"),
};

std::string Usage() {
    std::string text = "usage: wexel-search [options] < positions\n"
                       "Answers each position of standard input, one a line, with the computer's\n"
                       "search (the formats are in the manual page wexel-search(1)).\n";
    text += OptionsUsage(Options);
    text += "exit status: 0 every line answered, 2 a bad line or option, 3 the input\n"
            "cannot be read, 4 the answers cannot be written\n";
    return text;
}

int Run(int threads) {
    return AnswerLines("wexel-search", [threads](std::string_view line, std::string& answer,
                                                 std::string& error) {
        const std::optional<SearchPosition> p = ParseSearchPosition(line, error);
        if (!p) return false;
        answer = Answer(*p, threads);
        return true;
    });
}

} // namespace
} // namespace wexel

int main(int argc, char** argv) {
    using namespace wexel;
    Settings settings;
    int status = 0;
    if (!tool::ReadCommandLine("wexel-search", Options, Usage(), argc, argv, settings, status))
        return status;
    return Run(settings.threads);
}
