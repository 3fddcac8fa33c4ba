// The search's own threads: kept for the whole run once first needed, woken
// for one search and waited for before that search returns.
#pragma once

#include <pthread.h>

#include <cstddef>

namespace wexel {

// The threads a search uses when asked for `requested`: 0 or less means the
// CPUs this process may run on, at most 8; otherwise 1 to 64.
int SearchThreadCount(int requested);

// The stack every search thread is given, whatever the stack limit of the
// process: the search's tables of each thread live in its thread-local
// storage, which takes its room from the thread's stack, and the frames of a
// sixteen-ply look-ahead need the rest. A thread made elsewhere to run a
// search needs as much.
inline constexpr std::size_t SearchThreadStackBytes = std::size_t{8} << 20;

// Makes sure the threads a gang of `wanted` needs are there, making the ones
// still missing; returns how many a gang may use now: `wanted`, or fewer when
// the system can make no more threads (0 when it can make none at all).
int SearchThreadsReady(int wanted);

// Runs work(context, i) for i = 0 .. n - 1, each on a thread of its own,
// while the caller goes on, where n is `count` or, when the system cannot
// make that many threads, what SearchThreadsReady(count) gives; the
// destructor returns once every one of them has returned. Only one gang runs
// at a time: a second waits for the first.
class SearchGang {
public:
    using Work = void (*)(void* context, int index);

    SearchGang(int count, Work work, void* context);
    ~SearchGang();

    // n above.
    int size() const { return size_; }

    SearchGang(const SearchGang&) = delete;
    SearchGang& operator=(const SearchGang&) = delete;

private:
    int size_;
};

// How the gang's threads are made: runs run(argument) on a new thread whose
// stack holds `stackBytes`, leaving its handle in `thread`; false when no
// thread can be made. The system's pthread_create unless a test puts another
// in place (nullptr: the system's again); returns the one it replaces.
using ThreadStart = bool (*)(pthread_t* thread, std::size_t stackBytes, void* (*run)(void*),
                             void* argument);
ThreadStart ReplaceThreadStart(ThreadStart start);

// Starts run(argument) on a new thread with a search thread's stack
// (SearchThreadStackBytes), made as the gang's threads are made; false when
// the system can make no thread. For a thread of its own that runs searches.
bool StartSearchThread(pthread_t* thread, void* (*run)(void*), void* argument);

} // namespace wexel
