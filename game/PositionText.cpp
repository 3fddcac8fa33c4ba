#include "game/PositionText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <variant>

#include "game/ImportedGame.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

// The side to move written as a letter or a word: X, *, B or Black for
// black, O, W or White for white, in either case; -1 for none.
int SideColour(std::string_view word) {
    std::string w;
    for (const char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (w == "x" || w == "*" || w == "b" || w == "black") return Black;
    if (w == "o" || w == "w" || w == "white") return White;
    return -1;
}

bool IsWordChar(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '*';
}

struct ParsedPosition {
    ColourBoard board;
    int discs = 0;
    Colour side = Black;
};

// The scores of an endgame suite that may follow the side to move:
// "A2:+38; C7:+36;". Empty when they read well, else the fault.
std::optional<ReadResult> Scores(const TextLine& line, std::size_t i) {
    const std::string_view t = line.text;
    const auto fault = [&](std::size_t at) {
        return ReadResult::Fault(line.number, line.columnAt(at),
                                 "unexpected " + Shown(t[at]) + " after the side to move");
    };
    for (;;) {
        while (i < t.size() && IsBlank(t[i])) ++i;
        if (i == t.size()) return std::nullopt;
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
        if (l >= 'a' && l <= 'h' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '8') {
            i += 2;
        } else if (t.substr(i, 2) == "PA" || t.substr(i, 2) == "pa") {
            i += 2;
        } else {
            return fault(i);
        }
        if (i == t.size() || t[i] != ':') return fault(i == t.size() ? i - 1 : i);
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) ++i;
        if (i == digits) return fault(i == t.size() ? i - 1 : i);
        while (i < t.size() && IsBlank(t[i])) ++i;
        if (i == t.size()) return std::nullopt;
        if (t[i] != ';') return fault(i);
        ++i;
    }
}

std::variant<ParsedPosition, ReadResult> ParseLine(const TextLine& line) {
    const std::string_view t = line.text;
    const auto fault = [&](std::size_t at, std::string what) {
        return ReadResult::Fault(line.number, line.columnAt(at), std::move(what));
    };
    ParsedPosition p;
    p.board = StandardStart();
    std::size_t i = 0;
    for (; i < 64 && i < t.size() && !IsBlank(t[i]); ++i) {
        const int colour = SquareColour(t[i]);
        if (colour < 0) {
            return fault(i, "square " + SquareName(SquareInRowOrder(int(i))) + ": " + Shown(t[i]) +
                                " is not a square (X or * black, O white, - or . empty)");
        }
        p.board[SquareInRowOrder(int(i))] = colour;
        p.discs += colour != NoDisc ? 1 : 0;
    }
    std::size_t run = i;
    while (run < t.size() && StartsPosition(t[run])) ++run;
    if (run != 64) {
        return fault(0, "the board has " + std::to_string(run) + " squares instead of 64");
    }
    if (i < t.size() && !IsBlank(t[i])) {
        return fault(i, "unexpected " + Shown(t[i]) + " right after the 64 squares");
    }
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i == t.size()) return fault(i - 1, "the side to move (X or O) is missing");
    std::size_t end = i;
    while (end < t.size() && IsWordChar(t[end])) ++end;
    const int side = SideColour(t.substr(i, std::max(end, i + 1) - i));
    if (side != Black && side != White) {
        return fault(i,
                     (end > i + 1 ? "\"" + std::string(t.substr(i, end - i)) + "\"" : Shown(t[i])) +
                         " is not a side to move (X, *, B or Black for black; O, W or White "
                         "for white)");
    }
    p.side = static_cast<Colour>(side);
    i = std::max(end, i + 1);
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i < t.size() && t[i] == ';') {
        ++i;
        if (std::optional<ReadResult> bad = Scores(line, i)) return std::move(*bad);
        return p;
    }
    if (i < t.size()) return fault(i, "unexpected " + Shown(t[i]) + " after the side to move");
    return p;
}

} // namespace

int SquareColour(char c) {
    switch (c) {
    case 'X':
    case 'x':
    case '*':
        return Black;
    case 'O':
    case 'o':
        return White;
    case '-':
    case '.':
        return NoDisc;
    default:
        return -1;
    }
}

bool StartsPosition(char c) {
    return SquareColour(c) >= 0;
}

ReadResult ReadPosition(const std::vector<TextLine>& lines, const SavedGame& current) {
    std::variant<ParsedPosition, ReadResult> first = ParseLine(lines.front());
    if (ReadResult* bad = std::get_if<ReadResult>(&first)) return std::move(*bad);
    // A suite of positions, one a line: each is checked, the first opened.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::variant<ParsedPosition, ReadResult> next = ParseLine(lines[k]);
        if (ReadResult* bad = std::get_if<ReadResult>(&next)) {
            bad->error += " (in a suite of positions every line holds one)";
            return std::move(*bad);
        }
    }
    const ParsedPosition& p = std::get<ParsedPosition>(first);
    ImportedLine imported;
    imported.firstMove = p.discs > 4 ? p.discs - 4 : 0;
    imported.recordFrom = 0;
    imported.positions.push_back(p.board);
    imported.toMove.push_back(p.side);
    ReadResult r;
    r.game = ImportGame(imported, current);
    if (lines.size() > 1) {
        r.notice = "The text holds " + std::to_string(lines.size()) +
                   " positions; the first one is opened.";
    }
    return r;
}

Colour SideToMove(const GameState& g) {
    const ColourBoard board = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
    const int n = g.MoveNumber;
    const int mark = n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
    const auto human = static_cast<Colour>(g.HumanImage);
    ColourPlay play(board);
    // A recorded position in which the computer is to move shows no PASS:
    // the human has a move there but waits for the computer's.
    const bool computerToMove = n > 0 && mark == 0 && play.hasMove(human);
    return computerToMove ? Opponent(human) : human;
}

std::string PositionOf(const GameState& g) {
    const ColourBoard board = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
    std::string out;
    for (int i = 0; i < 64; ++i) {
        const std::int32_t c = board[SquareInRowOrder(i)];
        out += c == Black ? 'X' : c == White ? 'O' : '-';
    }
    out += ' ';
    out += SideToMove(g) == Black ? 'X' : 'O';
    return out;
}

} // namespace wexel
