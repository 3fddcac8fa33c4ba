#include "ui/Analysis.h"

#include <algorithm>
#include <bit>

#include "game/Record.h"
#include "game/Transcript.h"
#include "seam/Window.h"
#include "ui/ViewPanel.h"

namespace wexel {

namespace {

using solver::SolvePosition;

// Bit i of the solver's sets is square a1, b1, ..., h1, a2, ...: column
// i % 8 + 1, row i / 8 + 1.
int BitOf(int square) {
    return (square % 10 - 1) * 8 + (square / 10 - 1);
}
int SquareOfBit(int bit) {
    return SquareOf(bit % 8 + 1, bit / 8 + 1);
}

int GameSquare(int solverSquare) {
    if (solverSquare == solver::Pass) return 0;
    if (solverSquare == solver::NoMove) return -1;
    return SquareOfBit(solverSquare);
}

// The discs `mover` turns by playing on `bit`; 0 when the move is illegal.
std::uint64_t FlipsOf(const SolvePosition& p, int bit) {
    const std::uint64_t occupied = p.mover | p.other;
    if (occupied >> bit & 1) return 0;
    constexpr int Steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::uint64_t flips = 0;
    for (const auto& step : Steps) {
        std::uint64_t line = 0;
        int column = bit % 8 + step[0], row = bit / 8 + step[1];
        while (column >= 0 && column < 8 && row >= 0 && row < 8) {
            const std::uint64_t at = std::uint64_t{1} << (row * 8 + column);
            if (p.other & at) {
                line |= at;
            } else {
                if (p.mover & at) flips |= line;
                break;
            }
            column += step[0];
            row += step[1];
        }
    }
    return flips;
}

// The position after the side to move plays `bit`, the other side to move.
SolvePosition After(const SolvePosition& p, int bit, std::uint64_t flips) {
    return {p.other & ~flips, p.mover | flips | std::uint64_t{1} << bit};
}

std::vector<int> LegalBits(const SolvePosition& p) {
    std::vector<int> bits;
    for (int bit = 0; bit < 64; ++bit) {
        if (FlipsOf(p, bit) != 0) bits.push_back(bit);
    }
    return bits;
}

bool HumanMovesAt(const GameState& g, int n) {
    return n <= 0 || HumanToMoveAt(g, n) == 1;
}

// The entry before n in the line, when n is reached from it by one move.
bool MovedInto(const GameState& g, int n) {
    return InLine(g, n) && InLine(g, n - 1) && IsPlayingSquare(g.GameRecord[n].LastMove);
}

} // namespace

int EmptiesOf(const SolvePosition& p) {
    return 64 - std::popcount(p.mover | p.other);
}

bool WithinReach(const SolvePosition& p) {
    return EmptiesOf(p) <= AnalysisReach;
}

namespace {

// The position shown, when its move values can be told, exactly or by sign.
std::optional<AnalysedPosition> ShownWithValues(const GameState& g) {
    std::optional<AnalysedPosition> shown = ShownPosition(g);
    if (shown && EmptiesOf(shown->discs) > WinDrawLossReach) shown.reset();
    return shown;
}

} // namespace

bool MoveValuesBySign(const GameState& g) {
    const std::optional<AnalysedPosition> shown = ShownWithValues(g);
    return shown && !WithinReach(shown->discs);
}

SolvePosition DiscsOf(const std::int32_t* board, bool humanMoves) {
    SolvePosition p;
    const int own = humanMoves ? HumanCode : ComputerCode;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int square = SquareOf(column, row);
            const std::uint64_t bit = std::uint64_t{1} << BitOf(square);
            if (board[square] == own) {
                p.mover |= bit;
            } else if (board[square] == ComputerCode || board[square] == HumanCode) {
                p.other |= bit;
            }
        }
    }
    return p;
}

std::optional<AnalysedPosition> ShownPosition(const GameState& g) {
    if (g.SetupModeOn != 0) return std::nullopt;
    AnalysedPosition p;
    p.humanMoves = HumanMovesAt(g, g.MoveNumber);
    p.discs = DiscsOf(g.Board, p.humanMoves);
    if (LegalBits(p.discs).empty()) return std::nullopt;
    return p;
}

AnalysedPosition EntryPosition(const GameState& g, int n) {
    AnalysedPosition p;
    p.humanMoves = HumanMovesAt(g, n);
    if (MovedInto(g, n + 1)) {
        const RecordEntry& next = g.GameRecord[n + 1];
        p.humanMoves = next.Board[next.LastMove] == HumanCode;
    }
    p.discs = DiscsOf(g.GameRecord[n].Board, p.humanMoves);
    return p;
}

const Solved* SolvedPositions::find(const SolvePosition& p) const {
    const auto it = known_.find({p.mover, p.other});
    return it == known_.end() ? nullptr : &it->second;
}

const Solved* SolvedPositions::findExact(const SolvePosition& p) const {
    const Solved* s = find(p);
    return s && s->exact ? s : nullptr;
}

void SolvedPositions::add(const SolvePosition& p, Solved s) {
    const auto [it, added] = known_.try_emplace({p.mover, p.other}, s);
    if (!added && (s.exact || !it->second.exact)) it->second = s;
}

int HumanValue(const AnalysedPosition& p, const Solved& s) {
    return p.humanMoves ? s.value : -s.value;
}

MoveValues MoveValuesOf(const GameState& g, const SolvedPositions& known) {
    MoveValues values;
    const std::optional<AnalysedPosition> shown = ShownWithValues(g);
    if (!shown) return values;
    const bool bySign = !WithinReach(shown->discs);
    const std::vector<int> legal = LegalBits(shown->discs);
    for (const int bit : legal) {
        const SolvePosition after = After(shown->discs, bit, FlipsOf(shown->discs, bit));
        const Solved* s = bySign ? known.find(after) : known.findExact(after);
        if (!s) continue;
        // The value after the move is the other side's.
        int forMover = -s->value;
        if (bySign) forMover = (forMover > 0) - (forMover < 0);
        values.squares.push_back({SquareOfBit(bit), shown->humanMoves ? forMover : -forMover, false, bySign});
    }
    std::sort(values.squares.begin(), values.squares.end(),
              [](const SquareValue& a, const SquareValue& b) { return a.square < b.square; });
    values.complete = values.squares.size() == legal.size();
    if (values.complete) {
        const auto better = [&](const SquareValue& a, const SquareValue& b) {
            return shown->humanMoves ? a.value < b.value : a.value > b.value;
        };
        const int best = std::max_element(values.squares.begin(), values.squares.end(), better)->value;
        for (SquareValue& v : values.squares) v.best = v.value == best;
    }
    return values;
}

std::vector<SolvePosition> MoveValuesToSolve(const GameState& g, const SolvedPositions& known) {
    std::vector<SolvePosition> todo;
    const std::optional<AnalysedPosition> shown = ShownWithValues(g);
    if (!shown) return todo;
    const bool bySign = !WithinReach(shown->discs);
    for (const int bit : LegalBits(shown->discs)) {
        const SolvePosition after = After(shown->discs, bit, FlipsOf(shown->discs, bit));
        if (!(bySign ? known.find(after) : known.findExact(after))) todo.push_back(after);
    }
    return todo;
}

namespace {

int LastOfLine(const GameState& g) {
    return std::min(RecordSize - 1, std::max(g.RecordLength, g.MoveNumber));
}

} // namespace

GameChart ChartOf(const GameState& g, const SolvedPositions& known) {
    GameChart chart;
    const int last = LastOfLine(g);
    for (int n = 0; n <= last; ++n) {
        if (!InLine(g, n)) continue;
        const RecordEntry& e = g.GameRecord[n];
        ChartPoint point;
        point.Entry = n;
        if (IsPlayingSquare(e.LastMove)) {
            point.Move = e.LastMove;
            point.Mover = e.Board[e.LastMove];
        }
        const bool computerBlack = e.ComputerImage == DarkDisc;
        point.BlackDiscs = computerBlack ? e.ComputerDiscs : e.HumanDiscs;
        point.WhiteDiscs = computerBlack ? e.HumanDiscs : e.ComputerDiscs;
        const AnalysedPosition here = EntryPosition(g, n);
        if (const Solved* s = known.findExact(here.discs)) point.Value = HumanValue(here, *s);
        if (point.Value && point.Mover != 0 && MovedInto(g, n)) {
            const AnalysedPosition before = EntryPosition(g, n - 1);
            if (const Solved* s = known.findExact(before.discs)) {
                const int was = HumanValue(before, *s);
                const int lost = point.Mover == HumanCode ? was - *point.Value : *point.Value - was;
                if (lost > 0) {
                    point.Lost = lost;
                    point.BestMove = s->best;
                }
            }
        }
        point.Shown = n == g.MoveNumber;
        point.Reachable = CanShowEntry(g, n);
        chart.push_back(point);
    }
    return chart;
}

std::vector<SolvePosition> ChartToSolve(const GameState& g, const SolvedPositions& known) {
    std::vector<SolvePosition> todo;
    for (int n = LastOfLine(g); n >= 0; --n) {
        if (!InLine(g, n)) continue;
        const SolvePosition p = EntryPosition(g, n).discs;
        if (WithinReach(p) && !known.findExact(p) &&
            std::find_if(todo.begin(), todo.end(), [&](const SolvePosition& q) {
                return q.mover == p.mover && q.other == p.other;
            }) == todo.end()) {
            todo.push_back(p);
        }
    }
    return todo;
}

std::string ValueText(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string WinDrawLossMark(int value) {
    return value > 0 ? "+" : value < 0 ? "-" : "=";
}

std::string ChartPointText(const ChartPoint& p) {
    std::string text = std::to_string(p.Entry) + ". ";
    text += p.Move != 0 ? SquareName(p.Move) : p.Entry == 0 ? "start" : "set up";
    text += ": black " + std::to_string(p.BlackDiscs) + ", white " + std::to_string(p.WhiteDiscs);
    if (p.Value) text += "; value " + ValueText(*p.Value) + " for you";
    if (p.Lost > 0) {
        text += "; lost " + std::to_string(p.Lost);
        if (p.BestMove > 0) text += ", best " + SquareName(p.BestMove);
    }
    return text;
}

// One background job: the positions to solve, in order, each handed back
// with its value and best move as soon as it is solved. It reads only its
// own copies and the solver, which nothing else uses while it runs.
class Analysis::SolveJob final : public Job {
public:
    // The first `bySign` positions are solved for win, draw or loss only.
    SolveJob(Analysis& analysis, solver::Solver& solver, std::vector<SolvePosition> todo,
             std::size_t bySign)
        : analysis_(analysis), solver_(solver), todo_(std::move(todo)), bySign_(bySign) {}

    void run(JobOutlet& out) override {
        for (std::size_t i = 0; i < todo_.size(); ++i) {
            if (out.stop().load(std::memory_order_relaxed)) return;
            solver::SolveOptions options;
            options.stop = &out.stop();
            options.winDrawLoss = i < bySign_;
            const solver::SolveResult r = solver_.solve(todo_[i], options);
            if (!r.complete) return;
            out.handBack({int(2 * i), r.value});
            out.handBack({int(2 * i + 1), GameSquare(r.best)});
        }
    }

    void receive(JobValue v) override {
        const std::size_t i = std::size_t(v.Kind / 2);
        if (i >= todo_.size()) return;
        if (v.Kind % 2 == 0) {
            value_ = v.Value;
            return;
        }
        analysis_.solved(todo_[i], Solved{value_, v.Value, i >= bySign_});
    }

private:
    Analysis& analysis_;
    solver::Solver& solver_;
    const std::vector<SolvePosition> todo_;
    const std::size_t bySign_;
    int value_ = 0;
};

Analysis::Analysis(Window& window, const GameState& g, const ViewOptions& options)
    : window_(window), g_(g), options_(options) {}

// The window stops and waits for its background job before the game goes.
Analysis::~Analysis() = default;

void Analysis::attach(ViewPanel& panel) {
    panel_ = &panel;
    follow();
}

void Analysis::commandStarts() {
    inCommand_ = true;
    if (running_) window_.stopBackground();
    if (!shownValues_.squares.empty() && panel_) {
        shownValues_ = {};
        panel_->showMoveValues(shownValues_);
    }
}

void Analysis::follow() {
    inCommand_ = false;
    publish();
    start();
}

void Analysis::end() {
    ended_ = true;
    if (running_) window_.stopBackground();
}

void Analysis::publish() {
    if (!panel_) return;
    MoveValues values = options_.MoveValues ? MoveValuesOf(g_, known_) : MoveValues{};
    if (values != shownValues_) {
        shownValues_ = std::move(values);
        panel_->showMoveValues(shownValues_);
    }
    GameChart chart = options_.GameChart ? ChartOf(g_, known_) : GameChart{};
    if (chart != shownChart_) {
        shownChart_ = std::move(chart);
        panel_->showChart(shownChart_);
    }
}

void Analysis::start() {
    // A job that runs in place ends inside startBackground: the loop, not
    // its end, starts the next.
    if (starting_) return;
    starting_ = true;
    while (!running_ && !inCommand_ && !ended_ && panel_) {
        std::vector<SolvePosition> todo;
        if (options_.MoveValues) todo = MoveValuesToSolve(g_, known_);
        const std::size_t bySign = options_.MoveValues && MoveValuesBySign(g_) ? todo.size() : 0;
        if (options_.GameChart) {
            for (const SolvePosition& p : ChartToSolve(g_, known_)) todo.push_back(p);
        }
        if (todo.empty()) break;
        if (!solver_) solver_ = std::make_unique<solver::Solver>();
        job_ = std::make_unique<SolveJob>(*this, *solver_, std::move(todo), bySign);
        running_ = true;
        window_.startBackground(*job_, [this](bool) { ended(); });
    }
    starting_ = false;
}

void Analysis::solved(const SolvePosition& p, Solved s) {
    known_.add(p, s);
    if (!inCommand_) publish();
}

void Analysis::ended() {
    running_ = false;
    if (!inCommand_ && !starting_) start();
}

} // namespace wexel
