// The search's own threads: every index of a gang runs once, on a thread of
// its own, and the gang returns only when all have run; where the system
// makes fewer threads or none, gangs make do and the search decides alike.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/Levels.h"
#include "engine/Search.h"
#include "engine/SearchThreads.h"
#include "game/SquareWeights.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

struct Tally {
    std::atomic<int> Runs[64] = {};
    std::mutex Mutex;
    std::vector<std::thread::id> Threads;
};

void Count(void* context, int index) {
    Tally& t = *static_cast<Tally*>(context);
    // Long enough for the gang to be waited for while it still runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    t.Runs[index].fetch_add(1);
    std::lock_guard<std::mutex> lock(t.Mutex);
    t.Threads.push_back(std::this_thread::get_id());
}

// Runs a gang of `count` and checks that indices 0 .. `expected` - 1 ran
// once each, on threads of their own, and no other.
void ExpectGang(int count, int expected) {
    Tally tally;
    {
        SearchGang gang(count, Count, &tally);
        EXPECT_EQ(gang.size(), expected);
    }
    for (int i = 0; i < 64; ++i) EXPECT_EQ(tally.Runs[i].load(), i < expected ? 1 : 0) << i;
    std::set<std::thread::id> distinct(tally.Threads.begin(), tally.Threads.end());
    EXPECT_EQ(static_cast<int>(distinct.size()), expected);
    EXPECT_EQ(distinct.count(std::this_thread::get_id()), 0u);
}

TEST(SearchGang, RunsEveryIndexOnceOnThreadsOfItsOwn) {
    // Growing and shrinking gangs, one after the other, from the same pool.
    for (const int count : {1, 3, 8, 2, 8}) ExpectGang(count, count);
}

TEST(SearchGang, ThreadCountIsTheUsableCpusAtMostEightUnlessAsked) {
    EXPECT_EQ(SearchThreadCount(-3), SearchThreadCount(0));
    EXPECT_EQ(SearchThreadCount(1), 1);
    EXPECT_EQ(SearchThreadCount(64), 64);
    EXPECT_EQ(SearchThreadCount(65), 64);

    // Held to one CPU, then to two (where there are two), as taskset does.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &all)) cpus.push_back(c);
    }
    EXPECT_EQ(SearchThreadCount(0), std::clamp(static_cast<int>(cpus.size()), 1, 8));
    for (const std::size_t held : {std::size_t{1}, std::size_t{2}}) {
        if (held > cpus.size()) break;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < held; ++i) CPU_SET(cpus[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        EXPECT_EQ(SearchThreadCount(0), static_cast<int>(held));
        EXPECT_EQ(SearchThreadCount(5), 5);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

// Thread starts that the system refuses, and ones it grants only `left`
// more times.
bool Refused(pthread_t*, std::size_t, void* (*)(void*), void*) {
    return false;
}

std::atomic<int> left{0};

bool Rationed(pthread_t* thread, std::size_t stackBytes, void* (*run)(void*), void* argument) {
    if (left.fetch_sub(1) <= 0) return false;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    const bool made = pthread_create(thread, &attributes, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return made;
}

// A Grand Master search from the middle of a seeded game, spread over
// `threads` threads even where it is small.
struct Searched {
    int MoveSquare, HintColumn, HintRow, Progress;
    bool operator==(const Searched&) const = default;
};

Searched SearchOn(int threads, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto g = test::RandomGame(rng, 34);
    const Level* level = FindLevel(7);
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = level->Schedule[i];
    ResetSquareWeights(*g);
    g->SearchPhase = 2;
    g->Search.Threads = threads;
    g->Search.ParallelEvenWhenSmall = 1;
    test::RecordingWindow w;
    FindComputerMove(*g, w);
    return {g->MoveSquare, g->HintColumn, g->HintRow, g->Search.Progress};
}

// Runs in a process of its own, so that the pool starts without threads.
void WithFewThreadsOrNone() {
    // None at all: gangs are empty, searches stay on the calling thread, and
    // one after the other they still run (no lock is left held).
    ReplaceThreadStart(Refused);
    EXPECT_EQ(SearchThreadsReady(8), 0);
    ExpectGang(8, 0);
    ExpectGang(3, 0);
    std::vector<Searched> alone;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) alone.push_back(SearchOn(8, seed));

    // Two, then the system refuses again: gangs of two, the same answers.
    left = 2;
    ReplaceThreadStart(Rationed);
    EXPECT_EQ(SearchThreadsReady(8), 2);
    ExpectGang(8, 2);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) EXPECT_EQ(SearchOn(8, seed), alone[seed - 1]);

    ReplaceThreadStart(nullptr);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        EXPECT_EQ(SearchOn(8, seed), alone[seed - 1]);
        EXPECT_EQ(SearchOn(1, seed), alone[seed - 1]);
    }
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

TEST(SearchGang, WhereNoThreadCanBeMadeTheSearchStaysOnTheCallingThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WithFewThreadsOrNone(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace wexel
