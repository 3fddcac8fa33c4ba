#include "game/Transcript.h"

#include <cctype>
#include <string>

#include "game/ImportedGame.h"
#include "game/Record.h"

namespace wexel {

namespace {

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

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A line that tells the result rather than moves: two numbers, the disc
// counts, among words and the marks - : = , . ( ) / (at least one of them,
// so that two move numbers are not taken for a result), and no pass. Black's
// count comes first unless white is named before the numbers.
std::optional<PlayToken> ResultLine(const TextLine& line) {
    const std::string_view t = line.text;
    PlayToken result;
    result.kind = PlayToken::Result;
    result.line = line.number;
    int numbers[2] = {};
    int count = 0;
    bool marked = false;
    bool whiteFirst = false;
    bool colourNamed = false;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (IsDigit(c)) {
            std::size_t end = i;
            while (end < t.size() && IsDigit(t[end])) ++end;
            if (count == 2 || end - i > 2) return std::nullopt;
            if (count == 0) result.column = line.columnAt(i);
            numbers[count++] = std::stoi(std::string(t.substr(i, end - i)));
            i = end;
        } else if (IsLetter(c)) {
            std::size_t end = i;
            while (end < t.size() && IsLetter(t[end])) ++end;
            std::string word;
            for (std::size_t k = i; k < end; ++k) word += Lower(t[k]);
            if (word == "pass" || word == "pa" || word == "ps") return std::nullopt;
            // A letter right before a digit may be a square.
            if (end < t.size() && IsDigit(t[end])) return std::nullopt;
            if (!colourNamed && count == 0 && (word == "black" || word == "white")) {
                colourNamed = true;
                whiteFirst = word == "white";
            }
            marked = true;
            i = end;
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '-' && i + 1 < t.size() && t[i + 1] == '-') {
            // "--" is a pass.
            return std::nullopt;
        } else if (std::string_view("-:=,.()/").find(c) != std::string_view::npos) {
            marked = marked || c != '.';
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (count != 2 || !marked) return std::nullopt;
    result.black = numbers[whiteFirst ? 1 : 0];
    result.white = numbers[whiteFirst ? 0 : 1];
    return result;
}

// Splits a line into moves and passes; move numbers, blanks and commas only
// separate them.
std::optional<ReadResult> Tokenize(const TextLine& line, std::vector<PlayToken>& out) {
    const std::string_view t = line.text;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        PlayToken token;
        token.line = line.number;
        token.column = line.columnAt(i);
        if (c == ' ' || c == '\t' || c == ',') {
            ++i;
            continue;
        }
        if (IsDigit(c)) {
            while (i < t.size() && IsDigit(t[i])) ++i;
            while (i < t.size() && t[i] == '.') ++i;
            continue;
        }
        if (StartsWithWord(t, i, "pass")) {
            token.kind = PlayToken::Pass;
            i += 4;
        } else if (StartsWithWord(t, i, "pa") || StartsWithWord(t, i, "ps") ||
                   StartsWithWord(t, i, "--")) {
            token.kind = PlayToken::Pass;
            i += 2;
        } else if (Lower(c) >= 'a' && Lower(c) <= 'h') {
            if (i + 1 >= t.size() || t[i + 1] < '1' || t[i + 1] > '8') {
                const bool shown = i + 1 < t.size() && t[i + 1] != ' ' && t[i + 1] != '\t';
                return ReadResult::Fault(line.number, token.column,
                                         "\"" + std::string(t.substr(i, shown ? 2 : 1)) +
                                             "\" is not a square (a1 to h8)");
            }
            token.square = SquareOf(Lower(c) - 'a' + 1, t[i + 1] - '0');
            i += 2;
        } else {
            return ReadResult::Fault(line.number, token.column,
                                     Shown(c) + " is not part of a move");
        }
        out.push_back(token);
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
    LineReplay replay(StandardStart(), Black, 0, 1);
    for (const TextLine& line : lines) {
        std::vector<PlayToken> tokens;
        if (std::optional<PlayToken> result = ResultLine(line)) {
            tokens.push_back(*result);
        } else if (std::optional<ReadResult> fault = Tokenize(line, tokens)) {
            if (replay.moves() > 0 && replay.over()) {
                return ReadResult::Fault(line.number, line.column,
                                         "after the end of the game only a result may follow, "
                                         "such as \"black 38 white 26\"");
            }
            return std::move(*fault);
        }
        for (const PlayToken& t : tokens) {
            if (std::optional<ReadResult> fault = replay.apply(t)) return std::move(*fault);
        }
    }
    if (replay.moves() == 0) {
        return ReadResult::Fault(lines.front().number, lines.front().column,
                                 "the transcript holds no move");
    }
    ReadResult r;
    r.game = ImportGame(replay.finish(), current);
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
