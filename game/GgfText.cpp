#include "game/GgfText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "game/GameTags.h"
#include "game/GameText.h"
#include "game/ImportedGame.h"
#include "game/PositionText.h"
#include "game/Record.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerCase(std::string_view s) {
    std::string out;
    for (const char c : s) out += Lower(c);
    return out;
}

// Lines and columns of the places in a text.
class Places {
public:
    explicit Places(std::string_view text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') starts_.push_back(i + 1);
        }
    }
    int line(std::size_t at) const {
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), at) -
                                starts_.begin());
    }
    int column(std::size_t at) const {
        return static_cast<int>(at - starts_[std::size_t(line(at)) - 1]) + 1;
    }

private:
    std::vector<std::size_t> starts_;
};

struct Property {
    std::string_view name;
    std::string_view value;
    std::size_t nameAt;
    std::size_t valueAt;
};

// How many games begin in `text`: every "(;" outside a property's value.
int GamesIn(std::string_view text) {
    int games = 0;
    bool inValue = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inValue) {
            inValue = text[i] != ']';
        } else if (text[i] == '[') {
            inValue = true;
        } else if (text[i] == '(' && i + 1 < text.size() && text[i + 1] == ';') {
            ++games;
        }
    }
    return games;
}

class GgfReader {
public:
    GgfReader(std::string_view text, const SavedGame& current)
        : text_(text), places_(text), current_(current) {}

    ReadResult read() {
        std::size_t i = 0;
        // Blank lines and comment lines may stand before the game.
        while (i < text_.size() && text_[i] != '(') {
            if (text_[i] == '#') {
                while (i < text_.size() && text_[i] != '\n') ++i;
            } else {
                ++i;
            }
        }
        i += 2; // "(;", which StartsGgf saw
        std::vector<Property> properties;
        for (;;) {
            while (i < text_.size() && IsSpace(text_[i])) ++i;
            if (i >= text_.size()) return cutShort();
            if (text_.substr(i, 2) == ";)") {
                i += 2;
                break;
            }
            const std::size_t nameAt = i;
            while (i < text_.size() && std::isupper(static_cast<unsigned char>(text_[i]))) ++i;
            if (i == nameAt) {
                return fault(i, Shown(text_[i]) + " is not part of a GGF game");
            }
            const std::string_view name = text_.substr(nameAt, i - nameAt);
            while (i < text_.size() && IsSpace(text_[i])) ++i;
            if (i >= text_.size()) return cutShort();
            if (text_[i] != '[') {
                return fault(i, std::string(name) + " needs a value in [ ]");
            }
            const std::size_t valueAt = ++i;
            const std::size_t end = text_.find(']', i);
            if (end == std::string_view::npos) return cutShort();
            const std::string_view value = text_.substr(valueAt, end - valueAt);
            // SGF numbers its games; its nodes would be refused less clearly.
            if (name == "GM" && !value.empty() &&
                std::all_of(value.begin(), value.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                return fault(valueAt, "GM[" + std::string(value) +
                                          "] is SGF, not GGF; Wexel reads games in GGF");
            }
            properties.push_back({name, value, nameAt, valueAt});
            i = end + 1;
        }
        const std::string_view rest = text_.substr(i);
        const int more = GamesIn(rest);

        if (std::optional<ReadResult> bad = takeProperties(properties)) return std::move(*bad);
        const int discs = static_cast<int>(std::count_if(
            start_.begin(), start_.end(), [](std::int32_t c) { return c == Black || c == White; }));
        const bool standard = start_ == StandardStart() && side_ == Black;
        const bool anyMove = !moves_.empty();
        LineReplay replay(start_, side_, discs > 4 ? discs - 4 : 0, standard && anyMove ? 1 : 0);
        for (const PlayToken& t : moves_) {
            if (std::optional<ReadResult> bad = replay.apply(t)) return std::move(*bad);
        }
        ReadResult r;
        r.game = ImportGame(replay.finish(), current_);
        r.game->tags = tags_;
        if (more > 0) {
            r.notice =
                "The text holds " + std::to_string(more + 1) + " games; the first one is opened.";
        }
        return r;
    }

private:
    ReadResult fault(std::size_t at, std::string what) const {
        return ReadResult::Fault(places_.line(at), places_.column(at), std::move(what));
    }
    ReadResult cutShort() const {
        return fault(text_.empty() ? 0 : text_.size() - 1,
                     "the game ends before its \";)\": it is cut short");
    }

    std::optional<ReadResult> takeProperties(const std::vector<Property>& properties) {
        bool boardSeen = false;
        for (const Property& p : properties) {
            const std::string_view v = p.value;
            if (p.name == "GM") {
                if (LowerCase(TagText(v)) != "othello") {
                    return fault(p.valueAt, "the game is \"" + TagText(v) + "\", not Othello");
                }
            } else if (p.name == "TY") {
                if (std::optional<ReadResult> bad = boardSize(v, p.valueAt)) return bad;
            } else if (p.name == "BO") {
                if (!moves_.empty()) return fault(p.nameAt, "BO comes after the first move");
                if (boardSeen) return fault(p.nameAt, "BO is given twice");
                boardSeen = true;
                if (std::optional<ReadResult> bad = board(v, p.valueAt)) return bad;
            } else if (p.name == "B" || p.name == "W") {
                if (std::optional<ReadResult> bad = move(p)) return bad;
            } else if (p.name == "PB") {
                tags_.blackPlayer = TagText(v);
            } else if (p.name == "PW") {
                tags_.whitePlayer = TagText(v);
            } else if (p.name == "DT") {
                tags_.date = TagText(v);
            } else if (p.name == "PC") {
                tags_.place = TagText(v);
            } else if (p.name == "RE") {
                tags_.result = TagText(v);
            }
        }
        return std::nullopt;
    }

    // The board's size: the first number of the value.
    std::optional<ReadResult> boardSize(std::string_view v, std::size_t at) {
        std::size_t i = 0;
        while (i < v.size() && !std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
        std::size_t end = i;
        while (end < v.size() && std::isdigit(static_cast<unsigned char>(v[end]))) ++end;
        const std::string_view size = v.substr(i, end - i);
        if (size != "8") {
            return fault(at + i, size.empty() ? "TY names no board size"
                                              : "the board is " + std::string(size) + " x " +
                                                    std::string(size) + "; Wexel plays on 8 x 8");
        }
        return std::nullopt;
    }

    std::optional<ReadResult> board(std::string_view v, std::size_t at) {
        std::size_t i = 0;
        while (i < v.size() && IsSpace(v[i])) ++i;
        std::size_t end = i;
        while (end < v.size() && std::isdigit(static_cast<unsigned char>(v[end]))) ++end;
        if (v.substr(i, end - i) != "8") {
            return fault(at + i, end == i ? "BO starts with the board's size, 8"
                                          : "the board is " + std::string(v.substr(i, end - i)) +
                                                " x " + std::string(v.substr(i, end - i)) +
                                                "; Wexel plays on 8 x 8");
        }
        i = end;
        ColourBoard b = StandardStart();
        for (int k = 0; k < 64; ++k) {
            while (i < v.size() && IsSpace(v[i])) ++i;
            if (i >= v.size()) {
                return fault(at + v.size(), "BO has " + std::to_string(k) +
                                                " squares instead of 64 and a side to move");
            }
            const int colour = SquareColour(v[i]);
            if (colour < 0) {
                return fault(at + i, "BO square " + SquareName(SquareInRowOrder(k)) + ": " +
                                         Shown(v[i]) +
                                         " is not a square (* black, O white, - empty)");
            }
            b[SquareInRowOrder(k)] = colour;
            ++i;
        }
        while (i < v.size() && IsSpace(v[i])) ++i;
        if (i >= v.size()) return fault(at + v.size(), "BO gives no side to move (* or O)");
        const int side = SquareColour(v[i]);
        if (side != Black && side != White) {
            return fault(at + i, Shown(v[i]) + " is not a side to move (* black, O white)");
        }
        ++i;
        while (i < v.size() && IsSpace(v[i])) ++i;
        if (i < v.size()) return fault(at + i, "unexpected " + Shown(v[i]) + " in BO");
        start_ = b;
        side_ = static_cast<Colour>(side);
        return std::nullopt;
    }

    std::optional<ReadResult> move(const Property& p) {
        std::string_view v = p.value.substr(0, p.value.find('/'));
        std::size_t i = 0;
        while (i < v.size() && IsSpace(v[i])) ++i;
        std::size_t end = v.size();
        while (end > i && IsSpace(v[end - 1])) --end;
        const std::string m = LowerCase(v.substr(i, end - i));
        PlayToken t;
        t.colour = p.name == "B" ? Black : White;
        t.line = places_.line(p.valueAt + i);
        t.column = places_.column(p.valueAt + i);
        if (m == "pa" || m == "pass" || m == "ps") {
            t.kind = PlayToken::Pass;
        } else if (m.size() == 2 && m[0] >= 'a' && m[0] <= 'h' && m[1] >= '1' && m[1] <= '8') {
            t.square = SquareOf(m[0] - 'a' + 1, m[1] - '0');
        } else {
            return fault(p.valueAt + i, "\"" + TagText(v) + "\" is not a move (a1 to h8 or PA)");
        }
        moves_.push_back(t);
        return std::nullopt;
    }

    std::string_view text_;
    Places places_;
    const SavedGame& current_;
    ColourBoard start_ = StandardStart();
    Colour side_ = Black;
    std::vector<PlayToken> moves_;
    GameTags tags_;
};

// One step of the line of play: the move that turns position `from` into
// `to`, or nothing when no single legal move does.
struct Step {
    Colour mover;
    int square;
};

std::optional<Step> StepBetween(const ColourBoard& from, const ColourBoard& to) {
    int placed = 0;
    int added = 0;
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && from[s] == NoDisc && to[s] != NoDisc) {
            placed = s;
            ++added;
        }
    }
    if (added != 1) return std::nullopt;
    const auto mover = static_cast<Colour>(to[placed]);
    ColourPlay play(from);
    if (play.flips(mover, placed) == 0) return std::nullopt;
    play.play(mover, placed);
    if (play.board() != to) return std::nullopt;
    return Step{mover, placed};
}

ColourBoard EntryColours(const GameState& g, int n) {
    const RecordEntry& e = g.GameRecord[n];
    return ColoursOf(e.Board, e.ComputerImage, e.HumanImage);
}

void PutBoard(std::string& out, const ColourBoard& b, Colour side) {
    out += "BO[8 ";
    for (int i = 0; i < 64; ++i) {
        const std::int32_t c = b[SquareInRowOrder(i)];
        out += c == Black ? '*' : c == White ? 'O' : '-';
        if (i % 8 == 7) out += ' ';
    }
    out += side == Black ? '*' : 'O';
    out += ']';
}

// A value as GGF can carry it: no ']' (which would end it).
std::string Value(std::string_view text) {
    std::string out = TagText(text);
    std::replace(out.begin(), out.end(), ']', ')');
    std::replace(out.begin(), out.end(), '[', '(');
    return out;
}

} // namespace

bool StartsGgf(std::string_view firstLine) {
    return firstLine.substr(0, 2) == "(;";
}

ReadResult ReadGgf(std::string_view text, const SavedGame& current) {
    text = WithoutByteOrderMark(text);
    return GgfReader(text, current).read();
}

std::string GgfOf(const SavedGame& game) {
    const GameState& g = game.game();
    const GameTags& tags = game.tags;
    const int n = g.MoveNumber;
    const ColourBoard shown = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);

    ColourBoard start = shown;
    Colour side = SideToMove(g);
    struct Played {
        Colour colour;
        int square; // 0: a pass
    };
    std::vector<Played> played;
    // The line of play ends at its last entry; board setup takes the
    // entries above the position it edits out of the line.
    int length = std::min(g.RecordLength, RecordSize - 1);
    while (length >= 0 && !InLine(g, length)) --length;
    const bool onLine = n >= 0 && n <= length && InLine(g, n) && EntryColours(g, n) == shown;
    if (onLine) {
        // The first entry of the unbroken line that ends the record.
        int first = length;
        while (first > 0 && InLine(g, first - 1) &&
               StepBetween(EntryColours(g, first - 1), EntryColours(g, first))) {
            --first;
        }
        // Forward from there; a move out of turn while the side to move had
        // one starts the line anew.
        start = EntryColours(g, first);
        std::optional<Colour> toMove;
        // A game from the standard start keeps no entry for it.
        if (first == 1 && !InLine(g, 0)) {
            if (const std::optional<Step> step = StepBetween(StandardStart(), start);
                step && step->mover == Black) {
                side = Black;
                played.push_back({Black, step->square});
                toMove = White;
                start = StandardStart();
            }
        }
        for (int k = first; k < length; ++k) {
            const ColourBoard from = EntryColours(g, k);
            const Step step = *StepBetween(from, EntryColours(g, k + 1));
            if (toMove && step.mover != *toMove) {
                ColourPlay play(from);
                if (play.hasMove(*toMove)) {
                    played.clear();
                    start = from;
                    toMove.reset();
                } else {
                    played.push_back({*toMove, 0});
                }
            }
            if (!toMove) side = step.mover;
            played.push_back({step.mover, step.square});
            toMove = Opponent(step.mover);
        }
        // The game on screen goes on with the side it shows to move.
        const Colour last = SideToMove(g);
        if (!toMove) {
            side = last;
        } else if (last != *toMove) {
            ColourPlay play(EntryColours(g, length));
            if (!play.hasMove(*toMove) && play.hasMove(last)) played.push_back({*toMove, 0});
        }
    }

    std::string out = "(;GM[Othello]";
    if (!tags.place.empty()) out += "PC[" + Value(tags.place) + "]";
    if (!tags.date.empty()) out += "DT[" + Value(tags.date) + "]";
    if (!tags.blackPlayer.empty()) out += "PB[" + Value(tags.blackPlayer) + "]";
    if (!tags.whitePlayer.empty()) out += "PW[" + Value(tags.whitePlayer) + "]";

    ColourPlay end(onLine ? EntryColours(g, length) : shown);
    if (!end.hasMove(Black) && !end.hasMove(White)) {
        int margin = 0;
        for (const std::int32_t c : end.board()) margin += c == Black ? 1 : c == White ? -1 : 0;
        out += "RE[" + std::string(margin > 0 ? "+" : "") + std::to_string(margin) + "]";
    } else if (!tags.result.empty()) {
        out += "RE[" + Value(tags.result) + "]";
    }
    out += "TY[8]";
    PutBoard(out, start, side);
    for (const Played& p : played) {
        out += p.colour == Black ? "B[" : "W[";
        out += p.square == 0 ? std::string("PA") : SquareName(p.square);
        out += ']';
    }
    out += ";)\n";
    return out;
}

} // namespace wexel
