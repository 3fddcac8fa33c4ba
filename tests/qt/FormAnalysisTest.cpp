// The window's "Move values" and "Game chart": the values on the board's
// squares and in what screen readers hear, gone at once whenever the game
// changes, a solve made slow on purpose that never holds up a click or a
// repaint, a close during a solve, and the chart that shows a clicked
// position.
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "tests/qt/FormFixture.h"
#include "tests/support/PlainRules.h"
#include "ui/qt/BoardView.h"
#include "ui/qt/GameChartWidget.h"

namespace wexel::test {

namespace {

// A seeded random game after 50 of its 60 moves: 10 empty squares, white
// (the human here) to move.
constexpr const char* TenEmpty = "..OOOOOO.X.XXXOX.XXXOOX.OXOXOOXXOOXOXXX.OOXXOXX.OOXXXXX.OOOOOOO. O";

// Runs the events of the window until `done` holds, for at most 20 s.
bool Until(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// What holds the background jobs back until the test lets them go or the
// window calls them off. It outlives the window, whose worker may still be
// ending a job while the window goes.
struct SolveLatch {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    // Solves called off before they began.
    std::atomic<int> stopsSeen{0};
    std::vector<std::unique_ptr<Job>> jobs;

    void letGo() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// A solve that waits for the latch, polling the stop flag as the solver does.
class LatchedSolve final : public Job {
public:
    LatchedSolve(Job& solve, SolveLatch& latch) : solve_(solve), latch_(latch) {}

    void run(JobOutlet& out) override {
        {
            std::unique_lock<std::mutex> lock(latch_.mutex);
            while (!latch_.open && !out.stop().load()) {
                latch_.opened.wait_for(lock, std::chrono::milliseconds(1));
            }
        }
        if (out.stop().load()) {
            ++latch_.stopsSeen;
            return;
        }
        solve_.run(out);
    }
    void receive(JobValue value) override { solve_.receive(value); }

private:
    Job& solve_;
    SolveLatch& latch_;
};

class SlowAnalysisForm : public TForm1 {
public:
    SlowAnalysisForm(SettingsFile settings, SolveLatch& latch)
        : TForm1(std::move(settings)), latch_(latch) {}

    void startBackground(Job& job, std::function<void(bool)> ended) override {
        latch_.jobs.push_back(std::make_unique<LatchedSolve>(job, latch_));
        ++started;
        TForm1::startBackground(*latch_.jobs.back(), std::move(ended));
    }

    int started = 0;

private:
    SolveLatch& latch_;
};

} // namespace

class FormAnalysis : public FormTest {
protected:
    BoardView* board() const { return find<BoardView>("board"); }
    QString cellName(int square) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board());
        return table->child((square % 10 - 1) * 8 + (square / 10 - 1))->text(QAccessible::Name);
    }
    void clickSquare(int square) { clickCell(square / 10, square % 10); }
    int firstLegal(int own) const {
        const std::vector<int> moves = PlainMoves(state().Board, own);
        return moves.empty() ? 0 : moves.front();
    }
    // The values shown for the position on the board, with `own` to move,
    // against the plain minimax.
    void expectPlainValues(int own) {
        const PlainBoard b = BoardOf(state().Board);
        const std::vector<int> moves = PlainMoves(b.data(), own);
        const MoveValues& shown = form->moveValues();
        ASSERT_EQ(shown.squares.size(), moves.size());
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int forOwn = PlainMoveValue(b, moves[i], own);
            EXPECT_EQ(shown.squares[i].square, moves[i]);
            EXPECT_EQ(shown.squares[i].value, own == HumanCode ? forOwn : -forOwn);
        }
    }
    // The values are painted on their squares, and only there.
    void expectPaintedOnTheLegalCellsOnly(const QImage& without) {
        const QImage with = ClientRendered(*form);
        ASSERT_EQ(with.size(), without.size());
        const double ratio = with.devicePixelRatio();
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const QRect cell(QPoint(CellLeft(x), CellTop(y)) * ratio,
                                 QSize(CellSize - 1, CellSize - 1) * ratio);
                bool differs = false;
                for (int px = cell.left() + 1; px < cell.right() && !differs; ++px) {
                    for (int py = cell.top() + 1; py < cell.bottom() && !differs; ++py) {
                        differs = with.pixel(px, py) != without.pixel(px, py);
                    }
                }
                EXPECT_EQ(differs, state().LegalMap[x][y] == 1) << x << "," << y;
            }
        }
    }
};

TEST_F(FormAnalysis, MoveValuesShowOnTheLegalSquaresFromTheHumansSideAndAreHeard) {
    form->controller().openText(TenEmpty);
    const QImage without = ClientRendered(*form);
    action(Control::MoveValues1)->trigger();
    EXPECT_TRUE(action(Control::MoveValues1)->isChecked());
    ASSERT_TRUE(Until([&] { return form->moveValues().complete; }));
    expectPlainValues(HumanCode);

    expectPaintedOnTheLegalCellsOnly(without);
    // Screen readers hear each value with its cell's name.
    for (const SquareValue& v : form->moveValues().squares) {
        const QString name = cellName(v.square);
        EXPECT_TRUE(name.contains(QString::fromStdString(", value " + ValueText(v.value)))) << name.toStdString();
        EXPECT_EQ(name.endsWith(QStringLiteral(", best move")), v.best) << name.toStdString();
    }

    // Off again, the board is painted as it always was.
    action(Control::MoveValues1)->trigger();
    EXPECT_TRUE(form->moveValues().squares.empty());
    EXPECT_EQ(ClientRendered(*form), without);
}

// 21 empty squares: beyond exact values, each legal square is marked win,
// draw or loss, painted there and heard with the cell's name.
TEST_F(FormAnalysis, FartherFromTheEndTheLegalSquaresAreMarkedWinDrawOrLoss) {
    form->controller().openText(
        "...XXXX....XXXXX.O.XXOX.OO.XXOXXXOOXXXX..XXXXXX.XXXOO....OOOX... O");
    const QImage without = ClientRendered(*form);
    action(Control::MoveValues1)->trigger();
    ASSERT_TRUE(Until([&] { return form->moveValues().complete; }));
    const MoveValues& shown = form->moveValues();
    ASSERT_EQ(shown.squares.size(), PlainMoves(state().Board, HumanCode).size());
    expectPaintedOnTheLegalCellsOnly(without);
    for (const SquareValue& v : shown.squares) {
        EXPECT_TRUE(v.winDrawLoss);
        const QString name = cellName(v.square);
        const char* word = v.value > 0 ? ", win" : v.value < 0 ? ", loss" : ", draw";
        EXPECT_TRUE(name.contains(QLatin1String(word))) << name.toStdString();
        EXPECT_FALSE(name.contains(QStringLiteral("value"))) << name.toStdString();
        EXPECT_EQ(name.endsWith(QStringLiteral(", best move")), v.best) << name.toStdString();
    }
}

TEST_F(FormAnalysis, TheValuesLeaveAtOnceWhenTheGameChanges) {
    form->controller().openText(TenEmpty);
    action(Control::MoveValues1)->trigger();
    ASSERT_TRUE(Until([&] { return form->moveValues().complete; }));
    const std::vector<SquareValue> first = form->moveValues().squares;
    const int square = firstLegal(HumanCode);

    // A move and the computer's reply: nothing of the old position is left
    // once the click has been handled, and the new values follow.
    clickSquare(square);
    ASSERT_EQ(state().MoveNumber, 52);
    EXPECT_NE(form->moveValues().squares, first);
    EXPECT_FALSE(form->moveValues().complete);
    const QString heard = cellName(square);
    EXPECT_FALSE(heard.contains(QStringLiteral("value"))) << heard.toStdString();
    ASSERT_TRUE(Until([&] { return form->moveValues().complete; }));
    expectPlainValues(HumanCode);

    // New game: far from the end, no values at all.
    action(Control::New_game)->trigger();
    EXPECT_TRUE(form->moveValues().squares.empty());
    EXPECT_FALSE(form->analysing());
}

class FormSlowAnalysis : public FormAnalysis {
protected:
    std::unique_ptr<TForm1> makeForm(SettingsFile settings) override {
        return std::make_unique<SlowAnalysisForm>(std::move(settings), latch);
    }
    void TearDown() override {
        form.reset();
        latch.jobs.clear();
    }
    SlowAnalysisForm& slow() { return static_cast<SlowAnalysisForm&>(*form); }
    SolveLatch latch;
};

TEST_F(FormSlowAnalysis, ASlowSolveNeverHoldsUpAClickOrARepaint) {
    form->controller().openText(TenEmpty);
    action(Control::MoveValues1)->trigger();
    ASSERT_TRUE(form->analysing());

    PaintCounter paints(client());
    client()->update();
    ASSERT_TRUE(Until([&] { return paints.count > 0; })) << "painted during the solve";

    // The click plays at once, the computer replies, and the solve in hand
    // is called off.
    clickSquare(firstLegal(HumanCode));
    EXPECT_EQ(state().MoveNumber, 52);
    ASSERT_TRUE(Until([&] { return latch.stopsSeen.load() == 1; }));
    EXPECT_TRUE(form->moveValues().squares.empty());
    ASSERT_TRUE(Until([&] { return slow().started == 2 && form->analysing(); }))
        << "the new position is solved next";

    latch.letGo();
    ASSERT_TRUE(Until([&] { return form->moveValues().complete; }));
    expectPlainValues(HumanCode);
}

TEST_F(FormSlowAnalysis, ClosingTheWindowDuringASolveEndsItAtOnce) {
    form->controller().openText(TenEmpty);
    action(Control::MoveValues1)->trigger();
    ASSERT_TRUE(form->analysing());
    // The solve ends only when it is called off: the window's end waits for
    // nothing else.
    form->close();
    form.reset();
    EXPECT_EQ(latch.stopsSeen.load(), 1);
}

TEST_F(FormAnalysis, AClickOnTheChartShowsThatPositionAndTheChartFollows) {
    form->controller().openText(TenEmpty);
    clickSquare(firstLegal(HumanCode));
    clickSquare(firstLegal(HumanCode));
    ASSERT_EQ(state().MoveNumber, 54);
    action(Control::GameChart1)->trigger();
    auto* chart = find<GameChartWidget>("GameChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    ASSERT_TRUE(Until([&] {
        return !chart->chart().empty() && std::all_of(chart->chart().begin(), chart->chart().end(),
                                                       [](const ChartPoint& p) { return p.Value.has_value(); });
    }));
    ASSERT_EQ(chart->chart().size(), 5u);
    EXPECT_TRUE(chart->chart().back().Shown);

    // The point of entry 52, the position after the first exchange.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->valuePoint(2).toPoint());
    EXPECT_EQ(state().MoveNumber, 52);
    EXPECT_TRUE(chart->chart()[2].Shown);
    EXPECT_FALSE(chart->chart().back().Shown);
    // Screen readers hear the point of the position shown.
    EXPECT_EQ(chart->accessibleDescription(),
              QString::fromStdString(ChartPointText(chart->chart()[2])));
    EXPECT_TRUE(chart->accessibleDescription().startsWith(QStringLiteral("52. ")));
    action(Control::GameChart1)->trigger();
    EXPECT_FALSE(chart->isVisible());
}

} // namespace wexel::test
