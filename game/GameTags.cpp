#include "game/GameTags.h"

namespace wexel {

namespace {

struct TagField {
    std::string_view name;
    std::string GameTags::*value;
};

constexpr TagField TagFields[] = {
    {"BlackPlayer", &GameTags::blackPlayer},
    {"WhitePlayer", &GameTags::whitePlayer},
    {"Date", &GameTags::date},
    {"Place", &GameTags::place},
    {"Result", &GameTags::result},
};

} // namespace

std::string TagText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += u < 32 || u == 127 ? ' ' : c;
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    out.erase(0, first);
    out.erase(out.find_last_not_of(' ') + 1);
    if (out.size() > MaxTagSize) {
        std::size_t cut = MaxTagSize;
        // Back to the start of a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out.erase(out.find_last_not_of(' ') + 1);
    }
    return out;
}

bool TakeTagLine(const TextLine& line, GameTags& tags, std::optional<ReadResult>& fault) {
    const std::string_view t = line.text;
    const std::size_t blank = t.find_first_of(" \t");
    const std::string_view name = t.substr(0, blank);
    for (const TagField& f : TagFields) {
        if (name != f.name) continue;
        std::string& value = tags.*f.value;
        const std::string_view raw = blank == std::string_view::npos ? "" : t.substr(blank);
        const std::string text = TagText(raw);
        if (text.empty()) {
            fault =
                ReadResult::Fault(line.number, line.column, std::string(name) + " needs a text");
        } else if (!value.empty()) {
            fault =
                ReadResult::Fault(line.number, line.column, std::string(name) + " is given twice");
        } else if (raw.size() - raw.find_first_not_of(" \t") > MaxTagSize) {
            fault = ReadResult::Fault(line.number, line.column,
                                      std::string(name) + " is longer than " +
                                          std::to_string(MaxTagSize) + " bytes");
        } else {
            value = text;
        }
        return true;
    }
    return false;
}

std::string TagLines(const GameTags& tags) {
    std::string out;
    for (const TagField& f : TagFields) {
        const std::string text = TagText(tags.*f.value);
        if (!text.empty()) out += std::string(f.name) + ' ' + text + '\n';
    }
    return out;
}

} // namespace wexel
