#include "game/GameText.h"

#include <cstdio>

#include "game/GameFile.h"
#include "game/GameTags.h"
#include "game/GgfText.h"
#include "game/PositionText.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

// A fault that names a line but no column points at the line's first
// character.
void PlaceOnItsLine(ReadResult& r, const std::vector<TextLine>& lines) {
    if (r.game || r.line <= 0 || r.column > 0) return;
    for (const TextLine& line : lines) {
        if (line.number == r.line) {
            r.column = line.column;
            return;
        }
    }
    r.column = 1;
}

ReadResult ReadGameFileWithTags(const std::vector<TextLine>& lines) {
    std::vector<TextLine> fields;
    GameTags tags;
    bool ended = false;
    for (const TextLine& line : lines) {
        if (!ended) {
            std::optional<ReadResult> fault;
            if (TakeTagLine(line, tags, fault)) {
                if (fault) return std::move(*fault);
                continue;
            }
        }
        ended = ended || line.text == "End";
        fields.push_back(line);
    }
    ReadResult r = ReadGameFile(fields);
    if (r.game) r.game->tags = tags;
    return r;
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
    text = WithoutByteOrderMark(text);
    std::vector<TextLine> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        int column = 1;
        while (!line.empty() && IsSpace(line.front())) {
            line.remove_prefix(1);
            ++column;
        }
        while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        lines.push_back({number, line, column});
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
    ReadResult r;
    if (StartsGameFile(first.text)) {
        r = ReadGameFileWithTags(lines);
    } else if (StartsGgf(first.text)) {
        r = ReadGgf(text, current);
    } else if (StartsPosition(first.text.front())) {
        r = ReadPosition(lines, current);
    } else if (StartsTranscript(first.text.front())) {
        r = ReadTranscript(lines, current);
    } else {
        r = ReadResult::Fault(first.number, first.column,
                              "this is not a Wexel game file, a GGF game, a transcript of moves "
                              "or a position");
    }
    PlaceOnItsLine(r, lines);
    return r;
}

std::string CopyMovesText(const GameState& g) {
    if (std::optional<std::string> moves = TranscriptOf(g)) return *moves;
    return PositionOf(g);
}

std::string WriteGameText(const SavedGame& game) {
    std::string text = WriteGameFile(game);
    const std::string tags = TagLines(game.tags);
    if (!tags.empty()) {
        constexpr std::string_view End = "End\n";
        text.insert(text.size() - End.size(), tags);
    }
    return text;
}

} // namespace wexel
