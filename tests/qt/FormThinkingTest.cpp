// The window while the computer thinks: the search runs on a thread of its
// own, made slow on purpose here, and the window is painted, shows the busy
// cursor and can be closed, while every command given meanwhile waits for
// the end of the turn.
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/SettingsFile.h"
#include "tests/qt/FormFixture.h"
#include "tests/support/ProgressHook.h"
#include "tests/support/RecordingWindow.h"
#include "ui/Commands.h"
#include "ui/GameController.h"

namespace wexel::test {

namespace {

// The search job, held back until the test lets it go (or the window calls
// it off).
class LatchedJob final : public Job {
public:
    LatchedJob(Job& search, std::mutex& mutex, std::condition_variable& opened, bool& open)
        : search_(search), mutex_(mutex), opened_(opened), open_(open) {}

    void run(JobOutlet& out) override {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The stop flag is polled, as the search polls it.
            while (!open_ && !out.stop().load()) {
                opened_.wait_for(lock, std::chrono::milliseconds(1));
            }
        }
        if (!out.stop().load()) search_.run(out);
    }
    void receive(JobValue value) override { search_.receive(value); }

private:
    Job& search_;
    std::mutex& mutex_;
    std::condition_variable& opened_;
    bool& open_;
};

class SlowForm : public ProgressHook<TForm1> {
public:
    explicit SlowForm(SettingsFile settings) : ProgressHook(std::move(settings)) {
        onProgress = [this](int position) { progress.push_back(position); };
    }

    bool runJob(Job& job) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = false;
        }
        LatchedJob slow(job, mutex_, opened_, open_);
        // What the test does while the computer thinks.
        if (duringTheThink) QTimer::singleShot(0, this, duringTheThink);
        ran = TForm1::runJob(slow);
        duringTheThink = nullptr;
        return ran;
    }
    void letTheSearchGo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

    std::function<void()> duringTheThink;
    std::vector<int> progress;
    bool ran = false;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

} // namespace

class Thinking : public FormTest {
protected:
    std::unique_ptr<TForm1> makeForm(SettingsFile settings) override {
        return std::make_unique<SlowForm>(std::move(settings));
    }
    SlowForm& slow() { return static_cast<SlowForm&>(*form); }
    QWindow* window() const { return form->windowHandle(); }
    // A point of the client area in the window's own coordinates, where
    // the platform's input is aimed.
    QPoint inWindow(QPoint client) const { return this->client()->mapTo(form.get(), client); }
    QPoint hintButton() const { return inWindow(QPoint(136 + 16, 416 + 12)); }
};

TEST_F(Thinking, WindowPaintsAndHoldsInputUntilTheTurnIsOver) {
    // What the turn shows when it runs in place, as a window without
    // threads runs it.
    auto inPlace = std::make_unique<GameState>(state());
    RecordingWindow recording;
    wexel::mouseclick(*inPlace, recording, CellCentre(4, 3).x(), CellCentre(4, 3).y());

    PaintCounter paints(client());
    bool checked = false;
    slow().duringTheThink = [&] {
        checked = true;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        const int before = paints.count;
        client()->update();
        // However loaded the machine, the paint comes while the search is held.
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > before; }, 5000))
            << "no paint event during the search";
        const BoardText board = ShownBoard(ClientOnScreen(*form));
        EXPECT_EQ(Discs(board), 5) << "the human's move, not yet the reply: " << board;
        EXPECT_EQ(At(board, 4, 3), 'x');

        // Show moves off (it redraws the board), then "?": each given as
        // the platform gives input. Run early, "?" would meet a disabled
        // button; run in the other order, the redraw would wipe the hint.
        QTest::keyClick(window(), Qt::Key_M, Qt::ControlModifier);
        QTest::mouseClick(window(), Qt::LeftButton, {}, hintButton());
        QTest::qWait(20);
        EXPECT_EQ(state().MoveNumber, 1);
        EXPECT_EQ(state().ShowMovesOn, 1) << "the shortcut ran during the search";
        slow().letTheSearchGo();
    };
    clickCell(4, 3);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(slow().ran);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stays";

    EXPECT_EQ(slow().progress, recording.progress) << "progress as the search in place shows it";
    EXPECT_EQ(state().MoveNumber, inPlace->MoveNumber);
    EXPECT_EQ(state().MoveSquare, inPlace->MoveSquare);
    EXPECT_EQ(state().ShowMovesOn, 0) << "the shortcut given during the search was lost";
    const BoardText board = shown();
    EXPECT_EQ(At(board, state().HintColumn, state().HintRow), '+')
        << "\"?\" did not run after the shortcut, once the turn was over: " << board;
}

TEST_F(Thinking, ActivationDuringTheThinkShowsTheHintOnlyAfterTheTurn) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    bool activated = false;
    slow().duringTheThink = [&] {
        form->activateWindow();
        activated = QTest::qWaitForWindowActive(form.get());
        EXPECT_EQ(state().MoveNumber, 1);
        slow().letTheSearchGo();
    };
    clickCell(4, 3);
    ASSERT_TRUE(activated);
    ASSERT_EQ(state().MoveNumber, 2);
    EXPECT_EQ(At(shown(), state().HintColumn, state().HintRow), '+')
        << "the activation's hint ran before the computer's move enabled it";
}

TEST_F(Thinking, CloseRequestEndsTheThinkAtOnceWithoutTheRestOfTheTurn) {
    // A level chosen but not yet stored: a close at any other moment would
    // store it.
    action(Control::Master1)->trigger();
    QFile file(QString::fromStdString(settingsPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray settings = file.readAll();
    file.close();

    QElapsedTimer sinceClose;
    slow().duringTheThink = [&] {
        // Input given before the close never runs.
        QTest::keyClick(window(), Qt::Key_M, Qt::ControlModifier);
        sinceClose.start();
        QCoreApplication::postEvent(window(), new QCloseEvent);
    };
    clickCell(4, 3);
    const qint64 elapsed = sinceClose.elapsed();
    ASSERT_TRUE(sinceClose.isValid()) << "the test never closed the window";
    EXPECT_LT(elapsed, 100) << "milliseconds from the close request to the end of the think";
    EXPECT_FALSE(slow().ran);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->controller().ending());

    // The turn went no further than the human's move.
    EXPECT_EQ(state().MoveNumber, 1);
    EXPECT_EQ(Discs(PaintedBoard(*form)), 5);
    EXPECT_TRUE(slow().progress.empty());
    EXPECT_EQ(state().HintBlocked, 1);
    QTest::qWait(20);
    EXPECT_EQ(state().ShowMovesOn, 1) << "input held during the think ran after the close";

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settings) << "the settings file changed";
}

} // namespace wexel::test
