// Small pieces every reader of a text shares: blanks, words, decimal
// integers and the byte-order mark an editor may put in front of a file.
// Standard C++ only.
#pragma once

#include <optional>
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

} // namespace wexel
