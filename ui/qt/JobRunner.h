// Runs the game's jobs on a thread of its own and hands their values back to
// the window's thread, in order, while the window goes on handling events.
//
// One worker thread, kept from the first job to the end. The worker puts
// every value a job hands back into a mailbox of fixed size and wakes the
// window's thread through an event descriptor; the window's thread empties
// the mailbox into the job's receive(), so a job never touches a widget and
// nothing is allocated on the way. A job polls its stop flag and returns
// soon after it is set; no thread is ever killed.
#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

#include <pthread.h>

#include "seam/Job.h"

class QSocketNotifier;

namespace wexel {

class JobRunner : public QObject, private JobOutlet {
public:
    explicit JobRunner(QObject* parent = nullptr);
    // Stops a running job and waits for the worker to end.
    ~JobRunner() override;

    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Starts `job` on the worker and returns at once; its values reach
    // job.receive() on this thread as the event loop runs, then `ended`
    // runs with true when the job ran to its end, false when it was
    // stopped. One job at a time: false, and nothing started, while another
    // runs.
    bool start(Job& job, std::function<void(bool ran)> ended);
    // Runs `job` on the worker and returns once it has ended and its values
    // have been received, handling the events of this thread meanwhile.
    // False when it was stopped, or when the event loop was told to end
    // (the job is then stopped and waited for before this returns). Where
    // the system can make no thread the job runs here, in place, as it
    // would without a window.
    bool runAndWait(Job& job);
    // Asks the running job to stop; its `ended` still follows.
    void stop();
    bool busy() const { return job_ != nullptr; }

private:
    void handBack(JobValue value) override;
    const std::atomic<bool>& stop() const override { return stop_; }
    void work();
    // Makes the worker once; false when the system can make no thread.
    bool haveWorker();
    void wake();
    // On this thread: the values handed back so far, and the end of the job.
    void deliver();
    // Waits until the worker is done with the job, without receiving.
    void waitForEnd();

    static constexpr int Capacity = 256;

    Job* job_ = nullptr;
    std::function<void(bool)> ended_;
    std::atomic<bool> stop_{false};

    std::mutex mutex_;
    std::condition_variable changed_;
    // Under mutex_: the job handed to the worker, the mailbox, the job's end.
    Job* toRun_ = nullptr;
    bool quit_ = false;
    bool finished_ = false;
    JobValue mailbox_[Capacity];
    int first_ = 0;
    int count_ = 0;

    int wakeFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    // A search runs on the worker, so it gets a search thread's stack.
    pthread_t worker_{};
    bool workerMade_ = false;
};

} // namespace wexel
