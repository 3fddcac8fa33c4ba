// The computer's turn at every level over a fixed set of seeded whole games
// in which the human plays random legal moves: time per search (median and
// slowest, with the move number of the slowest), collector calls per second
// and the games' total.
//
// WEXEL_BENCH_GAMES sets the number of games per level (default 4; 10 is the
// full set). WEXEL_BENCH_REFERENCE=1 also times the plain reference search
// on the same positions, which takes minutes at the deeper levels.
// WEXEL_BENCH_SHOW_SLOWEST=N prints each level's N slowest positions as
// input lines of wexel-search, to look at them on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "game/SquareWeights.h"
#include "game/Rules.h"
#include "reference/ReferenceSearch.h"
#include "seam/NullWindow.h"

namespace wexel {
namespace {

// Shows nothing, but notes the end of the game.
class QuietWindow : public NullWindow {
public:
    void setText(Control label, std::string_view) override {
        if (label == Control::lblover) gameOver = true;
    }
    bool gameOver = false;
};

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::atoi(v) : fallback;
}

int GamesPerLevel() {
    return std::max(1, EnvInt("WEXEL_BENCH_GAMES", 4));
}

// The states in which the games asked for a search, as the computer's turn
// hands them to it.
using Positions = std::vector<std::unique_ptr<GameState>>;

Positions PlayGames(int levelNumber) {
    Positions positions;
    const Level* level = FindLevel(levelNumber);
    for (int game = 0; game < GamesPerLevel(); ++game) {
        auto g = std::make_unique<GameState>();
        ClearGameState(*g);
        g->HintBlocked = 1;
        SetUpStartPosition(*g, false);
        for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = level->Schedule[i];
        g->LevelNumber = levelNumber;
        std::mt19937 rng(1000 * levelNumber + game);
        QuietWindow w;
        while (!w.gameOver) {
            int moves[64];
            int n = 0;
            for (int s = 11; s <= 88; ++s) {
                if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
                g->CurrentSquare = s;
                CollectFlipsHuman(*g);
                if (g->FlipCount > 1) moves[n++] = s;
            }
            if (n > 0) {
                const int s = moves[rng() % n];
                g->ClickColumn = s / 10;
                g->ClickRow = s % 10;
                HumanToMoveAt(*g, g->MoveNumber) = 1;
                PlayHumanMove(*g, w);
            } else {
                // The human passes, as the PASS button does.
                g->HumanPassFlag = 1;
                ApplyEndgameWeights(*g);
            }
            const bool over = (g->HumanPassFlag == 1 && g->ComputerPassFlag == 1) ||
                              g->ComputerDiscs + g->HumanDiscs == 64 || g->ComputerDiscs == 0 ||
                              g->HumanDiscs == 0;
            if (!over) {
                auto p = std::make_unique<GameState>(*g);
                p->SearchPhase = p->MoveNumber < 40 ? 2 : 3;
                ApplyEndgameWeights(*p);
                positions.push_back(std::move(p));
            }
            ComputerMove(*g, w);
        }
    }
    return positions;
}

const Positions& GamesOf(int levelNumber) {
    static std::unique_ptr<Positions> cache[10];
    if (!cache[levelNumber])
        cache[levelNumber] = std::make_unique<Positions>(PlayGames(levelNumber));
    return *cache[levelNumber];
}

// The position as wexel-search reads it.
std::string ToolLine(const GameState& g) {
    std::string line;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            line += code == ComputerCode ? 'C' : code == HumanCode ? 'H' : '.';
        }
    }
    char weights = 'X';
    auto grid = std::make_unique<GameState>();
    for (const char name : {'I', 'E', 'Z'}) {
        ClearGameState(*grid);
        if (name != 'Z') ResetSquareWeights(*grid);
        if (name == 'E') {
            grid->MoveNumber = 40;
            ApplyEndgameWeights(*grid);
        }
        bool same = true;
        for (int s = 11; s <= 88; ++s) {
            if (IsPlayingSquare(s) && grid->SquareWeights[s] != g.SquareWeights[s]) same = false;
        }
        if (same) {
            weights = name;
            break;
        }
    }
    line += ' ' + std::to_string(g.MoveNumber) + ' ' + weights + ' ' +
            std::to_string(g.Search.HintCandidateColumn) + ' ' +
            std::to_string(g.Search.HintCandidateRow);
    for (const int v : g.LevelSchedule) line += ' ' + std::to_string(v);
    return line;
}

struct Summary {
    const char* form;
    int level;
    std::size_t searches;
    double median, slowest, total;
    int slowestMove;
    double callsPerSecond;
};
std::vector<Summary>& Summaries() {
    static std::vector<Summary> all;
    return all;
}

template <bool Fast> void SearchAtLevel(benchmark::State& state) {
    const int levelNumber = static_cast<int>(state.range(0));
    const Positions& positions = GamesOf(levelNumber);
    std::vector<double> times;
    double total = 0;
    double slowest = 0;
    int slowestMove = 0;
    std::vector<std::pair<double, std::size_t>> byTime;
    double calls = 0;
    for (auto _ : state) {
        times.clear();
        byTime.clear();
        total = slowest = calls = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto& p = positions[i];
            state.PauseTiming();
            auto g = std::make_unique<GameState>(*p);
            QuietWindow w;
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            if constexpr (Fast) {
                FindComputerMove(*g, w);
            } else {
                reference::ReferenceFindComputerMove(*g, w);
            }
            const double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(g->MoveSquare);
            times.push_back(t);
            byTime.emplace_back(t, i);
            total += t;
            calls += static_cast<double>(g->Search.CollectorCalls);
            if (t > slowest) {
                slowest = t;
                slowestMove = p->MoveNumber;
            }
        }
    }
    const std::size_t show =
        std::min(byTime.size(), static_cast<std::size_t>(EnvInt("WEXEL_BENCH_SHOW_SLOWEST", 0)));
    std::sort(byTime.rbegin(), byTime.rend());
    for (std::size_t i = 0; i < show; ++i) {
        std::printf("slowest: %s\n", ToolLine(*positions[byTime[i].second]).c_str());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    state.counters["searches"] = static_cast<double>(times.size());
    state.counters["median_ms"] = median * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["slowest_at_move"] = slowestMove;
    state.counters["total_s"] = total;
    state.counters["calls_per_s"] = benchmark::Counter(total > 0 ? calls / total : 0);
    Summaries().push_back({Fast ? "fast" : "reference", levelNumber, times.size(), median, slowest,
                           total, slowestMove, total > 0 ? calls / total : 0});
}

void LevelArguments(benchmark::internal::Benchmark* b) {
    for (const Level& level : Levels) b->Arg(level.Number);
    b->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SearchAtLevel<true>)->Name("FindComputerMove/level")->Apply(LevelArguments);

void RegisterReference() {
    if (EnvInt("WEXEL_BENCH_REFERENCE", 0) == 0) return;
    benchmark::RegisterBenchmark("ReferenceFindComputerMove/level", SearchAtLevel<false>)
        ->Apply(LevelArguments);
}

const char* LevelName(int number) {
    const Level* level = FindLevel(number);
    return level != nullptr ? level->Caption : "?";
}

} // namespace
} // namespace wexel

int main(int argc, char** argv) {
    wexel::RegisterReference();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%d seeded games per level; the human plays random legal moves.\n",
                wexel::GamesPerLevel());
    std::printf("%-10s %-16s %8s %11s %11s %8s %10s %14s\n", "search", "level", "searches",
                "median ms", "slowest ms", "at move", "total s", "calls/s");
    for (const auto& s : wexel::Summaries()) {
        std::printf("%-10s %-16s %8zu %11.2f %11.2f %8d %10.2f %14.0f\n", s.form,
                    wexel::LevelName(s.level), s.searches, s.median * 1e3, s.slowest * 1e3,
                    s.slowestMove, s.total, s.callsPerSecond);
    }
    return 0;
}
