#include "game/ImportedGame.h"

#include <cstring>
#include <string>

#include "game/Rules.h"
#include "game/SquareWeights.h"

namespace wexel {

ColourBoard StandardStart() {
    ColourBoard b{};
    for (int s = 0; s < BoardSize; ++s) b[s] = IsPlayingSquare(s) ? NoDisc : Border;
    b[44] = b[55] = White;
    b[54] = b[45] = Black;
    return b;
}

ColourBoard ColoursOf(const std::int32_t* board, std::int32_t computerImage,
                      std::int32_t humanImage) {
    ColourBoard b{};
    for (int s = 0; s < BoardSize; ++s) {
        const std::int32_t code = board[s];
        b[s] = !IsPlayingSquare(s)    ? Border
               : code == ComputerCode ? computerImage
               : code == HumanCode    ? humanImage
                                      : NoDisc;
    }
    return b;
}

ColourPlay::ColourPlay(const ColourBoard& board)
    : board_(board), scratch_(std::make_unique<GameState>()) {
    ClearGameState(*scratch_);
}

ColourPlay::~ColourPlay() = default;

int ColourPlay::flips(Colour mover, int square) {
    if (!IsPlayingSquare(square) || board_[square] != NoDisc) return 0;
    // The collectors work on side codes 1 and 2; the colours are numbered
    // the same way, so a colour board is a board of codes for them.
    GameState& g = *scratch_;
    std::memcpy(g.Board, board_.data(), sizeof g.Board);
    g.CurrentSquare = square;
    if (mover == White) {
        CollectFlips<White>(g);
    } else {
        CollectFlips<Black>(g);
    }
    return g.FlipCount - 1;
}

bool ColourPlay::hasMove(Colour mover) {
    for (int s = 11; s <= 88; ++s) {
        if (flips(mover, s) > 0) return true;
    }
    return false;
}

void ColourPlay::play(Colour mover, int square) {
    const int n = flips(mover, square);
    for (int i = 1; i <= n; ++i) board_[scratch_->FlipList[i]] = mover;
    board_[square] = mover;
}

namespace {

const char* NameOf(Colour c) {
    return c == Black ? "black" : "white";
}

std::string Count(int n) {
    return std::to_string(n);
}

} // namespace

LineReplay::LineReplay(const ColourBoard& start, Colour toMove, int firstMove, int recordFrom)
    : play_(start), side_(toMove) {
    line_.firstMove = firstMove;
    line_.recordFrom = recordFrom;
    line_.positions.push_back(start);
}

bool LineReplay::over() {
    return !play_.hasMove(Black) && !play_.hasMove(White);
}

std::optional<ReadResult> LineReplay::apply(const PlayToken& t) {
    const auto fault = [&](std::string what) {
        return std::optional<ReadResult>(ReadResult::Fault(t.line, t.column, std::move(what)));
    };
    if (t.kind == PlayToken::Result) {
        if (resultSeen_) return fault("the result is given twice");
        const std::string written = Count(t.black) + "-" + Count(t.white);
        if (!over()) {
            return fault("the result " + written + " comes before the end of the game: " +
                         NameOf(play_.hasMove(side_) ? side_ : Opponent(side_)) +
                         " has a legal move");
        }
        int black = 0;
        int white = 0;
        for (const std::int32_t c : play_.board()) {
            black += c == Black ? 1 : 0;
            white += c == White ? 1 : 0;
        }
        // The winner may be given the empty squares, as tournaments count.
        const int empty = 64 - black - white;
        const bool counted = (t.black == black && t.white == white) ||
                             (black > white && t.black == black + empty && t.white == white) ||
                             (white > black && t.black == black && t.white == white + empty);
        if (!counted) {
            return fault("the result " + written + " is not the game's: black " + Count(black) +
                         ", white " + Count(white));
        }
        resultSeen_ = true;
        return std::nullopt;
    }
    const std::string number = Count(moves_ + 1);
    const std::string what =
        t.kind == PlayToken::Pass
            ? "the pass before move " + number
            : "move " + number + " (" +
                  std::string{char('a' + t.square / 10 - 1), char('0' + t.square % 10)} + ")";
    if (over()) {
        if (t.kind == PlayToken::Pass && moves_ > 0) {
            return fault("the pass after move " + Count(moves_) +
                         " comes after the end of the game");
        }
        return fault(what + " comes after the end of the game");
    }
    if (t.colour != NoDisc && t.colour != side_) {
        // The side to move passes without a word only when it must.
        if (play_.hasMove(side_)) {
            return fault(what + " is " + NameOf(t.colour) + "'s, but " + NameOf(side_) +
                         " is to move");
        }
        side_ = Opponent(side_);
        line_.computerPassedLast = true;
    }
    if (t.kind == PlayToken::Pass) {
        if (play_.hasMove(side_)) {
            return fault(what + ": " + NameOf(side_) + " has a legal move");
        }
        side_ = Opponent(side_);
        line_.computerPassedLast = true;
        return std::nullopt;
    }
    if (!play_.hasMove(side_)) {
        // A pass left out.
        side_ = Opponent(side_);
    }
    if (play_.flips(side_, t.square) == 0) {
        return fault(what + " is not a legal move for " + NameOf(side_));
    }
    line_.toMove.push_back(side_);
    play_.play(side_, t.square);
    line_.positions.push_back(play_.board());
    line_.computerPassedLast = false;
    side_ = Opponent(side_);
    ++moves_;
    return std::nullopt;
}

ImportedLine LineReplay::finish() {
    line_.toMove.push_back(side_);
    return std::move(line_);
}

namespace {

void PutCodes(const ColourBoard& colours, Colour human, std::int32_t* board, std::int32_t& computer,
              std::int32_t& humanDiscs) {
    computer = 0;
    humanDiscs = 0;
    for (int s = 0; s < BoardSize; ++s) {
        const std::int32_t c = colours[s];
        if (!IsPlayingSquare(s)) {
            board[s] = Border;
        } else if (c == NoDisc) {
            board[s] = Empty;
        } else if (c == human) {
            board[s] = HumanCode;
            ++humanDiscs;
        } else {
            board[s] = ComputerCode;
            ++computer;
        }
    }
}

// The weights a position at this move number is handed to the computer
// with, as when board setup hands one over: the opening grid, or the endgame
// grid from move 40 on. The search zeroes them itself where its schedule
// counts discs.
void PutWeights(GameState& g, int moveNumber) {
    g.MoveNumber = moveNumber;
    ResetSquareWeights(g);
    ApplyEndgameWeights(g);
}

// The square that a move turned from empty into a disc between two
// positions; 0 when none did (the first position of a line).
int PlacedBetween(const ColourBoard& before, const ColourBoard& after) {
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && before[s] == NoDisc && after[s] != NoDisc) return s;
    }
    return 0;
}

std::int32_t CodeOf(Colour side, Colour human) {
    return side == human ? HumanCode : ComputerCode;
}

} // namespace

SavedGame ImportGame(const ImportedLine& line, const SavedGame& current) {
    SavedGame out;
    GameState& g = out.game();
    const GameState& now = current.game();
    const int last = static_cast<int>(line.positions.size()) - 1;
    const Colour human = line.toMove[last];
    const Colour computer = Opponent(human);
    g.HumanImage = human;
    g.ComputerImage = computer;

    for (int i = 0; i <= last; ++i) {
        const int n = line.firstMove + i;
        if (n < 0 || n >= RecordSize) continue;
        // A side that moved next had a legal move; in the last position the
        // human may have none.
        g.HumanToMove[n] = line.toMove[i] == human ? 1 : 0;
        // The side that moved to make position i moves again after it: the
        // other side passed there.
        if (i > 0 && line.toMove[i] == line.toMove[i - 1]) {
            g.SidePassed[n] = static_cast<std::uint8_t>(CodeOf(Opponent(line.toMove[i]), human));
        }
        if (i < line.recordFrom) continue;
        RecordEntry& e = g.GameRecord[n];
        PutCodes(line.positions[i], human, e.Board, e.ComputerDiscs, e.HumanDiscs);
        PutWeights(g, n);
        std::memcpy(e.SquareWeights, g.SquareWeights, sizeof e.SquareWeights);
        e.ComputerImage = g.ComputerImage;
        e.HumanImage = g.HumanImage;
        e.LastMove = i > 0 ? PlacedBetween(line.positions[i - 1], line.positions[i]) : 0;
        g.RecordInLine[n] = 1;
    }

    const int n = line.firstMove + last;
    PutCodes(line.positions[last], human, g.Board, g.ComputerDiscs, g.HumanDiscs);
    PutWeights(g, n);
    g.RecordLength = n;

    UpdateHumanPassFlag(g);
    ColourPlay play(line.positions[last]);
    const bool finished = g.HumanPassFlag == 1 && !play.hasMove(computer);
    if (g.HumanPassFlag == 1) HumanToMoveAt(g, n) = 0;
    g.ComputerPassFlag = line.computerPassedLast ? 1 : 0;
    if (line.computerPassedLast && n >= 0 && n < RecordSize) g.SidePassed[n] = ComputerCode;
    // After the computer's pass the human's last move is no longer news.
    g.LastMove = last > 0 && !line.computerPassedLast
                     ? PlacedBetween(line.positions[last - 1], line.positions[last])
                     : 0;
    // No search has stored a reply for the human yet.
    g.HintBlocked = 1;
    g.SetupModeOn = 0;
    g.ShowMovesOn = now.ShowMovesOn;
    g.SetupPiece = now.SetupPiece;
    g.LevelNumber = now.LevelNumber;
    std::memcpy(g.LevelSchedule, now.LevelSchedule, sizeof g.LevelSchedule);

    // Before any move of a game in the colours of a new game the start
    // options stay open, exactly as after New game.
    out.window.StartOptions = n == 0 && human == Black ? 1 : 0;
    out.window.InvertChecked = current.window.InvertChecked;
    out.window.PassShown = g.HumanPassFlag == 1 && !finished ? 1 : 0;
    out.window.Result = static_cast<std::int32_t>(finished ? ResultOf(g.ComputerDiscs, g.HumanDiscs)
                                                           : ResultLabel::NewGameBlanks);
    return out;
}

} // namespace wexel
