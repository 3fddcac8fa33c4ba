#include "game/Text.h"

#include <charconv>

namespace wexel {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string Quoted(std::string_view text, const Quoting& how) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out(1, how.mark);
    for (const char c : text.substr(0, how.maxBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool printable = byte >= 0x20 && byte < 0x7f;
        const bool kept = how.bytes == Quoting::Bytes::Kept ||
                          (printable && (how.bytes != Quoting::Bytes::AsHex || c != '\\'));
        if (kept) {
            out += c;
        } else if (how.bytes == Quoting::Bytes::AsQuestionMark) {
            out += '?';
        } else {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    const bool cut = text.size() > how.maxBytes;
    if (cut && how.ellipsis == Quoting::Ellipsis::Inside) out += "...";
    out += how.mark;
    if (cut && how.ellipsis == Quoting::Ellipsis::Outside) out += "...";
    return out;
}

std::optional<long long> DecimalInteger(std::string_view word, PlusSign plus) {
    // from_chars takes a minus but no plus; the digits are checked here so
    // that "+-1" or "- 1" cannot slip through.
    std::string_view digits = word;
    if (plus == PlusSign::Allowed && !word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        digits = word;
    } else if (!word.empty() && word.front() == '-') {
        digits = word.substr(1);
    }
    if (digits.empty()) return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

} // namespace wexel
