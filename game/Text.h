// Small pieces every reader of a text shares: blanks, words, decimal
// integers, the byte-order mark an editor may put in front of a file, and
// text quoted in a message. Standard C++ only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wexel {

// The blanks that separate the words of a line.
inline constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// White space of any kind, line breaks included.
inline constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view text);

// `text` without the UTF-8 byte-order mark it may begin with.
std::string_view WithoutByteOrderMark(std::string_view text);

// Whether a decimal integer may carry a plus sign; a minus is always taken.
enum class PlusSign { Refused, Allowed };

// The whole of `word` as a decimal integer: an optional sign and digits,
// nothing else (no blanks); nothing when it is not one or does not fit.
std::optional<long long> DecimalInteger(std::string_view word, PlusSign plus);

// How a text is quoted in a message.
struct Quoting {
    // The mark on either side.
    char mark = '"';
    // At most this many bytes of the text are kept; a longer text is cut
    // there and "..." follows, inside the closing mark or after it.
    std::size_t maxBytes = std::string_view::npos;
    enum class Ellipsis { Inside, Outside } ellipsis = Ellipsis::Inside;
    // What becomes of a byte outside ' '..'~' (control codes, DEL, bytes
    // of 128 and above): kept as it is, written as '?', or written as \xHH
    // (two lowercase hex digits), the backslash itself then too.
    enum class Bytes { Kept, AsQuestionMark, AsHex } bytes = Bytes::Kept;
};

// A file name: the whole of it, as it is, in "...".
inline constexpr Quoting PathQuoting{};
// A word of a game file: at most 24 bytes in "...", '?' for what a
// terminal would take for control codes, `..."` after a cut.
inline constexpr Quoting WordQuoting{'"', 24, Quoting::Ellipsis::Inside,
                                     Quoting::Bytes::AsQuestionMark};
// Input to a tool: at most 80 bytes in '...', \xHH for the bytes a terminal
// would take for control codes, `'...` after a cut.
inline constexpr Quoting InputQuoting{'\'', 80, Quoting::Ellipsis::Outside,
                                      Quoting::Bytes::AsHex};

std::string Quoted(std::string_view text, const Quoting& how);

} // namespace wexel
