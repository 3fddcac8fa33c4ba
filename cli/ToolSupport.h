// What the command-line tools share: exit statuses, the option table and
// its usage text, quoting input in messages, numbers, checked output and
// the loop over the input lines with their length bound.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexel::tool {

enum ExitStatus {
    Answered = 0,
    BadInput = 2,
    CannotRead = 3,
    CannotWrite = 4,
};

// A line other than a comment may hold at most this many bytes before its
// line break. The longest sensible line of either tool is some 130 bytes;
// this leaves room for any spacing and leading zeros a person or a script
// might use.
constexpr std::size_t MaxLineLength = 1024;

// Input in quotes for a message: at most 80 bytes of it, with bytes that a
// terminal would take for control codes written as \xHH.
std::string Quoted(std::string_view text);

// A decimal integer with an optional sign, within [low, high].
std::optional<int> ParseInteger(std::string_view text, int low, int high);

// One entry per option; the usage text is made from the table.
template <class Settings>
struct Option {
    const char* name;
    // The name of the option's value in the usage text; none for a switch.
    const char* value;
    const char* text;
    // What a good value is, for the message about a bad one; none for a
    // switch.
    const char* expected;
    // Takes the value (empty for a switch); false when it is not good.
    bool (*apply)(Settings&, std::string_view value);
};

// The options both tools have, for settings with `help`, `version` and
// `threads` (0: the CPUs the process may run on, at most 8); `threadsText`
// says what the threads do.
template <class Settings> constexpr Option<Settings> HelpOption() {
    return {"--help", nullptr, "print this text and exit", nullptr,
            [](Settings& s, std::string_view) {
                s.help = true;
                return true;
            }};
}
template <class Settings> constexpr Option<Settings> VersionOption() {
    return {"--version", nullptr, "print the version and exit", nullptr,
            [](Settings& s, std::string_view) {
                s.version = true;
                return true;
            }};
}
template <class Settings> constexpr Option<Settings> ThreadsOption(const char* threadsText) {
    return {"--threads", "N", threadsText, "an integer from 1 to 64",
            [](Settings& s, std::string_view value) {
                const std::optional<int> n = ParseInteger(value, 1, 64);
                if (n) s.threads = *n;
                return n.has_value();
            }};
}

// The options' lines of a usage text.
template <class Settings, std::size_t N>
std::string OptionsUsage(const Option<Settings> (&options)[N]) {
    std::string text = "options:\n";
    for (const Option<Settings>& o : options) {
        std::string name = std::string("  ") + o.name;
        if (o.value != nullptr) name += std::string(" ") + o.value;
        name.resize(std::max<std::size_t>(name.size() + 2, 20), ' ');
        text += name + o.text + "\n";
    }
    return text;
}

// Reads the options into settings; says what is wrong when one is not good.
template <class Settings, std::size_t N>
bool ParseArguments(const Option<Settings> (&options)[N], int argc, char** argv, Settings& settings,
                    std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option<Settings>* option = nullptr;
        for (const Option<Settings>& o : options) {
            if (name == o.name) option = &o;
        }
        if (option == nullptr) {
            error = (argument.starts_with("-") ? "unknown option " : "unexpected argument ") +
                    Quoted(argument);
            return false;
        }
        std::string_view value;
        if (option->value == nullptr) {
            if (equals != std::string_view::npos) {
                error = std::string(option->name) + " takes no value";
                return false;
            }
        } else if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            error = std::string(option->name) + " needs " + option->value;
            return false;
        }
        if (!option->apply(settings, value)) {
            error = std::string(option->name) + " " + Quoted(value) + " is not " + option->expected;
            return false;
        }
    }
    return true;
}

// Writes the text (--help, --version) to standard output: Answered or
// CannotWrite.
int PrintUsage(const char* tool, const std::string& usage);

// "<tool> <version>" and a line break: what --version prints.
std::string VersionLine(const char* tool);

// Reads the command line into settings (which have `help` and `version`
// switches). False when the tool is done, with its exit status: after a bad
// option (its message and the usage on standard error), after --help or
// after --version.
template <class Settings, std::size_t N>
bool ReadCommandLine(const char* tool, const Option<Settings> (&options)[N], const std::string& usage,
                     int argc, char** argv, Settings& settings, int& status) {
    std::string error;
    if (!ParseArguments(options, argc, argv, settings, error)) {
        std::fprintf(stderr, "%s: %s\n%s", tool, error.c_str(), usage.c_str());
        status = BadInput;
        return false;
    }
    if (settings.help || settings.version) {
        status = PrintUsage(tool, settings.help ? usage : VersionLine(tool));
        return false;
    }
    return true;
}

// Answers one line of input: true with the answer's text (without its line
// break), or false with what is wrong with the line.
using Answerer = std::function<bool(std::string_view line, std::string& answer, std::string& error)>;

// Answers every line of standard input on standard output, each written out
// as soon as it is known. Blank lines and lines starting with '#' are
// skipped (comments may be of any length); a trailing carriage return is
// ignored. Returns the exit status; messages on standard error begin with
// the tool's name.
int AnswerLines(const char* tool, const Answerer& answer);

} // namespace wexel::tool
