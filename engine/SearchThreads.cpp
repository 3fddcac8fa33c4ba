#include "engine/SearchThreads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace wexel {

namespace {

constexpr int MostThreads = 64;
constexpr int MostByDefault = 8;

bool SystemThreadStart(pthread_t* thread, std::size_t stackBytes, void* (*run)(void*),
                       void* argument) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    const bool made = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                      pthread_create(thread, &attributes, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return made;
}

std::atomic<ThreadStart> threadStart{SystemThreadStart};

// The threads wait here between searches. They are made when a search first
// asks for that many, so no search after it starts a thread. A thread the
// system refuses is left out: the gangs make do with the threads there are.
//
// The pool is never destroyed and its threads are never joined: they end
// with the process. A program may end through exit() while a search runs
// (Qt ends it so when the X server goes away), and a join would then wait
// for the whole search, which nothing stops any more; a pool destroyed
// under running threads would pull their mutex from under them. Its
// objects hold no resource but memory and the threads.
class Pool {
public:
    static Pool& Instance() {
        static Pool& pool = *new Pool;
        return pool;
    }

    int Ready(int wanted) {
        std::lock_guard<std::mutex> lock(mutex_);
        return MakeThreads(std::min(wanted, MostThreads));
    }

    int Start(int count, SearchGang::Work work, void* context) {
        gang_.lock();
        std::lock_guard<std::mutex> lock(mutex_);
        const int size = MakeThreads(std::min(count, MostThreads));
        work_ = work;
        context_ = context;
        count_ = size;
        running_ = size;
        ++generation_;
        wake_.notify_all();
        return size;
    }

    void Wait() {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait(lock, [this] { return running_ == 0; });
        }
        gang_.unlock();
    }

private:
    struct Begin {
        Pool* pool;
        int index;
        std::uint64_t seen;
    };

    Pool() { threads_.reserve(MostThreads); }

    // With mutex_ held: makes threads up to `count` and returns how many there
    // are, at most `count`. Nothing here throws, so no lock is left held.
    int MakeThreads(int count) {
        while (static_cast<int>(threads_.size()) < count) {
            const int index = static_cast<int>(threads_.size());
            Begin* begin = new (std::nothrow) Begin{this, index, generation_};
            pthread_t thread;
            if (begin == nullptr ||
                !threadStart.load()(&thread, SearchThreadStackBytes, Run, begin)) {
                delete begin;
                break;
            }
            threads_.push_back(thread);
        }
        return std::min(count, static_cast<int>(threads_.size()));
    }

    static void* Run(void* argument) {
        const Begin begin = *static_cast<Begin*>(argument);
        delete static_cast<Begin*>(argument);
        begin.pool->Loop(begin.index, begin.seen);
        return nullptr;
    }

    void Loop(int index, std::uint64_t seen) {
        while (true) {
            SearchGang::Work work = nullptr;
            void* context = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (index >= count_) continue;
                work = work_;
                context = context_;
            }
            work(context, index);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--running_ == 0) done_.notify_all();
        }
    }

    // Held from Start to Wait: one gang at a time.
    std::mutex gang_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<pthread_t> threads_;
    std::uint64_t generation_ = 0;
    SearchGang::Work work_ = nullptr;
    void* context_ = nullptr;
    int count_ = 0;
    int running_ = 0;
};

// The CPUs this process may run on (taskset, a container's share), or the
// machine's where that cannot be told.
int UsableCpus() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return CPU_COUNT(&cpus);
    return static_cast<int>(std::thread::hardware_concurrency());
}

} // namespace

int SearchThreadCount(int requested) {
    if (requested <= 0) return std::clamp(UsableCpus(), 1, MostByDefault);
    return std::min(requested, MostThreads);
}

int SearchThreadsReady(int wanted) {
    return Pool::Instance().Ready(wanted);
}

ThreadStart ReplaceThreadStart(ThreadStart start) {
    return threadStart.exchange(start != nullptr ? start : SystemThreadStart);
}

bool StartSearchThread(pthread_t* thread, void* (*run)(void*), void* argument) {
    return threadStart.load()(thread, SearchThreadStackBytes, run, argument);
}

SearchGang::SearchGang(int count, Work work, void* context)
    : size_(Pool::Instance().Start(count, work, context)) {}

SearchGang::~SearchGang() {
    Pool::Instance().Wait();
}

} // namespace wexel
