// The analysis behind "Move values" and "Game chart": the exact values it
// shows against a plain minimax over the rules, the squares and the side
// they are told from, what is within reach, and that every command stops the
// solving and takes the values off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Record.h"
#include "support/PlainRules.h"
#include "support/RecordingFileWindow.h"
#include "support/RecordingViewPanel.h"
#include "support/ScratchFolder.h"
#include "ui/Analysis.h"
#include "ui/GameController.h"

namespace wexel::test {
namespace {

// A window whose background jobs can be held back and run when the test
// says, as the window's worker would run them: the values of a job that was
// stopped are dropped.
class BackgroundWindow : public RecordingFileWindow {
public:
    void startBackground(Job& job, std::function<void(bool)> ended) override {
        ++started;
        if (!hold) {
            Window::startBackground(job, std::move(ended));
            return;
        }
        held = &job;
        heldEnded = std::move(ended);
        stopFlag = false;
    }
    void stopBackground() override {
        ++stops;
        stopFlag = true;
    }
    void runHeld() {
        struct Outlet final : JobOutlet {
            std::vector<JobValue> values;
            const std::atomic<bool>* flag = nullptr;
            void handBack(JobValue v) override { values.push_back(v); }
            const std::atomic<bool>& stop() const override { return *flag; }
        } out;
        out.flag = &stopFlag;
        Job* job = std::exchange(held, nullptr);
        std::function<void(bool)> ended = std::move(heldEnded);
        ASSERT_NE(job, nullptr);
        job->run(out);
        const bool ran = !stopFlag;
        if (ran) {
            for (const JobValue v : out.values) job->receive(v);
        }
        ended(ran);
    }

    bool hold = false;
    Job* held = nullptr;
    std::function<void(bool)> heldEnded;
    std::atomic<bool> stopFlag{false};
    int started = 0;
    int stops = 0;
};

// A seeded random game after 50 of its 60 moves: 10 empty squares, white
// (here the human) to move, black having just passed.
constexpr const char* TenEmpty = "..OOOOOO.X.XXXOX.XXXOOX.OXOXOOXXOOXOXXX.OOXXOXX.OOXXXXX.OOOOOOO. O";
// The same game after 40 and 39 moves.
constexpr const char* TwentyEmpty = "..OXXXX....OXXXX.O.XOOX.OO.XXOXXXOOXXXX..XXXXXX.XXXOO....OOOX... X";
constexpr const char* TwentyOneEmpty =
    "...XXXX....XXXXX.O.XXOX.OO.XXOXXXOOXXXX..XXXXXX.XXXOO....OOOX... O";

class Analysed : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<GameController>(w, SettingsFile(folder.path() / "Rizuze.ini"), &w);
        controller->trigger(Control::Fun11);
        controller->attachView(panel);
    }
    GameState& g() { return controller->state(); }
    void paste(const char* text) {
        w.clipboard = text;
        controller->trigger(Control::Pastegame1);
    }
    void clickSquare(int square) {
        controller->mouseclick(CellLeft(square / 10) + 24, CellTop(square % 10) + 24);
    }
    int firstLegal(int own) {
        const std::vector<int> moves = PlainMoves(g().Board, own);
        return moves.empty() ? 0 : moves.front();
    }
    // The values the panel shows, against the plain minimax of the position
    // on the board with `own` to move.
    void expectPlainValues(int own) {
        const PlainBoard b = BoardOf(g().Board);
        const std::vector<int> moves = PlainMoves(b.data(), own);
        ASSERT_FALSE(moves.empty());
        const MoveValues& shown = panel.values;
        EXPECT_TRUE(shown.complete);
        ASSERT_EQ(shown.squares.size(), moves.size());
        int best = -65;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int forOwn = PlainMoveValue(b, moves[i], own);
            best = std::max(best, forOwn);
            EXPECT_EQ(shown.squares[i].square, moves[i]);
            EXPECT_EQ(shown.squares[i].value, own == HumanCode ? forOwn : -forOwn) << moves[i];
        }
        for (std::size_t i = 0; i < moves.size(); ++i) {
            EXPECT_EQ(shown.squares[i].best, PlainMoveValue(b, moves[i], own) == best) << moves[i];
        }
    }

    ScratchFolder folder;
    BackgroundWindow w;
    std::unique_ptr<GameController> controller;
    RecordingViewPanel panel;
};

TEST_F(Analysed, MoveValuesAreTheExactValuesOfTheLegalSquaresFromTheHumansSide) {
    paste(TenEmpty);
    controller->trigger(Control::MoveValues1);
    EXPECT_TRUE(controller->view().options().MoveValues);
    expectPlainValues(HumanCode);

    // The position after the human's move, the computer to move there: its
    // squares, their values still from the human's side, its best the
    // lowest.
    clickSquare(firstLegal(HumanCode));
    const int afterHuman = g().MoveNumber - 1;
    ASSERT_TRUE(InLine(g(), afterHuman));
    controller->showEntry(afterHuman);
    ASSERT_EQ(g().MoveNumber, afterHuman);
    ASSERT_EQ(HumanToMoveAt(g(), afterHuman), 0);
    expectPlainValues(ComputerCode);
}

// TwentyOneEmpty with its first `more` discs (in the text's order) taken off.
std::string Emptied(int more) {
    std::string text = TwentyOneEmpty;
    for (std::size_t i = 0; i < 64 && more > 0; ++i) {
        if (text[i] != '.') {
            text[i] = '.';
            --more;
        }
    }
    return text;
}

TEST_F(Analysed, ExactWithinTwentyEmptySquaresWinDrawLossToTwentyFourNothingBeyond) {
    w.hold = true;
    controller->trigger(Control::MoveValues1);
    paste(TwentyEmpty);
    EXPECT_EQ(w.started, 1);
    EXPECT_FALSE(MoveValuesBySign(g()));
    std::vector<solver::SolvePosition> todo = MoveValuesToSolve(g(), controller->analysis().known());
    EXPECT_EQ(todo.size(), PlainMoves(g().Board, HumanCode).size());
    for (const solver::SolvePosition& p : todo) EXPECT_EQ(EmptiesOf(p), 19);
    for (int empties = 21; empties <= 25; ++empties) {
        SCOPED_TRACE(std::to_string(empties) + " empty squares");
        const int started = w.started;
        paste(Emptied(empties - 21).c_str());
        ASSERT_FALSE(PlainMoves(g().Board, HumanCode).empty());
        // The job the paste stopped ends; only then does the next start.
        w.runHeld();
        todo = MoveValuesToSolve(g(), controller->analysis().known());
        if (empties == 25) {
            EXPECT_EQ(w.started, started) << "out of reach";
            EXPECT_EQ(w.held, nullptr);
            EXPECT_TRUE(todo.empty());
            EXPECT_FALSE(MoveValuesBySign(g()));
            continue;
        }
        EXPECT_EQ(w.started, started + 1);
        EXPECT_TRUE(MoveValuesBySign(g()));
        EXPECT_EQ(todo.size(), PlainMoves(g().Board, HumanCode).size());
        for (const solver::SolvePosition& p : todo) EXPECT_EQ(EmptiesOf(p), empties - 1);
    }
}

// Beyond the reach of exact values, each legal square tells the sign of its
// exact value from the human's side, found here by a slower exact solve of
// every move; the best are those of the best sign.
TEST_F(Analysed, BeyondReachTheMoveValuesAreTheSignsOfTheExactValues) {
    controller->trigger(Control::MoveValues1);
    for (const int empties : {21, 22}) {
        SCOPED_TRACE(std::to_string(empties) + " empty squares");
        paste(Emptied(empties - 21).c_str());
        const std::optional<AnalysedPosition> shown = ShownPosition(g());
        ASSERT_TRUE(shown && shown->humanMoves);
        ASSERT_EQ(EmptiesOf(shown->discs), empties);
        solver::Solver exact(20);
        const solver::SolveResult r = exact.solve(shown->discs, {.allMoves = true});
        ASSERT_TRUE(r.complete);
        const MoveValues& values = panel.values;
        EXPECT_TRUE(values.complete);
        ASSERT_EQ(values.squares.size(), r.moves.size());
        std::map<int, int> exactOf; // by square 10x + y
        for (const solver::MoveValue& m : r.moves) {
            exactOf[SquareOf(m.square % 8 + 1, m.square / 8 + 1)] = m.value;
        }
        const int bestSign = (r.value > 0) - (r.value < 0);
        std::set<int> signs;
        for (const SquareValue& v : values.squares) {
            ASSERT_TRUE(exactOf.count(v.square)) << v.square;
            const int sign = (exactOf[v.square] > 0) - (exactOf[v.square] < 0);
            EXPECT_TRUE(v.winDrawLoss);
            EXPECT_EQ(v.value, sign) << v.square;
            EXPECT_EQ(v.best, sign == bestSign) << v.square;
            signs.insert(sign);
        }
        EXPECT_GT(signs.size(), 1u) << "the fixture should tell moves apart";
    }
}

TEST_F(Analysed, EveryChangeOfTheGameStopsTheSolvingAndTakesTheValuesOff) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> change;
    };
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"a move and the computer's reply", nothing, [&] { clickSquare(firstLegal(HumanCode)); }},
        {"Take back", nothing, [&] { controller->trigger(Control::tback); }},
        {"Forward", [&] { controller->showEntry(50); }, [&] { controller->trigger(Control::forw); }},
        {"the first position", nothing, [&] { controller->trigger(Control::dxButton1); }},
        {"a click on the move list", nothing, [&] { controller->showEntry(51); }},
        {"Setup Board", nothing, [&] { controller->trigger(Control::Setupboard); }},
        {"Paste game", nothing, [&] { paste(TwentyEmpty); }},
        {"New game", nothing, [&] { controller->trigger(Control::New_game); }},
    };
    int fresh = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A game of its own, whose values nothing has solved yet.
        controller.reset();
        panel = RecordingViewPanel();
        const std::filesystem::path own = folder.path() / std::to_string(++fresh);
        std::filesystem::create_directory(own);
        controller = std::make_unique<GameController>(w, SettingsFile(own / "Rizuze.ini"), &w);
        controller->trigger(Control::Fun11);
        controller->attachView(panel);
        w.hold = false;
        paste(TenEmpty);
        controller->trigger(Control::MoveValues1);
        clickSquare(firstLegal(HumanCode));
        c.before();
        ASSERT_TRUE(panel.values.complete);
        // A solve in hand, for the chart.
        w.hold = true;
        controller->trigger(Control::GameChart1);
        ASSERT_NE(w.held, nullptr);
        const int stops = w.stops;
        const std::size_t seen = panel.valuesSeen.size();
        const std::vector<SquareValue> before = panel.values.squares;

        c.change();
        EXPECT_EQ(w.stops, stops + 1) << "the solve in hand is stopped";
        ASSERT_GT(panel.valuesSeen.size(), seen);
        EXPECT_TRUE(panel.valuesSeen[seen].squares.empty()) << "the values leave the board first";
        EXPECT_NE(panel.values.squares, before);
        // The stopped job hands nothing back; the next one solves the game
        // as it is now.
        const std::size_t known = controller->analysis().known().size();
        const int started = w.started;
        w.runHeld();
        EXPECT_EQ(controller->analysis().known().size(), known);
        const SolvedPositions& solved = controller->analysis().known();
        EXPECT_EQ(w.started > started, !MoveValuesToSolve(g(), solved).empty() ||
                                           !ChartToSolve(g(), solved).empty());
        w.hold = false;
        if (w.held) w.runHeld();
        if (!g().SetupModeOn && g().MoveNumber >= 40) {
            EXPECT_TRUE(panel.values.complete);
        }
    }
}

TEST_F(Analysed, TheChartHasTheValueOfEveryPositionAndMarksTheMovesThatLostValue) {
    controller->trigger(Control::GameChart1);
    paste(TenEmpty);
    while (const int square = firstLegal(HumanCode)) clickSquare(square);
    const GameChart& chart = panel.chart;
    ASSERT_FALSE(chart.empty());
    EXPECT_EQ(chart.front().Entry, 50);
    EXPECT_EQ(chart.back().Entry, g().RecordLength);
    // The value for the human of entry n: the side to move there is the one
    // that made the next move; the last position ends the game.
    const auto humanValue = [&](int n) {
        const PlainBoard b = BoardOf(g().GameRecord[n].Board);
        if (n == g().RecordLength) return PlainFinal(b, HumanCode);
        const RecordEntry& next = g().GameRecord[n + 1];
        const int mover = next.Board[next.LastMove];
        const int v = PlainValue(b, mover);
        return mover == HumanCode ? v : -v;
    };
    int lossesMarked = 0;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const ChartPoint& p = chart[i];
        SCOPED_TRACE(ChartPointText(p));
        ASSERT_TRUE(p.Value.has_value());
        EXPECT_EQ(*p.Value, humanValue(p.Entry));
        EXPECT_EQ(p.BlackDiscs + p.WhiteDiscs, 64 - (60 - p.Entry));
        if (i == 0) {
            EXPECT_EQ(p.Lost, 0) << "no move led to the pasted position";
            continue;
        }
        const RecordEntry& e = g().GameRecord[p.Entry];
        EXPECT_EQ(p.Move, e.LastMove);
        EXPECT_EQ(p.Mover, e.Board[e.LastMove]);
        const int was = humanValue(p.Entry - 1);
        const int lost = p.Mover == HumanCode ? was - *p.Value : *p.Value - was;
        EXPECT_EQ(p.Lost, std::max(0, lost));
        if (p.Lost > 0) {
            ++lossesMarked;
            const PlainBoard before = BoardOf(g().GameRecord[p.Entry - 1].Board);
            const int best = PlainMoveValue(before, p.BestMove, p.Mover);
            EXPECT_EQ(p.Mover == HumanCode ? best : -best, was) << "the best move keeps the value";
        }
    }
    EXPECT_GT(lossesMarked, 0) << "the human's first legal squares and Fun1 lose discs here";

    // The chart follows the navigation.
    controller->showEntry(52);
    for (const ChartPoint& p : panel.chart) EXPECT_EQ(p.Shown, p.Entry == 52) << p.Entry;
}

TEST_F(Analysed, WithBothOptionsOffNothingIsSolvedOrShown) {
    paste(TenEmpty);
    clickSquare(firstLegal(HumanCode));
    controller->trigger(Control::tback);
    controller->trigger(Control::New_game);
    EXPECT_EQ(w.started, 0);
    EXPECT_TRUE(panel.valuesSeen.empty() ||
                std::all_of(panel.valuesSeen.begin(), panel.valuesSeen.end(),
                            [](const MoveValues& v) { return v.squares.empty(); }));
    EXPECT_TRUE(panel.chart.empty());
    EXPECT_EQ(controller->analysis().known().size(), 0u);
}

} // namespace
} // namespace wexel::test
