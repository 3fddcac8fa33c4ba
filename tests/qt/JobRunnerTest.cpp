// The worker that runs the game's jobs while the window's thread goes on:
// values handed back arrive in order on the window's thread; a stopped job
// ends soon, and what it hands back after the stop is dropped.
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/SearchThreads.h"
#include "ui/qt/JobRunner.h"

namespace wexel::test {

namespace {

// Hands back 1..count, then, when asked to, waits for the stop and hands
// back one more value.
class CountingJob final : public Job {
public:
    explicit CountingJob(int count, bool waitForStop = false)
        : count_(count), waitForStop_(waitForStop) {}
    void run(JobOutlet& out) override {
        worker = std::this_thread::get_id();
        for (int i = 1; i <= count_; ++i) out.handBack({7, i});
        if (!waitForStop_) return;
        while (!out.stop().load()) std::this_thread::yield();
        out.handBack({7, -1});
    }
    void receive(JobValue value) override {
        receivedOn.push_back(std::this_thread::get_id());
        received.push_back(value.Value);
    }
    std::thread::id worker;
    std::vector<int> received;
    std::vector<std::thread::id> receivedOn;

private:
    int count_;
    bool waitForStop_;
};

} // namespace

TEST(JobRunner, StartedJobHandsItsValuesBackInOrderOnTheWindowsThread) {
    JobRunner runner;
    // More values than the mailbox holds: the worker waits for room.
    CountingJob job(1000);
    bool ended = false, ran = false;
    ASSERT_TRUE(runner.start(job, [&](bool r) {
        ended = true;
        ran = r;
    }));
    EXPECT_TRUE(runner.busy());
    CountingJob other(1);
    EXPECT_FALSE(runner.start(other, [](bool) {})) << "a second job while one runs";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(runner.busy());
    ASSERT_EQ(job.received.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(job.received[i], i + 1);
    EXPECT_NE(job.worker, std::this_thread::get_id());
    for (const std::thread::id& id : job.receivedOn) ASSERT_EQ(id, std::this_thread::get_id());
    // The same worker takes the next job.
    EXPECT_TRUE(runner.runAndWait(other));
    EXPECT_EQ(other.received, std::vector<int>{1});
}

TEST(JobRunner, StoppedJobEndsAndItsLaterValuesAreDropped) {
    JobRunner runner;
    CountingJob job(3, true);
    bool ended = false, ran = true;
    ASSERT_TRUE(runner.start(job, [&](bool r) {
        ended = true;
        ran = r;
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return job.received.size() == 3; }, 5000));
    runner.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
    EXPECT_FALSE(ran);
    EXPECT_EQ(job.received, (std::vector<int>{1, 2, 3}));
}

TEST(JobRunner, WithoutAThreadTheJobRunsInPlaceToItsEnd) {
    struct Refused {
        ThreadStart earlier = ReplaceThreadStart(
            [](pthread_t*, std::size_t, void* (*)(void*), void*) { return false; });
        ~Refused() { ReplaceThreadStart(earlier); }
    } refused;
    JobRunner runner;
    CountingJob job(3);
    EXPECT_FALSE(runner.start(job, [](bool) {})) << "no worker to start it on";
    EXPECT_FALSE(runner.busy());
    EXPECT_TRUE(runner.runAndWait(job));
    EXPECT_EQ(job.worker, std::this_thread::get_id());
    EXPECT_EQ(job.received, (std::vector<int>{1, 2, 3}));
}

} // namespace wexel::test
