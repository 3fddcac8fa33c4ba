#include "game/GameText.h"

#include <cstdio>

#include "game/GameFile.h"
#include "game/PositionText.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 33 && u < 127) return std::string("\"") + c + "\"";
    if (u == ' ') return "a blank";
    char code[16];
    std::snprintf(code, sizeof code, "byte 0x%02X", u);
    return code;
}

std::vector<TextLine> MeaningfulLines(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(3);
    std::vector<TextLine> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
        while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({number, line});
    }
    return lines;
}

ReadResult ReadGameText(std::string_view text, const SavedGame& current) {
    ReadResult fault;
    if (text.size() > MaxGameTextSize) {
        fault.error = "it is larger than 1 MiB";
        return fault;
    }
    const std::vector<TextLine> lines = MeaningfulLines(text);
    if (lines.empty()) {
        fault.error = text.empty() ? "it is empty" : "it holds nothing but blanks and comments";
        return fault;
    }
    const TextLine& first = lines.front();
    if (StartsGameFile(first.text)) return ReadGameFile(lines);
    if (StartsPosition(first.text.front())) return ReadPosition(lines, current);
    if (StartsTranscript(first.text.front())) return ReadTranscript(lines, current);
    fault.line = first.number;
    fault.error = "this is not a Wexel game file, a transcript of moves or a position";
    return fault;
}

std::string CopyMovesText(const GameState& g) {
    if (std::optional<std::string> moves = TranscriptOf(g)) return *moves;
    return PositionOf(g);
}

} // namespace wexel
