// Each input is read as a sequence of user commands (the command
// interpreter of the tests) on a fresh game without a settings file. After
// every command the game is checked; a broken invariant aborts, so that the
// fuzzer keeps the input. "Save game..." and "Open game..." use one file in
// a scratch folder of the process, removed before each input, so that an
// input does the same whatever ran before it.
//
// WEXEL_FUZZ_TRACE=1 prints every command and what the window made of it,
// to replay a kept input by hand: wexel_fuzz_commands <file>.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/CommandScript.h"
#include "support/GameInvariants.h"
#include "support/ScratchFolder.h"

namespace {

using namespace wexel;
using namespace wexel::test;

// Longer inputs add little: the game is rebuilt for each one, and a long
// sequence only repeats what short ones reach.
constexpr int MaxCommands = 400;

[[noreturn]] void Fault(const GameInvariants& invariants, const std::vector<std::string>& log,
                        const std::vector<std::string>& failures) {
    for (const std::string& line : log) std::fprintf(stderr, "    %s\n", line.c_str());
    for (const std::string& f : failures) std::fprintf(stderr, "  FAULT: %s\n", f.c_str());
    std::fprintf(stderr, "  state: %s", invariants.summary().c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool trace = std::getenv("WEXEL_FUZZ_TRACE") != nullptr;
    static const ScratchFolder folder;
    const std::filesystem::path gameFile = folder.path() / "game.wexel";
    std::error_code ec;
    std::filesystem::remove(gameFile, ec);
    CommandScript script(SettingsFile({}), Schedules::Shallow);
    script.keepGamesIn(gameFile);
    GameInvariants invariants(script);
    std::vector<std::string> log;
    if (auto failures = invariants.check(); !failures.empty()) Fault(invariants, log, failures);
    BufferSource in(data, size);
    for (int step = 1; step <= MaxCommands && !in.exhausted(); ++step) {
        const Command command = script.next(in, CommandMix::Everything());
        const Action action = script.resolve(command);
        log.push_back(std::to_string(step) + ": " + Describe(command) + " -> " + Describe(action));
        if (trace) std::fprintf(stderr, "%s\n", log.back().c_str());
        invariants.before(action);
        script.perform(action);
        if (auto failures = invariants.after(action); !failures.empty())
            Fault(invariants, log, failures);
    }
    return 0;
}
