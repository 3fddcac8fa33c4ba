// Games that come from outside, as a transcript or a position: boards in
// colours rather than sides, moves tried on them by the game's own rules,
// and the game that opening such a line of positions gives.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameState.h"
#include "game/SavedGame.h"

namespace wexel {

// The colour of a disc, numbered like the image cells that draw it.
enum Colour : std::int32_t { NoDisc = 0, White = 1, Black = 2 };
inline constexpr Colour Opponent(Colour c) {
    return c == White ? Black : White;
}

// A board of colours: the playing squares hold NoDisc, White or Black, the
// ring holds Border.
using ColourBoard = std::array<std::int32_t, BoardSize>;

// The standard start: white on d4 and e5, black on e4 and d5.
ColourBoard StandardStart();

// The board of a recorded or current position in colours, from its codes
// and the colours the sides played in it.
ColourBoard ColoursOf(const std::int32_t* board, std::int32_t computerImage,
                      std::int32_t humanImage);

// A colour board on which moves are tried with the game's own collectors.
class ColourPlay {
public:
    explicit ColourPlay(const ColourBoard& board);
    ~ColourPlay();

    const ColourBoard& board() const { return board_; }
    // How many discs a move of `mover` on `square` flips; 0 when it is not
    // a legal move (also on an occupied or ring square).
    int flips(Colour mover, int square);
    bool hasMove(Colour mover);
    // Plays a legal move.
    void play(Colour mover, int square);

private:
    ColourBoard board_;
    std::unique_ptr<GameState> scratch_;
};

// A line of positions from outside, opened as a game in which the human
// plays the side to move in the last position and the computer the other.
struct ImportedLine {
    // positions[i] is the position after firstMove + i moves; each one from
    // index `recordFrom` on becomes a record entry, the last is the current
    // position.
    int firstMove = 0;
    int recordFrom = 0;
    std::vector<ColourBoard> positions;
    // The side that was to move in each position: the one that made the
    // next move, and in the last position the human's.
    std::vector<Colour> toMove;
    // The other side passed right before the current position.
    bool computerPassedLast = false;
};

// A move, a pass or a result as a text gives it, with where it stands.
struct PlayToken {
    enum Kind { Move, Pass, Result } kind = Move;
    int square = 0;
    // The colour the text says makes the move or pass; NoDisc when the text
    // leaves it to the order of play.
    Colour colour = NoDisc;
    int line = 0;
    int column = 0;
    // A result: the two disc counts written, black's first.
    int black = 0;
    int white = 0;
};

// Plays the moves and passes of a text from a start position by the game's
// rules and gathers the line of positions they give. A pass is allowed only
// to a side without a move while the other has one; a move of a side that
// has none while the other has one stands for a pass left out.
class LineReplay {
public:
    LineReplay(const ColourBoard& start, Colour toMove, int firstMove, int recordFrom);

    // Plays one token; a fault when the rules do not allow it.
    std::optional<ReadResult> apply(const PlayToken& token);
    // Neither side has a move.
    bool over();
    int moves() const { return moves_; }
    const ColourBoard& board() const { return play_.board(); }
    Colour toMove() const { return side_; }
    // The line of the positions played; the replay is spent.
    ImportedLine finish();

private:
    ColourPlay play_;
    ImportedLine line_;
    Colour side_;
    int moves_ = 0;
    bool resultSeen_ = false;
};

// The game a line opens to. The level, Show moves, the setup piece and the
// Invert discs check mark stay those of `current`, the game on screen.
SavedGame ImportGame(const ImportedLine& line, const SavedGame& current);

} // namespace wexel
