// The engine's fast search against the plain one on many seeded positions and
// schedules: every decision and everything either leaves behind must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Levels.h"
#include "engine/Search.h"
#include "engine/SearchRules.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "reference/ReferenceSearch.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/SearchDepth.h"

namespace wexel {
namespace {

enum class Weights { Initial, Endgame, Zero };

std::string Describe(const GameState& g) {
    std::ostringstream out;
    out << test::BoardPicture(g) << "\nMoveNumber " << g.MoveNumber << " phase " << g.SearchPhase
        << " schedule";
    for (const int v : g.LevelSchedule) out << ' ' << v;
    out << " weights";
    for (const int s : {11, 12, 22, 13}) out << ' ' << g.SquareWeights[s];
    return out.str();
}

std::vector<int> SortedChosenFlips(const GameState& g) {
    std::vector<int> flips(g.Search.ChosenFlipped + 1,
                           g.Search.ChosenFlipped + 1 + g.Search.ChosenFlips);
    std::sort(flips.begin(), flips.end());
    return flips;
}

// The plain search's result on a copy of `start`.
struct PlainResult {
    std::unique_ptr<GameState> state;
    test::RecordingWindow window;
};

std::unique_ptr<PlainResult> PlainSearch(const GameState& start) {
    auto plain = std::make_unique<PlainResult>();
    plain->state = std::make_unique<GameState>(start);
    reference::ReferenceFindComputerMove(*plain->state, plain->window);
    return plain;
}

// Runs the fast search on a copy of `start` with `threads` threads (0: as
// `start` says), spread over them even where it is small when `spread` is
// set, and compares what it leaves with what the plain search left.
// With `build` set, the search as that compilation makes it.
void ExpectSameAs(const PlainResult& reference, const GameState& start, int threads = 0,
                  bool spread = false, const SearchBuild* build = nullptr) {
    auto fast = std::make_unique<GameState>(start);
    if (threads != 0) fast->Search.Threads = threads;
    if (spread) fast->Search.ParallelEvenWhenSmall = 1;
    test::RecordingWindow fastWindow;
    if (build != nullptr) {
        ASSERT_TRUE(FindComputerMoveAs(*build, *fast, fastWindow));
    } else {
        FindComputerMove(*fast, fastWindow);
    }
    const GameState* plain = reference.state.get();
    const test::RecordingWindow& plainWindow = reference.window;

    SCOPED_TRACE(Describe(start));
    SCOPED_TRACE(::testing::Message() << "threads " << threads << (spread ? " spread" : ""));
    EXPECT_EQ(fast->MoveSquare, plain->MoveSquare);
    EXPECT_EQ(fast->Search.ChosenFlips, plain->Search.ChosenFlips);
    EXPECT_EQ(SortedChosenFlips(*fast), SortedChosenFlips(*plain));
    EXPECT_EQ(fast->HintColumn, plain->HintColumn);
    EXPECT_EQ(fast->HintRow, plain->HintRow);
    EXPECT_EQ(fast->Search.HintCandidateColumn, plain->Search.HintCandidateColumn);
    EXPECT_EQ(fast->Search.HintCandidateRow, plain->Search.HintCandidateRow);
    EXPECT_EQ(fast->Search.Progress, plain->Search.Progress);
    EXPECT_EQ(fastWindow.progress, plainWindow.progress);
    EXPECT_EQ(fast->ComputerPassFlag, plain->ComputerPassFlag);
    EXPECT_EQ(fast->Search.ScheduleMoveNumber, plain->Search.ScheduleMoveNumber);
    EXPECT_EQ(fast->EmptyCount, plain->EmptyCount);
    EXPECT_EQ(0, std::memcmp(fast->EmptySquares, plain->EmptySquares, sizeof fast->EmptySquares));
    EXPECT_EQ(0,
              std::memcmp(fast->SquareWeights, plain->SquareWeights, sizeof fast->SquareWeights));
    EXPECT_EQ(0, std::memcmp(fast->Board, start.Board, sizeof start.Board));
    EXPECT_EQ(fast->ComputerDiscs, start.ComputerDiscs);
    EXPECT_EQ(fast->HumanDiscs, start.HumanDiscs);
    // The fast search looks at fewer lines, but at a last ply of the same
    // depth.
    EXPECT_EQ(std::countr_zero(fast->Search.LastPlies), std::countr_zero(plain->Search.LastPlies));
}

// Runs both searches on copies of `start` and compares what they leave.
void ExpectSameSearch(const GameState& start) {
    ExpectSameAs(*PlainSearch(start), start);
}

void SetWeights(GameState& g, Weights w) {
    ResetSquareWeights(g);
    if (w == Weights::Endgame) {
        const int n = g.MoveNumber;
        g.MoveNumber = 40;
        ApplyEndgameWeights(g);
        g.MoveNumber = n;
    }
    if (w == Weights::Zero) {
        for (int s = 0; s < BoardSize; ++s) g.SquareWeights[s] = 0;
    }
}

// Weights as a game would have them before the search.
Weights NaturalWeights(int moveNumber) {
    return moveNumber >= 40 ? Weights::Endgame : Weights::Initial;
}

void SetSchedule(GameState& g, const int (&schedule)[ScheduleSize]) {
    std::copy(std::begin(schedule), std::end(schedule), g.LevelSchedule);
}

// A position as a board setup could leave it: any squares, the centre ones
// included, hold any code.
std::unique_ptr<GameState> RandomSetup(std::mt19937& rng, int emptyPercent) {
    auto g = test::EmptyGame();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int roll = static_cast<int>(rng() % 100);
            g->Board[SquareOf(x, y)] = roll < emptyPercent ? Empty
                                       : roll < emptyPercent + (100 - emptyPercent) / 2
                                           ? ComputerCode
                                           : HumanCode;
        }
    }
    g->ComputerDiscs = test::CountCode(*g, ComputerCode);
    g->HumanDiscs = test::CountCode(*g, HumanCode);
    return g;
}

int RandomIn(std::mt19937& rng, int low, int high) {
    return low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
}

// A schedule of random values 0..127 that still ends the search at ply
// `lastPly` (5..16) for `moveNumber`: the elements before it lie below.
void RandomSchedule(std::mt19937& rng, GameState& g, int lastPly) {
    const int n = g.MoveNumber;
    for (int i = 0; i < ScheduleSize; ++i) {
        const int limit = lastPly - 5;
        if (i < limit) {
            g.LevelSchedule[i] = n <= 0 ? -1 : RandomIn(rng, 0, std::min(n - 1, 127));
        } else if (i == limit) {
            g.LevelSchedule[i] = RandomIn(rng, std::clamp(n, 0, 127), 127);
        } else {
            g.LevelSchedule[i] = RandomIn(rng, 0, 127);
        }
    }
}

bool HasSearchableSchedule(const GameState& g) {
    for (const int v : g.LevelSchedule) {
        if (v < 0) return false;
    }
    return true;
}

int EmptyOf(const GameState& g) {
    return 64 - g.ComputerDiscs - g.HumanDiscs;
}

// The last ply of the search that `g` is about to run.
int LastPlyOf(const GameState& g) {
    return test::LastPlyOf(g.LevelSchedule, test::ScheduleNumberOf(g.MoveNumber, 64 - EmptyOf(g)));
}

// The levels' own schedules, Fun1 both as read at start-up and after Amateur.
std::vector<std::vector<int>> LevelSchedules() {
    std::vector<std::vector<int>> all;
    for (const Level& level : Levels) {
        std::vector<int> s(level.Schedule, level.Schedule + ScheduleSize);
        all.push_back(s);
    }
    std::vector<int> funAfterAmateur(FindLevel(4)->Schedule, FindLevel(4)->Schedule + ScheduleSize);
    funAfterAmateur[0] = 70;
    all.push_back(funAfterAmateur);
    return all;
}

// Whether a search is cheap enough for the plain form in this test: deep
// searches only where few squares are left.
bool Affordable(int lastPly, int empty) {
    if (lastPly <= 7) return true;
    if (lastPly <= 9) return empty <= 20;
    return empty <= 13;
}

TEST(SearchEquivalence, LevelsOnPositionsFromRandomGames) {
    std::mt19937 rng(20261220);
    const auto schedules = LevelSchedules();
    int searched = 0;
    for (int round = 0; round < 25; ++round) {
        auto g = test::RandomGame(rng, RandomIn(rng, 0, 64));
        for (const auto& schedule : schedules) {
            auto s = std::make_unique<GameState>(*g);
            std::copy(schedule.begin(), schedule.end(), s->LevelSchedule);
            if (!Affordable(LastPlyOf(*s), EmptyOf(*s))) continue;
            s->SearchPhase = SearchPhaseAt(s->MoveNumber);
            SetWeights(*s, NaturalWeights(s->MoveNumber));
            ExpectSameSearch(*s);
            ++searched;
        }
    }
    EXPECT_GT(searched, 80);
}

// A few deep searches in the middle of the game, as Master and Grand Master
// play them.
TEST(SearchEquivalence, DeepMiddleGameSearches) {
    std::mt19937 rng(7);
    for (const int plies : {38, 48}) {
        auto g = test::RandomGame(rng, plies);
        for (const int number : {6, 7}) {
            auto s = std::make_unique<GameState>(*g);
            SetSchedule(*s, FindLevel(number)->Schedule);
            s->SearchPhase = SearchPhaseAt(s->MoveNumber);
            SetWeights(*s, NaturalWeights(s->MoveNumber));
            if (!Affordable(LastPlyOf(*s), EmptyOf(*s) - 12)) {
                continue;
            }
            ExpectSameSearch(*s);
        }
    }
}

// A position from a seeded game (at another move number when `otherNumber`
// is set) or from a setup (at any move number), with any hint pair and a
// random schedule whose search the plain form can afford, at most `midPly`
// plies deep where more than 16 squares are empty; nullptr when the draw
// gives none. Phase and weights are the caller's.
std::unique_ptr<GameState> RandomCase(std::mt19937& rng, bool fromGame, bool otherNumber,
                                      int midPly) {
    std::unique_ptr<GameState> g;
    if (fromGame) {
        g = test::RandomGame(rng, RandomIn(rng, 0, 64));
        if (otherNumber) g->MoveNumber = RandomIn(rng, -64, 127);
    } else {
        g = RandomSetup(rng, RandomIn(rng, 5, 90));
        g->MoveNumber = RandomIn(rng, -64, 127);
    }
    const int empty = EmptyOf(*g);
    const int lastPly = empty <= 10   ? RandomIn(rng, 5, 16)
                        : empty <= 16 ? RandomIn(rng, 5, 9)
                                      : RandomIn(rng, 5, midPly);
    RandomSchedule(rng, *g, lastPly);
    if (!HasSearchableSchedule(*g) || !Affordable(LastPlyOf(*g), empty)) return nullptr;
    g->HintColumn = RandomIn(rng, -9, 9);
    g->HintRow = RandomIn(rng, -9, 9);
    g->Search.HintCandidateColumn = g->HintColumn;
    g->Search.HintCandidateRow = g->HintRow;
    return g;
}

// Odd schedules, odd move numbers, both penalty phases at any move number and
// every kind of weights, on positions from games and from setups.
TEST(SearchEquivalence, OddSchedulesMoveNumbersAndWeights) {
    std::mt19937 rng(31337);
    int searched = 0;
    for (int round = 0; round < 160; ++round) {
        const auto g = RandomCase(rng, round % 2 == 0, round % 4 == 0, 6);
        if (!g) continue;
        g->SearchPhase =
            rng() % 3 == 0 ? 2 + static_cast<int>(rng() % 2) : SearchPhaseAt(g->MoveNumber);
        SetWeights(*g, static_cast<Weights>(rng() % 3));
        ExpectSameSearch(*g);
        ++searched;
    }
    EXPECT_GT(searched, 110);
}

// A position for the threaded runs, with the phase and weights of a game.
std::unique_ptr<GameState> ThreadedCase(std::mt19937& rng) {
    while (true) {
        const bool fromGame = rng() % 3 != 0;
        auto g = RandomCase(rng, fromGame, rng() % 4 == 0, 7);
        if (!g) continue;
        g->SearchPhase = SearchPhaseAt(g->MoveNumber);
        SetWeights(*g, NaturalWeights(g->MoveNumber));
        return g;
    }
}

// Spread over any number of threads, even where a search is small, and run
// again and again (which thread takes which job, and when, differs from run
// to run), the search decides as the plain one does.
TEST(SearchEquivalence, SameOnEveryNumberOfThreads) {
    std::mt19937 rng(8088);
    for (int round = 0; round < 60; ++round) {
        const auto g = ThreadedCase(rng);
        const auto plain = PlainSearch(*g);
        for (const int threads : {1, 2, 3, 4, 8}) {
            for (int repeat = 0; repeat < 2; ++repeat) ExpectSameAs(*plain, *g, threads, true);
        }
    }
}

// Each compilation this processor can run (plain C++, with the bit count in
// one instruction, with 256-bit vectors) decides as the plain search does.
TEST(SearchEquivalence, EveryCompilationDecidesAlike) {
    std::vector<SearchBuild> builds;
    for (const SearchBuild b :
         {SearchBuild::Portable, SearchBuild::Popcount, SearchBuild::Vectors}) {
        auto g = test::StartGame();
        test::RecordingWindow w;
        if (FindComputerMoveAs(b, *g, w)) builds.push_back(b);
    }
    ASSERT_FALSE(builds.empty());
    std::mt19937 rng(4242);
    for (int round = 0; round < 40; ++round) {
        const auto g = ThreadedCase(rng);
        const auto plain = PlainSearch(*g);
        for (const SearchBuild& b : builds) {
            SCOPED_TRACE(static_cast<int>(b));
            ExpectSameAs(*plain, *g, 2, true, &b);
        }
    }
}

// The long run: WEXEL_SEARCH_SOAK_SECONDS=600 keeps drawing new positions
// for that long.
TEST(SearchEquivalence, SameOnEveryNumberOfThreadsForAsLongAsAsked) {
    const char* seconds = std::getenv("WEXEL_SEARCH_SOAK_SECONDS");
    if (seconds == nullptr || std::atoi(seconds) <= 0) GTEST_SKIP() << "no soak time given";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
    std::mt19937 rng(static_cast<unsigned>(std::random_device{}()));
    int positions = 0;
    while (std::chrono::steady_clock::now() < until && !HasFailure()) {
        const auto g = ThreadedCase(rng);
        const auto plain = PlainSearch(*g);
        for (const int threads : {1, 2, 3, 4, 8}) ExpectSameAs(*plain, *g, threads, true);
        ++positions;
    }
    std::printf("%d positions, each on 1, 2, 3, 4 and 8 threads\n", positions);
}

} // namespace
} // namespace wexel
