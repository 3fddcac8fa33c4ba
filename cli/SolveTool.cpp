// wexel-solve: the exact value of positions read from standard input, one a
// line, with the best move and the line of perfect play.
//
// Usage:       wexel-solve [--threads N] [--all-moves] [--win-draw-loss] [--help] < positions
// Input line:  64 characters for a1, b1, ..., h1, a2, ..., h8 ('X' or '*'
//              black, 'O' white, '-' or '.' empty), blanks, the side to move
//              ('X' or '*' black, 'O' white); anything after a blank or a
//              ';' behind the side to move is passed over.
// Output line: <value> <best move> <line> <nodes> <microseconds>
//              [<square>:<value> ... with --all-moves]
//
// The value is the final disc difference for the side to move under perfect
// play of both sides (empty squares left at the end go to the winner),
// signed: +38, 0, -4. The best move is a square a1..h8, `pass` when the
// side to move has no move but the other side has, or `none` when the game
// is over. The line is the moves of perfect play from the position to the
// end, joined by commas (`pass` for a pass), or `-` when the game is over.
// With --all-moves every legal move's value follows, in square order.
// With --win-draw-loss only the sign is sought, far faster: every value is
// +1 (a win), 0 (a draw) or -1 (a loss), which no exact value can be (they
// are all even), and the line is the best move alone.
// Blank lines, lines starting with '#', the line bound and the exit
// statuses are those of wexel-search.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/ToolSupport.h"
#include "engine/solver/PositionLine.h"
#include "engine/solver/Solver.h"

namespace wexel {
namespace {

using namespace tool;

struct Settings {
    bool help = false;
    bool version = false;
    // 0: the CPUs the process may run on, at most 8.
    int threads = 0;
    bool allMoves = false;
    bool winDrawLoss = false;
};

constexpr Option<Settings> Options[] = {
    HelpOption<Settings>(),
    VersionOption<Settings>(),
    ThreadsOption<Settings>(
        "threads the solver may use, 1 to 64 (default: the CPUs it may run on, at most 8)"),
    {"--all-moves", nullptr, "also give the value of every legal move", nullptr,
     [](Settings& s, std::string_view) {
         s.allMoves = true;
         return true;
     }},
    {"--win-draw-loss", nullptr, "only whether the side to move wins (+1), draws (0) or loses (-1)", nullptr,
     [](Settings& s, std::string_view) {
         s.winDrawLoss = true;
         return true;
     }},
};

std::string Usage() {
    return "usage: wexel-solve [options] < positions\n"
           "Solves each position of standard input exactly, one a line: 64 squares a1..h8\n"
           "(X or * black, O white, - or . empty), blanks and the side to move (X or O).\n"
           "Answers: value for the side to move, best move, line, nodes, microseconds.\n" +
           OptionsUsage(Options) +
           "exit status: 0 every line answered, 2 a bad line or option, 3 the input\n"
           "cannot be read, 4 the answers cannot be written\n";
}

std::string SquareName(int square) {
    if (square == solver::Pass) return "pass";
    if (square == solver::NoMove) return "none";
    return std::string{static_cast<char>('a' + square % 8), static_cast<char>('1' + square / 8)};
}

std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

std::string Answer(solver::Solver& s, const solver::SolvePosition& p, const Settings& settings) {
    solver::SolveOptions options;
    options.threads = settings.threads;
    options.allMoves = settings.allMoves;
    options.winDrawLoss = settings.winDrawLoss;
    const auto start = std::chrono::steady_clock::now();
    const solver::SolveResult r = s.solve(p, options);
    const auto took = std::chrono::steady_clock::now() - start;
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    std::string line;
    for (const int m : r.line) line += (line.empty() ? "" : ",") + SquareName(m);
    std::string out = Signed(r.value) + ' ' + SquareName(r.best) + ' ' + (line.empty() ? "-" : line) +
                      ' ' + std::to_string(r.nodes) + ' ' + std::to_string(micros);
    for (const solver::MoveValue& m : r.moves) out += ' ' + SquareName(m.square) + ':' + Signed(m.value);
    return out;
}

} // namespace
} // namespace wexel

int main(int argc, char** argv) {
    using namespace wexel;
    Settings settings;
    int status = 0;
    if (!tool::ReadCommandLine("wexel-solve", Options, Usage(), argc, argv, settings, status)) return status;
    solver::Solver s;
    return tool::AnswerLines("wexel-solve", [&](std::string_view line, std::string& answer,
                                                std::string& error) {
        const std::optional<solver::SolvePosition> p = solver::ReadPosition(line, error);
        if (!p) return false;
        answer = Answer(s, *p, settings);
        return true;
    });
}
