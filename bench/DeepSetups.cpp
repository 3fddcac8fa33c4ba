#include "DeepSetups.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "game/SquareWeights.h"
#include "seam/NullWindow.h"

namespace wexel::bench {

namespace {
constexpr int GrandMaster = 7;
}

SetupPosition HandedOver(const std::string& board) {
    SetupPosition p;
    p.Board = board;
    const int discs = 64 - static_cast<int>(std::count(board.begin(), board.end(), '.'));
    p.MoveNumber = discs - 4 + 1;
    p.Weights = discs - 4 >= EndgameFromMove ? 'E' : 'I';
    const Level* level = FindLevel(GrandMaster);
    for (int i = 0; i < ScheduleSize; ++i) p.Schedule[i] = level->Schedule[i];
    return p;
}

int EmptiesOf(const SetupPosition& p) {
    return static_cast<int>(std::count(p.Board.begin(), p.Board.end(), '.'));
}

std::string ToolLine(const SetupPosition& p) {
    std::string line = p.Board + ' ' + std::to_string(p.MoveNumber) + ' ' + p.Weights + ' ' +
                       std::to_string(p.HintColumn) + ' ' + std::to_string(p.HintRow);
    for (const int v : p.Schedule) line += ' ' + std::to_string(v);
    return line;
}

std::optional<SetupPosition> ReadToolLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    SetupPosition p;
    std::string weights;
    if (!(in >> p.Board >> p.MoveNumber >> weights >> p.HintColumn >> p.HintRow)) return {};
    for (int& v : p.Schedule) {
        if (!(in >> v)) return {};
    }
    std::string rest;
    if (in >> rest || p.Board.size() != 64 || weights.size() != 1 ||
        (weights[0] != 'I' && weights[0] != 'E') ||
        p.Board.find_first_not_of(".CH") != std::string::npos) {
        return {};
    }
    p.Weights = weights[0];
    return p;
}

std::unique_ptr<GameState> StateOf(const SetupPosition& p) {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    for (int s = 0; s < BoardSize; ++s) g->Board[s] = IsPlayingSquare(s) ? Empty : Border;
    for (int i = 0; i < 64; ++i) {
        const char c = p.Board[static_cast<std::size_t>(i)];
        g->Board[SquareOf(i / 8 + 1, i % 8 + 1)] =
            c == 'C' ? ComputerCode : c == 'H' ? HumanCode : Empty;
        g->ComputerDiscs += c == 'C' ? 1 : 0;
        g->HumanDiscs += c == 'H' ? 1 : 0;
    }
    g->ComputerImage = 1;
    g->HumanImage = 2;
    // The grid the weights were given as: the endgame one as the game first
    // writes it, at move 40.
    ResetSquareWeights(*g);
    if (p.Weights == 'E') {
        g->MoveNumber = EndgameFromMove;
        ApplyEndgameWeights(*g);
    }
    g->MoveNumber = p.MoveNumber;
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = p.Schedule[i];
    g->Search.HintCandidateColumn = p.HintColumn;
    g->Search.HintCandidateRow = p.HintRow;
    return g;
}

SearchOutcome SearchOnce(const SetupPosition& p, int threads) {
    auto g = StateOf(p);
    g->Search.Threads = threads;
    NullWindow window;
    const auto start = std::chrono::steady_clock::now();
    SearchComputerMove(*g, window);
    SearchOutcome o;
    o.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.MoveSquare = g->MoveSquare;
    o.HintColumn = g->HintColumn;
    o.HintRow = g->HintRow;
    o.Progress = g->Search.Progress;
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
    std::vector<SetupPosition> positions;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        const std::optional<SetupPosition> p = ReadToolLine(line);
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
            if (!outcomes[t].SameDecision(outcomes[0])) {
                std::printf("DIFFERENT DECISION on %d threads: move %d hint %d %d progress %d, "
                            "one thread move %d hint %d %d progress %d: %s\n",
                            ThreadCounts[t], outcomes[t].MoveSquare, outcomes[t].HintColumn,
                            outcomes[t].HintRow, outcomes[t].Progress, outcomes[0].MoveSquare,
                            outcomes[0].HintColumn, outcomes[0].HintRow, outcomes[0].Progress,
                            ToolLine(positions[i]).c_str());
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
