// Makes positions for the search guard test and answers them with the plain
// search.
//
//   make_search_cases natural LEVEL GAMES SEED   positions of seeded games
//   make_search_cases exits GAMES SEED           the same at every level, as if
//                                                board setup had been left a few
//                                                times, with schedules aimed at
//                                                the move number the search reads
//   make_search_cases answer                     each position of standard input
//                                                followed by " : " and the plain
//                                                search's answer
//
// Positions are input lines of wexel-search; answers are its answer without
// the counters and the time. The head of data/search-cases.txt tells how
// its positions were picked from such runs.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "SearchCases.h"
#include "engine/Levels.h"

using namespace wexel;
using namespace wexel::test;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: make_search_cases natural LEVEL GAMES SEED | exits GAMES SEED | "
                         "answer < positions\n");
    return 2;
}

void Print(const GameState& g) {
    if (const auto c = CaseOf(g)) std::printf("%s\n", CaseText(*c).c_str());
}

int Answer() {
    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (!ParseCase(line)) {
            std::fprintf(stderr, "not a position: %s\n", line.c_str());
            return 2;
        }
        lines.push_back(line);
    }
    // The plain search works in lists of its own, one set for the program:
    // to answer many positions at once, run one maker per part of them.
    for (const std::string& line : lines) {
        const SearchCase c = *ParseCase(line);
        auto g = StateOf(c);
        std::printf("%s : %s\n", CaseText(c).c_str(), AnswerText(PlainTurn(*g)).c_str());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "natural" && argc == 5) {
        for (const auto& g : NaturalPositions(std::atoi(argv[2]), std::atoi(argv[3]),
                                              static_cast<unsigned>(std::atoi(argv[4])))) {
            Print(*g);
        }
        return 0;
    }
    if (mode == "exits" && argc == 4) {
        const unsigned seed = static_cast<unsigned>(std::atoi(argv[3]));
        std::mt19937 rng(seed);
        for (const Level& level : Levels) {
            for (auto& g : NaturalPositions(level.Number, std::atoi(argv[2]), seed + level.Number)) {
                const int empty = 64 - g->ComputerDiscs - g->HumanDiscs;
                const int lastPly = empty <= 13 ? 5 + static_cast<int>(rng() % 12)
                                                : 5 + static_cast<int>(rng() % 6);
                AimSchedule(rng, *g, 1 + static_cast<int>(rng() % 8), lastPly, rng() % 4 != 0);
                Print(*g);
            }
        }
        return 0;
    }
    if (mode == "answer" && argc == 2) return Answer();
    return Usage();
}
