// Lines from a file descriptor through a buffer of fixed size: however long
// a line is, no more than a set number of its bytes is ever kept, and the
// rest of a long line can be passed over without being kept at all. A read
// error is told apart from the end of the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace wexel {

class LineReader {
public:
    enum class Status {
        Line,    // a whole line
        TooLong, // the first maxLength bytes of a longer line; skipRest() passes the rest
        End,     // no more input
        Failed,  // the input could not be read; error() says why
    };

    LineReader(int descriptor, std::size_t maxLength);

    // The next line in `line`, without its '\n' (a carriage return before it
    // stays). The last line of the input needs no '\n'.
    Status next(std::string& line);
    // Reads past the end of the line that next() found too long: Line when
    // its end was found, End when the input ended first, or Failed.
    Status skipRest();

    // The errno of the failed read.
    int error() const { return error_; }

private:
    bool fill();

    static constexpr std::size_t BufferSize = std::size_t{1} << 16;

    int descriptor_;
    std::size_t maxLength_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

} // namespace wexel
