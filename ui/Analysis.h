// The analysis of the View menu's "Move values" and "Game chart": the exact
// value of positions near the end of the game, from the human's side, found
// by the endgame solver off the window's thread.
//
// Within reach are the positions with AnalysisReach empty squares or fewer;
// from there to WinDrawLossReach the move values tell only win, draw or loss
// (a search around 0, far cheaper than the exact value); farther from the
// end nothing is shown. A value is the final disc
// difference under perfect play of both sides (human's discs less the
// computer's, empty squares to the winner), so +6 means the human wins by
// six. What the solver has found is kept by position for the whole run: it is
// a fact of the position, whatever the game does next.
//
// The solving runs as background jobs of the window (Window::startBackground)
// on copies of the positions. Every command of the game stops the job in hand
// through the solver's stop flag and takes the move values off the board
// before it runs; once it has run, the analysis looks at the game again,
// shows what is known of the position now shown and starts solving the rest.
// Only the window's thread reads or writes the game.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver/Solver.h"
#include "game/GameState.h"
#include "ui/ViewOptions.h"

namespace wexel {

class ViewPanel;
class Window;

// The farthest from the end that the analysis solves: 20 empty squares.
inline constexpr int AnalysisReach = 20;
// The farthest that move values tell win, draw or loss: 24 empty squares.
inline constexpr int WinDrawLossReach = 24;

// A position as the solver takes it, and who is to move in it.
struct AnalysedPosition {
    solver::SolvePosition discs;
    bool humanMoves = true;
};

int EmptiesOf(const solver::SolvePosition& p);
bool WithinReach(const solver::SolvePosition& p);

// The discs of `board` (square codes) for the side to move.
solver::SolvePosition DiscsOf(const std::int32_t* board, bool humanMoves);

// The position on the board and its side to move, when move values can be
// shown there: not in board setup, and the side to move has a legal move.
// The side to move is the human's at the start and wherever the record says
// the human moves; elsewhere the computer's.
std::optional<AnalysedPosition> ShownPosition(const GameState& g);

// Record entry n and the side that moves from it: the one whose disc the next
// entry of the line added, else the one the record names.
AnalysedPosition EntryPosition(const GameState& g, int n);

// A solved position: its value for the side to move and the best move
// (a square number 10x + y; 0 for a pass, -1 when the game is over).
struct Solved {
    int value = 0;
    int best = -1;
    // False when only the sign of the value is known: value is then +1
    // (win), 0 (draw) or -1 (loss).
    bool exact = true;
};

class SolvedPositions {
public:
    const Solved* find(const solver::SolvePosition& p) const;
    // Only what is exactly known.
    const Solved* findExact(const solver::SolvePosition& p) const;
    // A sign never replaces an exact value.
    void add(const solver::SolvePosition& p, Solved s);
    std::size_t size() const { return known_.size(); }

private:
    std::map<std::pair<std::uint64_t, std::uint64_t>, Solved> known_;
};

// The value from the human's side of a position the solver found `s` for.
int HumanValue(const AnalysedPosition& p, const Solved& s);

struct SquareValue {
    int square = 0; // 10x + y
    int value = 0;  // from the human's side
    // One of the best moves of the side to move; told only once every
    // legal move's value is known.
    bool best = false;
    // Only the sign is told: value is +1 (win), 0 (draw) or -1 (loss).
    bool winDrawLoss = false;

    bool operator==(const SquareValue&) const = default;
};

// The legal squares of the position shown whose value is known, in square
// order; empty when the position is out of reach or has none.
struct MoveValues {
    std::vector<SquareValue> squares;
    // Every legal square has its value.
    bool complete = false;

    bool operator==(const MoveValues&) const = default;
};

MoveValues MoveValuesOf(const GameState& g, const SolvedPositions& known);
// The position shown is beyond AnalysisReach but within WinDrawLossReach:
// its move values are win, draw or loss.
bool MoveValuesBySign(const GameState& g);
// The positions (after each legal move, the other side to move) whose
// values MoveValuesOf still lacks (signs only where MoveValuesBySign).
std::vector<solver::SolvePosition> MoveValuesToSolve(const GameState& g,
                                                     const SolvedPositions& known);

// One point of the game chart: the position after a move of the line of
// play (or its first position, or one set up).
struct ChartPoint {
    int Entry = 0;
    // The move that led here (10x + y); 0 for the first or a set-up position.
    int Move = 0;
    // The side that made it (ComputerCode or HumanCode), 0 for none.
    int Mover = 0;
    int BlackDiscs = 0;
    int WhiteDiscs = 0;
    // The exact value from the human's side, once solved.
    std::optional<int> Value;
    // What the move lost for its mover, in discs, where both values around
    // it are known (0: none lost), and the best move there instead.
    int Lost = 0;
    int BestMove = 0;
    // The position on the board.
    bool Shown = false;
    // A click can show it, as the move list would.
    bool Reachable = false;

    bool operator==(const ChartPoint&) const = default;
};

using GameChart = std::vector<ChartPoint>;

GameChart ChartOf(const GameState& g, const SolvedPositions& known);
// The chart's positions within reach still to solve, the last first.
std::vector<solver::SolvePosition> ChartToSolve(const GameState& g,
                                                const SolvedPositions& known);

// What a screen reader hears of a value: "+6", "0", "-4".
std::string ValueText(int value);
// The mark of a win, a draw or a loss on the board (by the sign of
// `value`): "+", "=", "-".
std::string WinDrawLossMark(int value);
// "23. d3: black 30, white 21; value +4 for you; lost 6, best c4", the
// chart's tooltip.
std::string ChartPointText(const ChartPoint& p);

// Runs the solving for the window: what the View options want, as far as
// the game allows, one background job at a time.
class Analysis {
public:
    Analysis(Window& window, const GameState& g, const ViewOptions& options);
    ~Analysis();
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    void attach(ViewPanel& panel);
    // A command is about to run: the job in hand stops, the move values
    // leave the board.
    void commandStarts();
    // It has run (or the options changed): the panels show what is known of
    // the game now, and what is missing is solved.
    void follow();
    // The program ends: nothing more is started.
    void end();

    const SolvedPositions& known() const { return known_; }
    bool solving() const { return running_; }

private:
    class SolveJob;
    void start();
    void publish();
    void solved(const solver::SolvePosition& p, Solved s);
    void ended();

    Window& window_;
    const GameState& g_;
    const ViewOptions& options_;
    ViewPanel* panel_ = nullptr;
    SolvedPositions known_;
    std::unique_ptr<solver::Solver> solver_;
    std::unique_ptr<SolveJob> job_;
    bool running_ = false;
    bool inCommand_ = false;
    bool starting_ = false;
    bool ended_ = false;
    MoveValues shownValues_;
    GameChart shownChart_;
};

} // namespace wexel
