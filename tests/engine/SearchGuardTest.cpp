// The fast search held to the plain one where it takes its shortcuts: on
// the positions of seeded games at every level, on the same positions as
// leaving board setup leaves them (MoveNumber above the discs less 3) with
// schedules aimed at the move number the search reads, and on a table of
// positions that reach its rarest paths, answered by the plain search when
// the table was made. Each on one thread and spread over several.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "SearchCases.h"
#include "engine/Levels.h"
#include "game/GameState.h"

namespace wexel {
namespace {

using test::SearchAnswer;

// The games of a level come in two halves, each a test of its own, so that
// they run side by side. Sanitizer builds play one game in each half, and
// under the thread sanitizer every third position is compared; the table
// they search whole.
#if defined(WEXEL_SANITIZED_TESTS)
constexpr int GamesPerHalf = 1;
#else
constexpr int GamesPerHalf = 3;
#endif
#if defined(WEXEL_THREAD_SANITIZED_TESTS)
constexpr std::size_t PositionStride = 3;
#else
constexpr std::size_t PositionStride = 1;
#endif

// The thread counts every position is searched on, spread over them even
// where the search is small.
constexpr int ThreadCounts[] = {1, 2, 3, 4, 8};

// The fast search's answer on `start` with `threads` threads.
SearchAnswer FastOn(const GameState& start, int threads) {
    auto g = std::make_unique<GameState>(start);
    g->Search.Threads = threads;
    g->Search.ParallelEvenWhenSmall = threads > 1 ? 1 : 0;
    return test::FastTurn(*g);
}

// Every thread count gives `expected` on `start`; false at the first that
// does not (the failure names the position).
bool SameOnEveryThreadCount(const GameState& start, const SearchAnswer& expected) {
    const auto c = test::CaseOf(start);
    for (const int threads : ThreadCounts) {
        const SearchAnswer fast = FastOn(start, threads);
        EXPECT_EQ(fast, expected) << "threads " << threads << "\n"
                                  << (c ? test::CaseText(*c) : std::string("(weights of none of the grids)"));
        if (fast != expected) return false;
    }
    return true;
}

// Compares the fast search with the plain one on every affordable position
// and reports how many were compared.
int CompareWithPlain(const std::vector<std::unique_ptr<GameState>>& positions) {
    int compared = 0;
    for (std::size_t i = 0; i < positions.size(); i += PositionStride) {
        const auto& p = positions[i];
        const int empty = 64 - p->ComputerDiscs - p->HumanDiscs;
        if (!test::PlainAffordable(test::LastPlyOfState(*p), empty)) continue;
        auto plain = std::make_unique<GameState>(*p);
        const SearchAnswer expected = test::PlainTurn(*plain);
        ++compared;
        if (!SameOnEveryThreadCount(*p, expected)) return compared;
    }
    return compared;
}

class AtLevel : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    int level() const { return std::get<0>(GetParam()); }
    // The positions of one half of the level's games, from `seed` on.
    std::vector<std::unique_ptr<GameState>> positions(unsigned seed) const {
        const int half = std::get<1>(GetParam());
        return test::NaturalPositions(level(), GamesPerHalf,
                                      seed + 100u * static_cast<unsigned>(level()) +
                                          static_cast<unsigned>(half * GamesPerHalf));
    }
};

// The positions at which seeded games asked the computer for its move.
TEST_P(AtLevel, NaturalGamesDecideAsThePlainSearch) {
    const auto positions = this->positions(7000u);
    const int compared = CompareWithPlain(positions);
    std::printf("%d of %zu positions compared\n", compared, positions.size());
    EXPECT_GT(compared, 0);
}

// The same positions, MoveNumber raised as leaving setup raises it, with
// schedules that end the search at every ply, most of them aimed at the
// move number the search reads them at and the rest at MoveNumber.
TEST_P(AtLevel, SetupExitsWithSchedulesAimedAtTheScheduleNumber) {
    const auto positions = this->positions(9000u);
    std::mt19937 rng(51u + static_cast<unsigned>(level() + 10 * std::get<1>(GetParam())));
    std::vector<std::unique_ptr<GameState>> exits;
    for (const auto& p : positions) {
        auto g = std::make_unique<GameState>(*p);
        const int empty = 64 - g->ComputerDiscs - g->HumanDiscs;
        const int lastPly = empty <= 13   ? 5 + static_cast<int>(rng() % 12)
                            : empty <= 20 ? 5 + static_cast<int>(rng() % 5)
                                          : 5 + static_cast<int>(rng() % 2);
        test::AimSchedule(rng, *g, 1 + static_cast<int>(rng() % 8), lastPly, rng() % 4 != 0);
        exits.push_back(std::move(g));
    }
    const int compared = CompareWithPlain(exits);
    std::printf("%d of %zu positions compared\n", compared, exits.size());
    EXPECT_GT(compared, static_cast<int>(exits.size() / (2 * PositionStride)));
}

std::string HalfName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    static const char* const names[] = {"Amateur", "Expert", "Master",
                                        "GrandMaster", "Fun1", "Fun2"};
    return std::string(names[std::get<0>(info.param) - 4]) +
           (std::get<1>(info.param) == 0 ? "_FirstHalf" : "_SecondHalf");
}

INSTANTIATE_TEST_SUITE_P(SearchGuard, AtLevel,
                         ::testing::Combine(::testing::Values(4, 5, 6, 7, 8, 9),
                                            ::testing::Values(0, 1)),
                         HalfName);

class Table : public ::testing::TestWithParam<int> {};

// The table's positions, each with the plain search's answer: the fast
// search must give it on every thread count.
TEST_P(Table, RarePathsDecideAsThePlainSearch) {
    std::string error;
    const auto rows = test::ReadTable(WEXEL_SEARCH_CASES, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(rows.empty());
    const int threads = GetParam();
    int failures = 0;
    for (const auto& row : rows) {
        const auto start = test::StateOf(row.Case);
        const SearchAnswer fast = FastOn(*start, threads);
        EXPECT_EQ(fast, row.Answer) << "table line " << row.Line << ", threads " << threads
                                    << "\n" << test::CaseText(row.Case);
        if (fast != row.Answer && ++failures == 5) break;
    }
    std::printf("%zu positions compared\n", rows.size());
}

INSTANTIATE_TEST_SUITE_P(SearchGuard, Table, ::testing::ValuesIn(ThreadCounts),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Threads" + std::to_string(info.param);
                         });

} // namespace
} // namespace wexel
