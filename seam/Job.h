// Work that the window may run off its own thread while it stays live, and
// the plain values that such work hands back to the window's thread.
//
// A job holds everything it reads and writes: it shares nothing with the
// game while it runs. What it has to tell the window on the way (the
// search's progress, later an analysis's values) crosses as JobValues, which
// the window's thread receives in the order they were handed back.
#pragma once

#include <atomic>

namespace wexel {

struct JobValue {
    // What the value is, in the job's own numbering.
    int Kind = 0;
    int Value = 0;
};

// Where a running job hands its values back and learns that it is no longer
// wanted.
class JobOutlet {
public:
    virtual void handBack(JobValue value) = 0;
    // Set once the job is no longer wanted; the job polls it and returns soon
    // after, leaving what it did unfinished.
    virtual const std::atomic<bool>& stop() const = 0;

protected:
    ~JobOutlet() = default;
};

class Job {
public:
    virtual ~Job() = default;

    // The work. It may run on a thread of its own, so it touches only what
    // the job holds and hands its values back through `out`.
    virtual void run(JobOutlet& out) = 0;
    // On the window's thread: one value that run() handed back, in order.
    virtual void receive(JobValue value) = 0;
};

// Runs `job` at once on the calling thread, each value received as soon as
// it is handed back; the job is never stopped.
void RunInPlace(Job& job);

} // namespace wexel
