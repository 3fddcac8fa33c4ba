/*
 * Cuts a descriptor's bytes into lines through one fixed buffer. next() and skipRest() both
 * consume the unread span from begin_ to end_ and call fill() only when that span is empty,
 * because a refill overwrites the buffer from its start. After TooLong the rest of the line is
 * still unread, so skipRest() has to run before next() can start on a fresh line.
 */
#include "cli/LineReader.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace wexel {

LineReader::LineReader(int descriptor, std::size_t maxLength)
    : descriptor_(descriptor), maxLength_(maxLength), buffer_(new char[BufferSize]) {}

bool LineReader::fill() {
    // End and failure both stick: once either is recorded, the descriptor is not read again.
    if (ended_ || error_ != 0) return false;
    while (true) {
        // A plain read returns what has arrived, so that a line typed or
        // piped in is answered before the next one comes.
        const ssize_t got = ::read(descriptor_, buffer_.get(), BufferSize);
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            ended_ = true;
            return false;
        }
        if (errno == EINTR) continue;
        // Zero in error_ means no failure to both callers, so a failed read must store something
        // else.
        error_ = errno != 0 ? errno : EIO;
        return false;
    }
}

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    bool started = false;
    while (true) {
        if (begin_ == end_ && !fill()) {
            if (error_ != 0) return Status::Failed;
            // Input ending in "ab" without a line break gives Line with "ab", then End on the
            // following call.
            return started ? Status::Line : Status::End;
        }
        started = true;
        const char* from = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* lineBreak = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t length =
            lineBreak != nullptr ? static_cast<std::size_t>(lineBreak - from) : available;
        // The line break does not count: with a limit of 4, "abcd" is a Line, while "abcde" gives
        // "abcd" and TooLong with 'e' unread.
        if (line.size() + length > maxLength_) {
            const std::size_t room = maxLength_ - line.size();
            line.append(from, room);
            begin_ += room;
            return Status::TooLong;
        }
        line.append(from, length);
        begin_ += length;
        if (lineBreak != nullptr) {
            ++begin_;
            return Status::Line;
        }
    }
}

LineReader::Status LineReader::skipRest() {
    while (true) {
        if (begin_ == end_ && !fill()) return error_ != 0 ? Status::Failed : Status::End;
        const char* from = buffer_.get() + begin_;
        const auto* lineBreak = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
        if (lineBreak != nullptr) {
            begin_ += static_cast<std::size_t>(lineBreak - from) + 1;
            return Status::Line;
        }
        begin_ = end_;
    }
}

} // namespace wexel
