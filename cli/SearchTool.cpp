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
#include <vector>

#include "cli/ToolSupport.h"
#include "engine/ComputerTurn.h"
#include "game/GameState.h"
#include "game/SquareWeights.h"
#include "game/Text.h"
#include "seam/Identity.h"
#include "seam/NullWindow.h"

namespace wexel {
namespace {

using namespace tool;

constexpr int FieldCount = 5 + ScheduleSize;
constexpr int HintLimit = 99;

struct Position {
    std::string Board;
    int MoveNumber = 0;
    char Weights = 'I';
    int HintColumn = 0;
    int HintRow = 0;
    int Schedule[ScheduleSize] = {};
};

// Reads one position, or says what is wrong with the line.
std::optional<Position> ParseLine(std::string_view line, std::string& error) {
    const std::vector<std::string_view> fields = Words(line);
    if (fields.size() != FieldCount) {
        error = "expected " + std::to_string(FieldCount) + " fields, found " +
                std::to_string(fields.size());
        return std::nullopt;
    }
    Position p;
    if (fields[0].size() != 64) {
        error = "the board needs 64 squares, found " + std::to_string(fields[0].size());
        return std::nullopt;
    }
    for (const char c : fields[0]) {
        if (c != '.' && c != 'C' && c != 'H') {
            error = "the board holds " + Quoted(std::string_view(&c, 1)) +
                    "; only '.', 'C' and 'H' are allowed";
            return std::nullopt;
        }
    }
    p.Board = std::string(fields[0]);
    const auto number = [&](std::string_view text, int low, int high, const char* what) {
        const std::optional<int> v = ParseInteger(text, low, high);
        if (!v) {
            error = std::string(what) + " " + Quoted(text) + " is not an integer in " +
                    std::to_string(low) + ".." + std::to_string(high);
        }
        return v;
    };
    const std::optional<int> moveNumber = number(fields[1], -64, 127, "MoveNumber");
    if (!moveNumber) return std::nullopt;
    p.MoveNumber = *moveNumber;
    if (fields[2].size() != 1 ||
        (fields[2][0] != 'I' && fields[2][0] != 'E' && fields[2][0] != 'Z')) {
        error = "weights " + Quoted(fields[2]) + " are not I, E or Z";
        return std::nullopt;
    }
    p.Weights = fields[2][0];
    const std::optional<int> hintColumn = number(fields[3], -HintLimit, HintLimit, "hint column");
    if (!hintColumn) return std::nullopt;
    const std::optional<int> hintRow = number(fields[4], -HintLimit, HintLimit, "hint row");
    if (!hintRow) return std::nullopt;
    p.HintColumn = *hintColumn;
    p.HintRow = *hintRow;
    for (int i = 0; i < ScheduleSize; ++i) {
        const std::string what = "schedule value s" + std::to_string(i);
        const std::optional<int> v = number(fields[5 + i], 0, 127, what.c_str());
        if (!v) return std::nullopt;
        p.Schedule[i] = *v;
    }
    return p;
}

void SetGrid(GameState& g, char weights) {
    ResetSquareWeights(g);
    if (weights == 'E') {
        // The endgame grid as the game first writes it, at move 40.
        const int n = g.MoveNumber;
        g.MoveNumber = 40;
        ApplyEndgameWeights(g);
        g.MoveNumber = n;
    } else if (weights == 'Z') {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
}

bool SameGrid(const GameState& a, const GameState& b) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (a.SquareWeights[SquareOf(x, y)] != b.SquareWeights[SquareOf(x, y)]) return false;
        }
    }
    return true;
}

// Which of the three grids the weights are, or 'X' for any other.
char GridName(const GameState& g) {
    auto grid = std::make_unique<GameState>();
    for (const char name : {'I', 'E', 'Z'}) {
        SetGrid(*grid, name);
        if (SameGrid(g, *grid)) return name;
    }
    return 'X';
}

std::string Answer(const Position& p, int threads) {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    for (int s = 0; s < BoardSize; ++s) g->Board[s] = IsPlayingSquare(s) ? Empty : Border;
    for (int i = 0; i < 64; ++i) {
        const char c = p.Board[i];
        const int s = SquareOf(i / 8 + 1, i % 8 + 1);
        g->Board[s] = c == 'C' ? ComputerCode : c == 'H' ? HumanCode : Empty;
        g->ComputerDiscs += c == 'C' ? 1 : 0;
        g->HumanDiscs += c == 'H' ? 1 : 0;
    }
    g->ComputerImage = 1;
    g->HumanImage = 2;
    g->MoveNumber = p.MoveNumber;
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = p.Schedule[i];
    SetGrid(*g, p.Weights);
    g->Search.HintCandidateColumn = p.HintColumn;
    g->Search.HintCandidateRow = p.HintRow;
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
    out += GridName(*g);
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
        const std::optional<Position> p = ParseLine(line, error);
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
