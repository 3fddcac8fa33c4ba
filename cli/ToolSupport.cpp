#include "cli/ToolSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "cli/LineReader.h"
#include "game/Text.h"
#include "seam/Identity.h"

namespace wexel::tool {

namespace {

// Standard output, checked at every answer: one that cannot be written
// ends the run, for answers that do not arrive are no answers.
class Output {
public:
    // Writes text and passes it on at once; false when it could not.
    bool write(std::string_view text) {
        wrote_ = true;
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            error_ = errno != 0 ? errno : EIO;
            return false;
        }
        return true;
    }
    // Closes standard output; false when that fails. A closed standard
    // output that nothing was written to is no failure.
    bool close() {
        errno = 0;
        if (std::fclose(stdout) == 0) return true;
        if (errno == EBADF && !wrote_) return true;
        error_ = errno != 0 ? errno : EIO;
        return false;
    }
    int error() const { return error_; }

private:
    bool wrote_ = false;
    int error_ = 0;
};

int CannotWriteAnswers(const char* tool, const Output& out) {
    std::fprintf(stderr, "%s: cannot write the answers: %s\n", tool, std::strerror(out.error()));
    return CannotWrite;
}

// After `lines` whole lines, the input failed.
int CannotReadInput(const char* tool, const LineReader& in, long long lines, Output& out) {
    const std::string after = lines > 0 ? " after line " + std::to_string(lines) : "";
    std::fprintf(stderr, "%s: cannot read the input%s: %s\n", tool, after.c_str(),
                 std::strerror(in.error()));
    return out.close() ? CannotRead : CannotWriteAnswers(tool, out);
}

} // namespace

std::string Quoted(std::string_view text) {
    return wexel::Quoted(text, InputQuoting);
}

std::optional<int> ParseInteger(std::string_view text, int low, int high) {
    const std::optional<long long> value = DecimalInteger(text, PlusSign::Allowed);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

std::string VersionLine(const char* tool) {
    return std::string(tool) + " " + identity::Version + "\n";
}

int PrintUsage(const char* tool, const std::string& usage) {
    Output out;
    if (!out.write(usage) || !out.close()) return CannotWriteAnswers(tool, out);
    return Answered;
}

int AnswerLines(const char* tool, const Answerer& answer) {
    // One byte more for the carriage return of a "\r\n" line break.
    LineReader in(STDIN_FILENO, MaxLineLength + 1);
    Output out;
    std::string line;
    std::string text;
    long long number = 0;
    while (true) {
        const LineReader::Status status = in.next(line);
        if (status == LineReader::Status::End) break;
        if (status == LineReader::Status::Failed) return CannotReadInput(tool, in, number, out);
        ++number;
        // A comment may be as long as it likes; it is passed over unread.
        if (!line.empty() && line[0] == '#') {
            if (status == LineReader::Status::TooLong &&
                in.skipRest() == LineReader::Status::Failed) {
                return CannotReadInput(tool, in, number - 1, out);
            }
            continue;
        }
        if (status == LineReader::Status::Line && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (status == LineReader::Status::TooLong || line.size() > MaxLineLength) {
            std::fprintf(stderr, "%s: line %lld: longer than %zu bytes: %s\n", tool, number,
                         MaxLineLength, Quoted(line).c_str());
            return out.close() ? BadInput : CannotWriteAnswers(tool, out);
        }
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string error;
        text.clear();
        if (!answer(line, text, error)) {
            std::fprintf(stderr, "%s: line %lld: %s\n", tool, number, error.c_str());
            return out.close() ? BadInput : CannotWriteAnswers(tool, out);
        }
        if (!out.write(text + '\n')) return CannotWriteAnswers(tool, out);
    }
    return out.close() ? Answered : CannotWriteAnswers(tool, out);
}

} // namespace wexel::tool
