#include "game/Transcript.h"

#include <cctype>

#include "game/ImportedGame.h"
#include "game/Record.h"

namespace wexel {

namespace {

struct Token {
    bool pass;
    int square;
    int line;
};

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool StartsWithWord(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i]) return false;
    }
    return true;
}

const char* NameOf(Colour c) {
    return c == Black ? "black" : "white";
}

// Splits the lines into moves and passes; move numbers, blanks and commas
// only separate them.
std::optional<ReadResult> Tokenize(const std::vector<TextLine>& lines, std::vector<Token>& out) {
    for (const TextLine& line : lines) {
        const std::string_view t = line.text;
        std::size_t i = 0;
        while (i < t.size()) {
            const char c = t[i];
            if (c == ' ' || c == '\t' || c == ',') {
                ++i;
            } else if (c >= '0' && c <= '9') {
                while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
                while (i < t.size() && t[i] == '.') ++i;
            } else if (Lower(c) >= 'a' && Lower(c) <= 'h') {
                if (i + 1 >= t.size() || t[i + 1] < '1' || t[i + 1] > '8') {
                    return ReadResult::Fault(line.number, "\"" + std::string(t.substr(i, 2)) +
                                                              "\" is not a square (a1 to h8)");
                }
                out.push_back({false, SquareOf(Lower(c) - 'a' + 1, t[i + 1] - '0'), line.number});
                i += 2;
            } else if (StartsWithWord(t, i, "pass")) {
                out.push_back({true, 0, line.number});
                i += 4;
            } else if (StartsWithWord(t, i, "ps") || StartsWithWord(t, i, "--")) {
                out.push_back({true, 0, line.number});
                i += 2;
            } else {
                return ReadResult::Fault(line.number, Shown(c) + " is not part of a move");
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool StartsTranscript(char c) {
    const char l = Lower(c);
    return (c >= '0' && c <= '9') || (l >= 'a' && l <= 'h') || l == 'p';
}

std::string SquareName(int square) {
    return {static_cast<char>('a' + square / 10 - 1), static_cast<char>('0' + square % 10)};
}

ReadResult ReadTranscript(const std::vector<TextLine>& lines, const SavedGame& current) {
    std::vector<Token> tokens;
    if (std::optional<ReadResult> fault = Tokenize(lines, tokens)) return std::move(*fault);

    ColourPlay play(StandardStart());
    ImportedLine line;
    line.firstMove = 0;
    line.recordFrom = 1;
    line.positions.push_back(play.board());
    Colour side = Black;
    int moves = 0;
    for (const Token& t : tokens) {
        if (t.pass) {
            if (play.hasMove(side)) {
                return ReadResult::Fault(t.line, "the pass before move " +
                                                     std::to_string(moves + 1) + ": " +
                                                     NameOf(side) + " has a legal move");
            }
            side = Opponent(side);
            line.computerPassedLast = true;
            continue;
        }
        const std::string move =
            "move " + std::to_string(moves + 1) + " (" + SquareName(t.square) + ")";
        if (!play.hasMove(side)) {
            if (!play.hasMove(Opponent(side))) {
                return ReadResult::Fault(t.line, move + " comes after the end of the game");
            }
            // A pass left out.
            side = Opponent(side);
        }
        if (play.flips(side, t.square) == 0) {
            return ReadResult::Fault(t.line, move + " is not a legal move for " + NameOf(side));
        }
        line.toMove.push_back(side);
        play.play(side, t.square);
        line.positions.push_back(play.board());
        line.computerPassedLast = false;
        side = Opponent(side);
        ++moves;
    }
    if (moves == 0) return ReadResult::Fault(lines.front().number, "the transcript holds no move");
    line.toMove.push_back(side);

    ReadResult r;
    r.game = ImportGame(line, current);
    return r;
}

std::optional<std::string> TranscriptOf(const GameState& g) {
    const int length = g.RecordLength;
    if (length < 1 || length >= RecordSize || g.MoveNumber < 1 || g.MoveNumber > length) {
        return std::nullopt;
    }
    for (int n = 1; n <= length; ++n) {
        if (!InLine(g, n)) return std::nullopt;
    }
    const RecordEntry& shown = g.GameRecord[g.MoveNumber];
    if (ColoursOf(g.Board, g.ComputerImage, g.HumanImage) !=
        ColoursOf(shown.Board, shown.ComputerImage, shown.HumanImage)) {
        return std::nullopt;
    }

    ColourPlay play(StandardStart());
    Colour side = Black;
    std::string out;
    for (int n = 1; n <= length; ++n) {
        const RecordEntry& e = g.GameRecord[n];
        const ColourBoard target = ColoursOf(e.Board, e.ComputerImage, e.HumanImage);
        int placed = 0;
        int added = 0;
        for (int s = 11; s <= 88; ++s) {
            if (IsPlayingSquare(s) && play.board()[s] == NoDisc && target[s] != NoDisc) {
                placed = s;
                ++added;
            }
        }
        if (added != 1) return std::nullopt;
        const auto mover = static_cast<Colour>(target[placed]);
        // The other side may only have moved when this one had to pass.
        if (mover != side && play.hasMove(side)) return std::nullopt;
        if (play.flips(mover, placed) == 0) return std::nullopt;
        play.play(mover, placed);
        if (play.board() != target) return std::nullopt;
        out += SquareName(placed);
        side = Opponent(mover);
    }
    return out;
}

} // namespace wexel
