#include "engine/SearchThreads.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace wexel {

namespace {

constexpr int MostThreads = 64;
constexpr int MostByDefault = 8;

// The threads wait here between searches. They are made when a search first
// asks for that many, so no search after it starts a thread, and they are
// joined when the program ends.
class Pool {
public:
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }

    void Start(int count, SearchGang::Work work, void* context) {
        gang_.lock();
        std::lock_guard<std::mutex> lock(mutex_);
        while (static_cast<int>(threads_.size()) < count) {
            const int index = static_cast<int>(threads_.size());
            const std::uint64_t seen = generation_;
            threads_.emplace_back([this, index, seen] { Loop(index, seen); });
        }
        work_ = work;
        context_ = context;
        count_ = count;
        running_ = count;
        ++generation_;
        wake_.notify_all();
    }

    void Wait() {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait(lock, [this] { return running_ == 0; });
        }
        gang_.unlock();
    }

    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    Pool() = default;

    void Loop(int index, std::uint64_t seen) {
        while (true) {
            SearchGang::Work work = nullptr;
            void* context = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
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
    std::vector<std::thread> threads_;
    std::uint64_t generation_ = 0;
    SearchGang::Work work_ = nullptr;
    void* context_ = nullptr;
    int count_ = 0;
    int running_ = 0;
    bool stop_ = false;
};

} // namespace

int SearchThreadCount(int requested) {
    if (requested <= 0) {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        return std::clamp(cores, 1, MostByDefault);
    }
    return std::min(requested, MostThreads);
}

SearchGang::SearchGang(int count, Work work, void* context) {
    Pool::Instance().Start(count, work, context);
}

SearchGang::~SearchGang() {
    Pool::Instance().Wait();
}

} // namespace wexel
