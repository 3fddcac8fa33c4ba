// The search's own threads: kept for the whole run once first needed, woken
// for one search and waited for before that search returns.
#pragma once

namespace wexel {

// The threads a search uses when asked for `requested`: 0 or less means the
// machine's cores, at most 8; otherwise 1 to 64.
int SearchThreadCount(int requested);

// Runs work(context, i) for i = 0 .. count - 1, each on a thread of its own,
// while the caller goes on; the destructor returns once every one of them
// has returned. Only one gang runs at a time: a second waits for the first.
class SearchGang {
public:
    using Work = void (*)(void* context, int index);

    SearchGang(int count, Work work, void* context);
    ~SearchGang();

    SearchGang(const SearchGang&) = delete;
    SearchGang& operator=(const SearchGang&) = delete;
};

} // namespace wexel
