#include "game/PositionText.h"

#include "game/ImportedGame.h"
#include "game/Transcript.h"

namespace wexel {

namespace {

// The colour a square character stands for, or -1 for none.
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

} // namespace

bool StartsPosition(char c) {
    return SquareColour(c) >= 0;
}

ReadResult ReadPosition(const std::vector<TextLine>& lines, const SavedGame& current) {
    const TextLine& line = lines.front();
    const std::string_view t = line.text;
    ColourBoard board = StandardStart();
    int discs = 0;
    std::size_t i = 0;
    for (; i < 64 && i < t.size() && !IsBlank(t[i]); ++i) {
        const int colour = SquareColour(t[i]);
        if (colour < 0) {
            return ReadResult::Fault(
                line.number, "square " + SquareName(SquareInRowOrder(int(i))) + ": " + Shown(t[i]) +
                                 " is not a square (X or * black, O white, - or . empty)");
        }
        board[SquareInRowOrder(int(i))] = colour;
        discs += colour != NoDisc ? 1 : 0;
    }
    std::size_t run = i;
    while (run < t.size() && StartsPosition(t[run])) ++run;
    if (run != 64) {
        return ReadResult::Fault(line.number,
                                 "the board has " + std::to_string(run) + " squares instead of 64");
    }
    if (i < t.size() && !IsBlank(t[i])) {
        return ReadResult::Fault(line.number,
                                 "unexpected " + Shown(t[i]) + " right after the 64 squares");
    }
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i == t.size())
        return ReadResult::Fault(line.number, "the side to move (X or O) is missing");
    const int side = SquareColour(t[i]);
    if (side != Black && side != White) {
        return ReadResult::Fault(line.number,
                                 Shown(t[i]) + " is not a side to move (X or * black, O white)");
    }
    ++i;
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i < t.size() && t[i] == ';') ++i;
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i < t.size()) {
        return ReadResult::Fault(line.number,
                                 "unexpected " + Shown(t[i]) + " after the side to move");
    }
    if (lines.size() > 1) {
        return ReadResult::Fault(lines[1].number, "unexpected text after the position");
    }

    ImportedLine imported;
    imported.firstMove = discs > 4 ? discs - 4 : 0;
    imported.recordFrom = 0;
    imported.positions.push_back(board);
    imported.toMove.push_back(static_cast<Colour>(side));
    ReadResult r;
    r.game = ImportGame(imported, current);
    return r;
}

std::string PositionOf(const GameState& g) {
    const ColourBoard board = ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
    std::string out;
    for (int i = 0; i < 64; ++i) {
        const std::int32_t c = board[SquareInRowOrder(i)];
        out += c == Black ? 'X' : c == White ? 'O' : '-';
    }
    const int n = g.MoveNumber;
    const int mark = n >= 0 && n < RecordSize ? g.HumanToMove[n] : g.HumanToMoveOutside;
    const auto human = static_cast<Colour>(g.HumanImage);
    ColourPlay play(board);
    // A recorded position in which the computer is to move shows no PASS:
    // the human has a move there but waits for the computer's.
    const bool computerToMove = n > 0 && mark == 0 && play.hasMove(human);
    out += ' ';
    out += (computerToMove ? Opponent(human) : human) == Black ? 'X' : 'O';
    return out;
}

} // namespace wexel
