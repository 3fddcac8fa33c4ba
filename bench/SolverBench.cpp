// The benchmark of the endgame solver: the FForum endgame positions 40 to
// 59 (bench/endgame-positions.txt, with their published values) or those of
// another file in that form (bench/twenty-empties.txt: positions of 20
// empty squares with the values this solver found), each solved from an
// empty table on one thread and on the machine's cores (at most 8), with
// nodes, time and nodes per second (with --all-moves, the value of every
// move too). A value other than the file's fails the run. The threads are made before the first solve is timed (a program
// makes them once, for its whole run).
//
//   wexel_solver_bench [--threads N] [--only FIRST[-LAST]] [--all-moves] [--split-from E]
//                      [positions file]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/SearchThreads.h"
#include "engine/solver/PositionLine.h"
#include "engine/solver/Solver.h"

namespace {

using namespace wexel::solver;

struct Problem {
    int number = 0;
    SolvePosition position;
    int value = 0;
    std::string move;
    int empties = 0;
};

std::vector<Problem> ReadProblems(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(3);
    }
    std::vector<Problem> problems;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::string error;
        const std::optional<SolvePosition> p = ReadPosition(line, error);
        const std::size_t semicolon = line.find(';');
        Problem problem;
        char move[8] = {};
        if (!p || semicolon == std::string::npos ||
            std::sscanf(line.c_str() + semicolon + 1, " %d %2s:%d", &problem.number, move,
                        &problem.value) != 3) {
            std::fprintf(stderr, "%s: bad line: %s %s\n", path, line.c_str(), error.c_str());
            std::exit(2);
        }
        problem.position = *p;
        problem.move = move;
        problem.empties = 64 - __builtin_popcountll(p->mover | p->other);
        problems.push_back(problem);
    }
    return problems;
}

std::string Name(int square) {
    if (square == Pass) return "pass";
    if (square == NoMove) return "none";
    return std::string{static_cast<char>('a' + square % 8), static_cast<char>('1' + square / 8)};
}

struct Totals {
    double seconds = 0;
    std::uint64_t nodes = 0;
    bool wrong = false;
};

void Run(const std::vector<Problem>& problems, int threads, int splitFrom, bool allMoves, Solver& solver) {
    wexel::SearchThreadsReady(threads);
    std::printf("\n%d thread%s\n  #  empties  value  move        nodes   seconds   Mnodes/s\n", threads,
                threads == 1 ? "" : "s");
    Totals total;
    for (const Problem& p : problems) {
        solver.clear();
        SolveOptions options;
        options.threads = threads;
        options.splitFrom = splitFrom;
        options.allMoves = allMoves;
        const auto start = std::chrono::steady_clock::now();
        const SolveResult r = solver.solve(p.position, options);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool right = r.complete && r.value == p.value;
        total.seconds += seconds;
        total.nodes += r.nodes;
        total.wrong = total.wrong || !right;
        std::printf(" %2d  %7d  %+5d  %-4s %13llu  %8.3f  %9.1f%s\n", p.number, p.empties, r.value,
                    Name(r.best).c_str(), static_cast<unsigned long long>(r.nodes), seconds,
                    r.nodes / seconds / 1e6, right ? "" : "   WRONG: the file's value differs");
        std::fflush(stdout);
    }
    std::printf("all %13llu  %8.3f  %9.1f\n", static_cast<unsigned long long>(total.nodes),
                total.seconds, total.nodes / total.seconds / 1e6);
    if (total.wrong) std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    const char* path = WEXEL_ENDGAME_POSITIONS;
    int threads = 0;
    int first = 0;
    int last = 1000;
    int splitFrom = 0;
    bool allMoves = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &first, &last) == 1) last = first;
        } else if (a == "--all-moves") {
            allMoves = true;
        } else if (a == "--split-from" && i + 1 < argc) {
            splitFrom = std::atoi(argv[++i]);
        } else {
            path = argv[i];
        }
    }
    std::vector<Problem> problems;
    for (const Problem& p : ReadProblems(path)) {
        if (p.number >= first && p.number <= last) problems.push_back(p);
    }
    Solver solver(22);
    if (threads == 0) {
        Run(problems, 1, splitFrom, allMoves, solver);
        if (wexel::SearchThreadCount(0) > 1) Run(problems, wexel::SearchThreadCount(0), splitFrom, allMoves, solver);
    } else {
        Run(problems, threads, splitFrom, allMoves, solver);
    }
    return 0;
}
