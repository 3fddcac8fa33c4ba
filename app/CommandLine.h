// What the program makes of its command line: "wexel" alone, or "wexel FILE"
// to open a game file, a transcript or a position once the window is up.
#pragma once

#include <optional>
#include <string>

namespace wexel {

struct CommandLine {
    enum Action {
        // Start the game; with `file`, open it after the normal start-up.
        Play,
        // -h or --help: the usage on standard output, status 0.
        Help,
        // --version: the program's name and version on standard output,
        // status 0.
        Version,
        // Anything else: the usage on standard error, status 2, no window.
        Wrong,
    };
    Action action = Play;
    std::optional<std::string> file;
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

inline constexpr const char* UsageText =
    "usage: wexel [FILE]\n"
    "       wexel --help | --version\n"
    "Plays Othello against the computer. FILE, when given, is opened as the\n"
    "Game menu's \"Open game...\" opens it: a Wexel game file, a transcript of\n"
    "moves or a position. Use \"wexel -- FILE\" for a FILE whose name starts\n"
    "with \"-\".\n";

} // namespace wexel
