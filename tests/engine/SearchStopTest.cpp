// The search ends within moments once its stop flag is set, on one thread
// and spread over several: the window's worker calls it off when the
// program ends in the middle of a long think.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "support/BoardFixture.h"
#include "support/ProgressHook.h"
#include "support/RecordingWindow.h"

namespace wexel::test {

namespace {

// Sets the flag when the search reports its first progress, before it
// examines any candidate.
class StoppingWindow : public ProgressHook<RecordingWindow> {
public:
    explicit StoppingWindow(std::atomic<bool>& stop) {
        onProgress = [&stop](int) { stop.store(true); };
    }
};

} // namespace

TEST(SearchStop, StopFlagEndsEvenTheLongestSearchAtOnce) {
    // Set up at Grand Master with sixteen empty squares and handed over
    // after move 44: sixteen plies, a minute on one thread, more than 10^9
    // moves tested to the end.
    const char* rows = ". C H H C C H H"
                       "C H . C C H H ."
                       ". C . H H . C C"
                       "H H C C . C . C"
                       "C . H . H C . C"
                       "H C C . . C H H"
                       "H H C . H H C H"
                       "C H . . H C C C";
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        auto g = StartGame();
        RecordingWindow levels;
        Wexel1Click(*g, levels);
        SetBoard(*g, rows);
        g->MoveNumber = 46;
        g->Search.Threads = threads;
        g->Search.ParallelEvenWhenSmall = 1;
        PrepareSearch(*g);
        std::atomic<bool> stop{false};
        g->Search.Stop = &stop;
        StoppingWindow w(stop);
        FindComputerMove(*g, w);
        ASSERT_GE(g->Search.ScheduleMoveNumber, 44) << "not the deepest schedule";
        EXPECT_EQ(w.progress.front(), 0);
        EXPECT_LT(g->Search.CollectorCalls, 100000u) << "the search went on after the stop";
    }
}

} // namespace wexel::test
