#include "game/Wthor.h"

#include "game/GameTags.h"
#include "game/GameText.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}
unsigned Word(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}
std::uint32_t Long(std::string_view bytes, std::size_t at) {
    return Word(bytes, at) | std::uint32_t{Word(bytes, at + 2)} << 16;
}

// ISO 8859-1 to UTF-8, up to the first zero byte, without blanks at either
// end.
std::string Latin1(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0) break;
        if (u < 0x80) {
            out += u < 32 || u == 127 ? ' ' : c;
        } else {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return TagText(out);
}

std::string NameOf(const std::vector<std::string>* names, int number, const char* what) {
    if (names != nullptr && number >= 0 && std::size_t(number) < names->size() &&
        !(*names)[std::size_t(number)].empty()) {
        return (*names)[std::size_t(number)];
    }
    return std::string(what) + " " + std::to_string(number);
}

// The moves as a transcript, or why they cannot be one.
std::optional<std::string> Moves(const WthorGame& game, std::string& why) {
    std::string out;
    bool ended = false;
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const unsigned m = game.moves[i];
        if (m == 0) {
            ended = true;
            continue;
        }
        const std::string number = "move " + std::to_string(i + 1);
        if (ended) {
            why = number + " comes after the end of the game's moves";
            return std::nullopt;
        }
        if (m / 10 < 1 || m / 10 > 8 || m % 10 < 1 || m % 10 > 8) {
            why = number + ": " + std::to_string(m) + " is not a square (11 to 88)";
            return std::nullopt;
        }
        out += SquareName(int(m));
    }
    return out;
}

// Black's and white's discs as the record counts them; "?-?" past 64.
std::string Score(const WthorGame& g) {
    if (g.blackScore > 64) return "?-?";
    return std::to_string(g.blackScore) + "-" + std::to_string(64 - g.blackScore);
}

} // namespace

WthorRead ReadWthor(std::string_view bytes) {
    WthorRead r;
    if (bytes.size() > MaxWthorSize) {
        r.error = "it is larger than 64 MiB";
        return r;
    }
    if (bytes.size() < WthorHeaderSize) {
        r.error = "it is shorter than the 16 bytes of a WTHOR header";
        return r;
    }
    const unsigned size = Byte(bytes, 12);
    if (size != 0 && size != 8) {
        r.error = "its games are played on a board of " + std::to_string(size) + " x " +
                  std::to_string(size) + "; Wexel plays on 8 x 8";
        return r;
    }
    const std::uint64_t count = Long(bytes, 4);
    const std::uint64_t records = (bytes.size() - WthorHeaderSize) / WthorGameSize;
    const std::uint64_t rest = (bytes.size() - WthorHeaderSize) % WthorGameSize;
    if (count != records || rest != 0) {
        const auto games = [](std::uint64_t n) {
            return std::to_string(n) + (n == 1 ? " game" : " games");
        };
        r.error = "its header counts " + games(count) + ", but it holds " +
                  (count > records ? "only " : "") + std::to_string(records);
        if (rest != 0) r.error += " and " + std::to_string(rest) + " bytes of another";
        if (count > records) r.error += ": it is cut short";
        return r;
    }
    if (count == 0) {
        r.error = "it holds no game";
        return r;
    }
    WthorBase base;
    base.year = int(Word(bytes, 10));
    base.games.reserve(std::size_t(count));
    for (std::uint64_t k = 0; k < count; ++k) {
        const std::size_t at = WthorHeaderSize + std::size_t(k) * WthorGameSize;
        WthorGame g;
        g.tournament = int(Word(bytes, at));
        g.blackPlayer = int(Word(bytes, at + 2));
        g.whitePlayer = int(Word(bytes, at + 4));
        g.blackScore = int(Byte(bytes, at + 6));
        for (std::size_t i = 0; i < g.moves.size(); ++i) {
            g.moves[i] = static_cast<std::uint8_t>(Byte(bytes, at + 8 + i));
        }
        base.games.push_back(g);
    }
    r.base = std::move(base);
    return r;
}

std::optional<std::vector<std::string>> ReadWthorNames(std::string_view bytes,
                                                       std::size_t recordSize) {
    if (bytes.size() < WthorHeaderSize || bytes.size() > MaxWthorSize) return std::nullopt;
    const std::size_t count = Word(bytes, 8);
    if ((bytes.size() - WthorHeaderSize) / recordSize < count) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        names.push_back(Latin1(bytes.substr(WthorHeaderSize + k * recordSize, recordSize)));
    }
    return names;
}

std::string WthorRow(const WthorBase& base, std::size_t index, const WthorNames& names) {
    const WthorGame& g = base.games.at(index);
    return std::to_string(index + 1) + ". " + NameOf(names.players, g.blackPlayer, "player") + " " +
           Score(g) + " " + NameOf(names.players, g.whitePlayer, "player") + ", " +
           NameOf(names.tournaments, g.tournament, "tournament") + " " + std::to_string(base.year);
}

ReadResult ReadWthorGame(const WthorBase& base, std::size_t index, const WthorNames& names,
                         const SavedGame& current) {
    const std::string game = "game " + std::to_string(index + 1);
    if (index >= base.games.size()) return ReadResult::Fault(0, "there is no " + game);
    const WthorGame& g = base.games[index];
    std::string why;
    const std::optional<std::string> moves = Moves(g, why);
    if (!moves) return ReadResult::Fault(0, game + ", " + why);
    if (moves->empty()) return ReadResult::Fault(0, game + " holds no move");
    ReadResult r = ReadTranscript(MeaningfulLines(*moves), current);
    if (!r.game) return ReadResult::Fault(0, game + ", " + r.error);
    GameTags& tags = r.game->tags;
    tags.blackPlayer = TagText(NameOf(names.players, g.blackPlayer, "player"));
    tags.whitePlayer = TagText(NameOf(names.players, g.whitePlayer, "player"));
    tags.date = std::to_string(base.year);
    tags.place = TagText(NameOf(names.tournaments, g.tournament, "tournament"));
    if (g.blackScore <= 64) tags.result = Score(g);
    return r;
}

} // namespace wexel
