#include "app/CommandLine.h"

#include <string_view>

namespace wexel {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            line.action = CommandLine::Help;
        } else if (options && arg == "--version") {
            if (line.action != CommandLine::Help) line.action = CommandLine::Version;
        } else if ((options && arg.size() > 1 && arg.front() == '-') || line.file) {
            return {CommandLine::Wrong, std::nullopt};
        } else {
            line.file = std::string(arg);
        }
    }
    return line;
}

} // namespace wexel
