// The computer's turn at every level over a fixed set of seeded whole games
// in which the human plays random legal moves: time per search (median and
// slowest, with the move number of the slowest), collector calls per second
// and the games' total.
//
// Each level is timed on one thread and on the machine's cores (at most 8),
// as the game runs it. WEXEL_BENCH_GAMES sets the number of games per level
// (default 4; 10 is the full set). WEXEL_BENCH_REFERENCE=1 also times the
// plain reference search on the same positions, which takes minutes at the
// deeper levels, and how the fast search does on the positions slowest in
// the plain one.
// WEXEL_BENCH_SHOW_SLOWEST=N prints each level's N slowest positions as
// input lines of wexel-search, to look at them on their own. At the end the
// 16 positions slowest on one thread, over all levels, are searched again on
// 1, 2, 4 and 8 threads: the speed-up of their total time on each.
// WEXEL_BENCH_SETUPS=1 adds the set-up positions of bench/deep-setups.txt
// (DeepSetups.h): it fails when a thread count decides differently.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SeededGames.h"
#include "cli/SearchPosition.h"
#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "engine/SearchThreads.h"
#include "game/SquareWeights.h"
#include "reference/ReferenceSearch.h"
#include "seam/NullWindow.h"
#ifdef WEXEL_DEEP_SETUPS
#include "DeepSetups.h"
#endif

namespace wexel {
namespace {

// Shows nothing.
using QuietWindow = test::GameOverWindow;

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

// The seeded games of a level (game i with seed 1000 * level + i), each
// position made ready for the search part of the computer's turn, which the
// benchmark times.
Positions PlayGames(int levelNumber) {
    Positions positions = test::NaturalPositions(levelNumber, GamesPerLevel(),
                                                 1000u * static_cast<unsigned>(levelNumber));
    for (const std::unique_ptr<GameState>& p : positions) {
        p->SearchPhase = SearchPhaseAt(p->MoveNumber);
        ApplyEndgameWeights(*p);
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
    return tool::LineOf(tool::PositionOf(g));
}

// The forms of the search that the benchmark times.
enum Form { OneThread, AllThreads, Plain, FormCount };
constexpr const char* FormNames[FormCount] = {"fast 1", "fast N", "plain"};

int MachineThreads() {
    return SearchThreadCount(0);
}

// Times per position, by level and form; empty where not measured.
std::vector<double>& TimesOf(int level, Form form) {
    static std::vector<double> times[10][FormCount];
    return times[level][form];
}

void SearchAtLevel(benchmark::State& state) {
    const int levelNumber = static_cast<int>(state.range(0));
    const Form form = static_cast<Form>(state.range(1));
    const Positions& positions = GamesOf(levelNumber);
    std::vector<double>& times = TimesOf(levelNumber, form);
    std::vector<std::pair<double, std::size_t>> byTime;
    double total = 0;
    double slowest = 0;
    int slowestMove = 0;
    double calls = 0;
    for (auto _ : state) {
        times.clear();
        byTime.clear();
        total = slowest = calls = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto& p = positions[i];
            state.PauseTiming();
            auto g = std::make_unique<GameState>(*p);
            g->Search.Threads = form == OneThread ? 1 : MachineThreads();
            QuietWindow w;
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            if (form == Plain) {
                reference::ReferenceFindComputerMove(*g, w);
            } else {
                FindComputerMove(*g, w);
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
    for (std::size_t i = 0; i < show && form == OneThread; ++i) {
        std::printf("slowest: %s\n", ToolLine(*positions[byTime[i].second]).c_str());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    state.counters["searches"] = static_cast<double>(times.size());
    state.counters["median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2] * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["slowest_at_move"] = slowestMove;
    state.counters["total_s"] = total;
    state.counters["calls_per_s"] = benchmark::Counter(total > 0 ? calls / total : 0);
}

void Register() {
    std::vector<Form> forms = {OneThread, AllThreads};
    if (EnvInt("WEXEL_BENCH_REFERENCE", 0) != 0) forms.push_back(Plain);
    for (const Form form : forms) {
        auto* b = benchmark::RegisterBenchmark(
            (std::string("FindComputerMove/") + FormNames[form]).c_str(), SearchAtLevel);
        for (const Level& level : Levels) b->Args({level.Number, form});
        b->Iterations(1)->Unit(benchmark::kMillisecond);
    }
}

struct Figures {
    double median = 0, slowest = 0, total = 0;
};

Figures FiguresOf(const std::vector<double>& times) {
    Figures f;
    if (times.empty()) return f;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    f.median = sorted[sorted.size() / 2] * 1e3;
    f.slowest = sorted.back() * 1e3;
    for (const double t : times) f.total += t;
    return f;
}

// The positions slowest on one thread, over all levels, searched again on
// 1, 2, 4 and 8 threads; prints the speed-up of their total on each.
void ReportThreadCounts() {
    constexpr std::size_t Count = 16;
    std::vector<std::pair<double, const GameState*>> slowest;
    for (const Level& level : Levels) {
        const auto& one = TimesOf(level.Number, OneThread);
        const Positions& positions = GamesOf(level.Number);
        for (std::size_t i = 0; i < one.size() && i < positions.size(); ++i) {
            slowest.emplace_back(one[i], positions[i].get());
        }
    }
    if (slowest.empty()) return;
    std::sort(slowest.rbegin(), slowest.rend());
    slowest.resize(std::min(Count, slowest.size()));
    std::printf("\nThe %zu positions slowest on one thread, total seconds and speed-up:",
                slowest.size());
    double single = 0;
    for (const int threads : {1, 2, 4, 8}) {
        double total = 0;
        for (const auto& [time, p] : slowest) {
            auto g = std::make_unique<GameState>(*p);
            g->Search.Threads = threads;
            QuietWindow w;
            const auto start = std::chrono::steady_clock::now();
            FindComputerMove(*g, w);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(g->MoveSquare);
        }
        if (threads == 1) single = total;
        std::printf(" %d: %.3f (x%.2f)%s", threads, total, total > 0 ? single / total : 0,
                    threads == 8 ? "\n" : ";");
    }
}

} // namespace
} // namespace wexel

int main(int argc, char** argv) {
    wexel::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    using namespace wexel;
    std::printf("\n%d seeded games per level; the human plays random legal moves. "
                "Milliseconds per search; N = %d threads.\n",
                GamesPerLevel(), MachineThreads());
    std::printf("%-14s %8s | %8s %8s | %8s %8s | %7s %7s | %8s %9s | %7s\n", "level", "searches",
                "1 median", "1 worst", "N median", "N worst", "speedup", "worst", "plain md",
                "plain wst", "1/plain");
    for (const Level& level : Levels) {
        const auto& one = TimesOf(level.Number, OneThread);
        const auto& all = TimesOf(level.Number, AllThreads);
        const auto& plain = TimesOf(level.Number, Plain);
        if (one.empty()) continue;
        const Figures f1 = FiguresOf(one), fn = FiguresOf(all), fp = FiguresOf(plain);
        std::string name = level.Caption;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        std::printf("%-14s %8zu | %8.2f %8.1f | %8.2f %8.1f | %7.2f %7.2f | %8.2f %9.1f | %7.3f\n",
                    name.c_str(), one.size(), f1.median, f1.slowest, fn.median, fn.slowest,
                    fn.total > 0 ? f1.total / fn.total : 0,
                    fn.slowest > 0 ? f1.slowest / fn.slowest : 0, fp.median, fp.slowest,
                    fp.total > 0 ? f1.total / fp.total : 0);
    }
    // The positions that take the plain form longest, over all levels: how
    // the fast form does there.
    std::vector<std::tuple<double, double, double>> slow; // plain, one thread, N threads
    for (const Level& level : Levels) {
        const auto& one = TimesOf(level.Number, OneThread);
        const auto& all = TimesOf(level.Number, AllThreads);
        const auto& plain = TimesOf(level.Number, Plain);
        for (std::size_t i = 0; i < plain.size() && i < one.size() && i < all.size(); ++i) {
            slow.emplace_back(plain[i], one[i], all[i]);
        }
    }
    if (!slow.empty()) {
        std::sort(slow.rbegin(), slow.rend());
        const std::size_t n = std::min<std::size_t>(45, slow.size());
        double plainTotal = 0, oneTotal = 0, allTotal = 0, worst = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto [p, o, a] = slow[i];
            plainTotal += p;
            oneTotal += o;
            allTotal += a;
            worst = std::max(worst, o / p);
        }
        std::printf("\nThe %zu positions slowest in the plain form: one thread takes %.4f of its "
                    "time (worst single position %.4f), %d threads %.4f.\n",
                    n, oneTotal / plainTotal, worst, MachineThreads(), allTotal / plainTotal);
    }
    ReportThreadCounts();
#ifdef WEXEL_DEEP_SETUPS
    return bench::ReportDeepSetups(WEXEL_DEEP_SETUPS);
#else
    return 0;
#endif
}
