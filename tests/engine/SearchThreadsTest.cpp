// The search's own threads: every index of a gang runs once, on a thread of
// its own, and the gang returns only when all have run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/SearchThreads.h"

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

TEST(SearchGang, RunsEveryIndexOnceOnThreadsOfItsOwn) {
    // Growing and shrinking gangs, one after the other, from the same pool.
    for (const int count : {1, 3, 8, 2, 8}) {
        Tally tally;
        { SearchGang gang(count, Count, &tally); }
        for (int i = 0; i < 64; ++i) EXPECT_EQ(tally.Runs[i].load(), i < count ? 1 : 0) << i;
        std::set<std::thread::id> distinct(tally.Threads.begin(), tally.Threads.end());
        EXPECT_EQ(static_cast<int>(distinct.size()), count);
        EXPECT_EQ(distinct.count(std::this_thread::get_id()), 0u);
    }
}

TEST(SearchGang, ThreadCountIsTheCoresAtMostEightUnlessAsked) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(SearchThreadCount(0), std::clamp(cores, 1, 8));
    EXPECT_EQ(SearchThreadCount(-3), SearchThreadCount(0));
    EXPECT_EQ(SearchThreadCount(1), 1);
    EXPECT_EQ(SearchThreadCount(64), 64);
    EXPECT_EQ(SearchThreadCount(65), 64);
}

} // namespace
} // namespace wexel
