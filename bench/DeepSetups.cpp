#include "DeepSetups.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/Levels.h"
#include "game/SquareWeights.h"

namespace wexel::bench {

namespace {
constexpr int GrandMaster = 7;
}

test::SearchCase HandedOver(const std::string& board) {
    test::SearchCase c;
    c.Board = board;
    const int discs = 64 - static_cast<int>(std::count(board.begin(), board.end(), '.'));
    c.MoveNumber = discs - 4 + 1;
    c.Weights = discs - 4 >= EndgameFromMove ? 'E' : 'I';
    const Level* level = FindLevel(GrandMaster);
    for (int i = 0; i < ScheduleSize; ++i) c.Schedule[i] = level->Schedule[i];
    return c;
}

int EmptiesOf(const test::SearchCase& c) {
    return static_cast<int>(std::count(c.Board.begin(), c.Board.end(), '.'));
}

SearchOutcome SearchOnce(const test::SearchCase& c, int threads) {
    auto g = test::StateOf(c);
    g->Search.Threads = threads;
    SearchOutcome o;
    const auto start = std::chrono::steady_clock::now();
    o.Answer = test::FastTurn(*g);
    o.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.Nodes = g->Search.CollectorCalls;
    return o;
}

int ReportDeepSetups(const char* path) {
    const char* wanted = std::getenv("WEXEL_BENCH_SETUPS");
    if (wanted == nullptr || *wanted == '\0') return 0;
    const int limit = std::atoi(wanted) > 1 ? std::atoi(wanted) : 1 << 30;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read the set-up positions %s\n", path);
        return 1;
    }
    std::vector<test::SearchCase> positions;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        const std::optional<test::SearchCase> p = test::ParseCase(line);
        if (!p) {
            std::fprintf(stderr, "%s:%d: not a wexel-search position\n", path, n);
            return 1;
        }
        if (static_cast<int>(positions.size()) < limit) positions.push_back(*p);
    }
    constexpr int ThreadCounts[] = {1, 2, 4, 8};
    std::printf("\nSet-up positions handed to the computer at Grand Master, searched on 1, 2, 4 "
                "and 8 threads: nodes (one thread), seconds on each, speed-up on 8\n");
    std::printf("%4s %6s %12s | %8s %8s %8s %8s | %6s\n", "#", "empty", "nodes", "1", "2", "4",
                "8", "x8");
    double totals[4] = {};
    int status = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SearchOutcome outcomes[4];
        for (int t = 0; t < 4; ++t) {
            outcomes[t] = SearchOnce(positions[i], ThreadCounts[t]);
            totals[t] += outcomes[t].Seconds;
        }
        std::printf("%4zu %6d %12lld | %8.3f %8.3f %8.3f %8.3f | %6.2f\n", i + 1,
                    EmptiesOf(positions[i]), outcomes[0].Nodes, outcomes[0].Seconds,
                    outcomes[1].Seconds, outcomes[2].Seconds, outcomes[3].Seconds,
                    outcomes[3].Seconds > 0 ? outcomes[0].Seconds / outcomes[3].Seconds : 0);
        for (int t = 1; t < 4; ++t) {
            if (!(outcomes[t].Answer == outcomes[0].Answer)) {
                std::printf("DIFFERENT DECISION on %d threads: %s, on one thread %s: %s\n",
                            ThreadCounts[t], test::AnswerText(outcomes[t].Answer).c_str(),
                            test::AnswerText(outcomes[0].Answer).c_str(),
                            test::CaseText(positions[i]).c_str());
                status = 1;
            }
        }
        std::fflush(stdout);
    }
    std::printf("%4s %6s %12s | %8.2f %8.2f %8.2f %8.2f | %6.2f\n", "all", "", "", totals[0],
                totals[1], totals[2], totals[3], totals[3] > 0 ? totals[0] / totals[3] : 0);
    std::printf("speed-up of the total: 2 threads x%.2f, 4 x%.2f, 8 x%.2f%s\n",
                totals[1] > 0 ? totals[0] / totals[1] : 0, totals[2] > 0 ? totals[0] / totals[2] : 0,
                totals[3] > 0 ? totals[0] / totals[3] : 0,
                status != 0 ? "; SOME DECISIONS DIFFER" : "; every decision the same");
    return status;
}

} // namespace wexel::bench
