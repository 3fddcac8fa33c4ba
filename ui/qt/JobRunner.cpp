#include "ui/qt/JobRunner.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/SearchThreads.h"

namespace wexel {

JobRunner::JobRunner(QObject* parent) : QObject(parent) {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    notifier_ = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t wakes = 0;
        while (::read(wakeFd_, &wakes, sizeof wakes) < 0 && errno == EINTR) {
        }
        deliver();
    });
}

JobRunner::~JobRunner() {
    if (busy()) {
        stop();
        waitForEnd();
    }
    if (workerMade_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        pthread_join(worker_, nullptr);
    }
    ::close(wakeFd_);
}

bool JobRunner::haveWorker() {
    if (!workerMade_) {
        workerMade_ = StartSearchThread(
            &worker_,
            [](void* runner) -> void* {
                static_cast<JobRunner*>(runner)->work();
                return nullptr;
            },
            this);
    }
    return workerMade_;
}

bool JobRunner::start(Job& job, std::function<void(bool)> ended) {
    if (busy() || !haveWorker()) return false;
    job_ = &job;
    ended_ = std::move(ended);
    stop_.store(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toRun_ = &job;
        finished_ = false;
        first_ = 0;
        count_ = 0;
    }
    changed_.notify_all();
    return true;
}

bool JobRunner::runAndWait(Job& job) {
    if (!busy() && !haveWorker()) {
        RunInPlace(job);
        return true;
    }
    QEventLoop loop;
    bool over = false;
    bool ran = false;
    if (!start(job, [&](bool r) {
            over = true;
            ran = r;
            loop.quit();
        })) {
        return false;
    }
    // Returns early when the application's event loop is told to end.
    loop.exec();
    if (!over) {
        stop();
        waitForEnd();
        return false;
    }
    return ran;
}

void JobRunner::stop() {
    if (!busy()) return;
    stop_.store(true);
    // A worker waiting for room in the mailbox gives up.
    { std::lock_guard<std::mutex> lock(mutex_); }
    changed_.notify_all();
}

void JobRunner::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || toRun_ != nullptr; });
        if (quit_) return;
        Job* job = toRun_;
        lock.unlock();
        job->run(*this);
        lock.lock();
        toRun_ = nullptr;
        finished_ = true;
        changed_.notify_all();
        wake();
    }
}

void JobRunner::handBack(JobValue value) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return count_ < Capacity || stop_.load(); });
    // Stopped: nobody wants the values any more.
    if (count_ == Capacity) return;
    mailbox_[(first_ + count_) % Capacity] = value;
    ++count_;
    lock.unlock();
    wake();
}

void JobRunner::wake() {
    const std::uint64_t one = 1;
    while (::write(wakeFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void JobRunner::deliver() {
    while (job_ != nullptr) {
        JobValue value;
        bool have = false;
        bool finished = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (count_ > 0) {
                value = mailbox_[first_];
                first_ = (first_ + 1) % Capacity;
                --count_;
                have = true;
            } else {
                finished = finished_;
            }
        }
        if (have) {
            changed_.notify_all();
            // A stopped job's values belong to a game that has moved on.
            if (!stop_.load()) job_->receive(value);
            continue;
        }
        if (!finished) return;
        const bool ran = !stop_.load();
        job_ = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = false;
        }
        std::function<void(bool)> ended = std::move(ended_);
        ended_ = nullptr;
        if (ended) ended(ran);
        return;
    }
}

void JobRunner::waitForEnd() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return finished_; });
        finished_ = false;
        count_ = 0;
    }
    changed_.notify_all();
    job_ = nullptr;
    ended_ = nullptr;
}

} // namespace wexel
