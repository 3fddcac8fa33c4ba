// The board played from the keyboard in the real window: which keys reach
// it wherever the focus is, the cursor's frame, keys given while the
// computer thinks.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/SettingsFile.h"
#include "resources/Pictures.h"
#include "tests/qt/FormFixture.h"
#include "tests/support/ProgressHook.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/ScratchFolder.h"
#include "ui/GameController.h"
#include "ui/Speech.h"
#include "ui/qt/BoardView.h"

namespace wexel::test {
namespace {

// Keys as the window system gives them, to the widget with the focus.
void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

using FormKeys = FormTest;

std::string FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "";
}

struct KeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int played; // the human's square, 0: none
};

TEST_F(FormKeys, KeysPlayTheBoardFromWhereverTheFocusIs) {
    const KeyCase cases[] = {
        {"a typed name", {Qt::Key_F, Qt::Key_5}, 65},
        {"arrows to d3 and Return", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, 43},
        {"arrows to c4 and Space", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Space}, 34},
        {"Enter of the keypad",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter},
         65},
        {"Return on a button plays nothing",
         {Qt::Key_Up, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Return},
         0},
        {"Escape", {Qt::Key_Escape, Qt::Key_E, Qt::Key_Escape, Qt::Key_6}, 56},
        {"a digit alone", {Qt::Key_6}, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->controller().trigger(Control::New_game);
        // The cursor back on d4, hidden, and the focus on a button, as at
        // start-up.
        find<BoardView>("board")->play(4, 4);
        clickCell(4, 4);
        find<QPushButton>("dxButton1")->setFocus();
        for (Qt::Key key : c.keys) Press(*form, key);
        if (c.played) {
            EXPECT_EQ(state().Board[c.played], HumanCode);
            EXPECT_EQ(state().MoveNumber, 2);
        } else {
            EXPECT_EQ(state().MoveNumber, 0);
        }
    }
}

TEST_F(FormKeys, ArrowsBringTheFocusToTheBoardAndButtonsKeepSpace) {
    EXPECT_EQ(FocusName(), "dxButton1") << "the focus at start-up is unchanged";
    Press(*form, Qt::Key_Up);
    EXPECT_EQ(FocusName(), "board");
    Press(*form, Qt::Key_Up);
    Press(*form, Qt::Key_Return);
    ASSERT_EQ(state().MoveNumber, 2);

    // Space on a focused button presses the button: "?" shows the hint.
    find<QPushButton>("Hintb")->setFocus();
    Press(*form, Qt::Key_Space);
    EXPECT_EQ(At(shown(), state().HintColumn, state().HintRow), '+');
    EXPECT_EQ(state().MoveNumber, 2);
    // The menu's shortcuts are as they were, whatever has the focus.
    Press(*form, Qt::Key_Up);
    ASSERT_EQ(FocusName(), "board");
    Press(*form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(state().MoveNumber, 0) << "Ctrl+N: a new game";
}

TEST_F(FormKeys, CursorIsAFrameAroundItsCellUntilTheNextClickOnTheBoard) {
    const BoardText before = shown();
    Press(*form, Qt::Key_Down); // shows the cursor on d4
    const QImage client = ClientRendered(*form);
    const double ratio = double(client.width()) / ClientWidth;
    const BoardText framed = ShownBoard(client);
    // The frame lies on the grid lines that d4 shares with its neighbours;
    // every other cell is as it was.
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            if (std::abs(column - 4) <= 1 && std::abs(row - 4) <= 1) continue;
            EXPECT_EQ(At(framed, column, row), At(before, column, row)) << column << row;
        }
    }
    EXPECT_EQ(At(framed, 4, 4), '?');
    const QColor frame = form->palette().color(QPalette::Highlight);
    const pictures::Placement at = pictures::place(CellLeft(4), CellTop(4), ratio);
    const QImage cell = pictures::cellImage(LightDisc, at.grid);
    const int side = cell.width();
    for (const QPoint p : {QPoint(0, 0), QPoint(side - 1, side / 2), QPoint(side / 2, side - 1),
                           QPoint(int(1.5 * ratio), side / 3)}) {
        EXPECT_EQ(client.pixelColor(at.device + p), frame) << p.x() << ", " << p.y();
    }
    // Inside the frame the cell is as it was: the disc, the field.
    for (const QPoint p : {QPoint(side / 2, side / 2), QPoint(int(3 * ratio), int(3 * ratio)),
                           QPoint(side - int(3 * ratio) - 1, side / 2)}) {
        EXPECT_EQ(client.pixel(at.device + p) & 0xffffff, cell.pixel(p) & 0xffffff)
            << p.x() << ", " << p.y();
    }

    clickCell(4, 4); // on a disc: no move, but the cursor goes
    EXPECT_EQ(state().MoveNumber, 0);
    EXPECT_EQ(shown(), before);
}

// Gives keys to the window while the computer thinks: the thread is busy,
// so they wait in the queue until the turn is over.
class ThinkForm : public ProgressHook<TForm1> {
public:
    explicit ThinkForm(SettingsFile settings) : ProgressHook(std::move(settings)) {
        onProgress = [this](int) {
            moveNumbers.push_back(controller().state().MoveNumber);
            if (duringThink) {
                duringThink();
                duringThink = nullptr;
            }
        };
    }
    std::function<void()> duringThink;
    std::vector<int> moveNumbers;
};

class KeysDuringThink : public FormTest {
protected:
    std::unique_ptr<TForm1> makeForm(SettingsFile settings) override {
        return std::make_unique<ThinkForm>(std::move(settings));
    }
    ThinkForm& think() { return static_cast<ThinkForm&>(*form); }
};

void Post(QWidget* to, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, {}, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, {}, text));
}

TEST_F(KeysDuringThink, AreHandledAfterTheTurnInOrder) {
    // The same game without a screen tells a legal square for the human's
    // second move.
    ScratchFolder folder;
    RecordingWindow scratchWindow;
    GameController scratch(scratchWindow, SettingsFile(folder.path() / "Rizuze.ini"));
    scratch.mouseclick(CellLeft(4) + 24, CellTop(3) + 24);
    int second = 0;
    for (int s = 88; s >= 11; --s) {
        if (IsPlayingSquare(s) && scratch.state().LegalMap[s / 10][s % 10] == 1) second = s;
    }
    ASSERT_NE(second, 0);
    const std::string name = SquareName(second / 10, second % 10);

    think().duringThink = [&] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        Post(focus, Qt::Key_Z, QStringLiteral("z")); // means nothing
        Post(focus, Qt::Key_9, QStringLiteral("9")); // neither does this
        // The name, letter first: the other order would play nothing.
        Post(focus, Qt::Key(Qt::Key_A + name[0] - 'a'), QString(QChar(name[0])));
        Post(focus, Qt::Key(Qt::Key_0 + name[1] - '0'), QString(QChar(name[1])));
    };
    clickCell(4, 3);
    // Whether the held keys are given back before the click's handler
    // returns or at the next turn of the event loop depends on the load of
    // the machine; the order does not: the first think sees the game at move
    // 1 throughout, the keys' move is played after it, and the computer's
    // answer to that move comes last.
    EXPECT_TRUE(QTest::qWaitFor([&] { return state().MoveNumber == 4; }, 5000));
    EXPECT_EQ(state().Board[second], HumanCode) << name;
    const std::vector<int>& seen = think().moveNumbers;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i] == 1 || seen[i] == 3) << "progress at move " << seen[i];
        if (i > 0) {
            EXPECT_LE(seen[i - 1], seen[i]) << "nothing was played during the think";
        }
    }
}

} // namespace
} // namespace wexel::test

namespace wexel::test {
namespace {

using KeysAfterMenus = FormTest;

QMenu* OpenByMouse(TForm1& form, const char* menuName) {
    QMenuBar* bar = form.menuBar();
    QMenu* menu = form.findChild<QMenu*>(QString::fromLatin1(menuName));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTest::qWait(20);
    return menu;
}

// Opens the menu by its key, then closes it with Escape.
std::function<void(FormTest&)> ByKey(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                     const char* menuName) {
    return [=](FormTest& t) {
        Press(*t.form, key, modifiers);
        QTest::qWait(20);
        QMenu* menu = t.find<QMenu>(menuName);
        ASSERT_TRUE(menu->isVisible());
        Press(*t.form, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
    };
}

TEST_F(KeysAfterMenus, ReachTheBoardHoweverTheMenuClosed) {
    const struct {
        const char* name;
        std::function<void(FormTest&)> openAndClose;
    } cases[] = {
        {"Escape", [](FormTest& t) {
             QMenu* menu = OpenByMouse(*t.form, "Game");
             ASSERT_TRUE(menu->isVisible());
             Press(*t.form, Qt::Key_Escape);
             EXPECT_FALSE(menu->isVisible());
         }},
        {"a second click on its title", [](FormTest& t) {
             QMenu* menu = OpenByMouse(*t.form, "Level1");
             ASSERT_TRUE(menu->isVisible());
             OpenByMouse(*t.form, "Level1");
             EXPECT_FALSE(menu->isVisible());
         }},
        {"an item chosen", [](FormTest& t) {
             t.form->controller().trigger(Control::Fun11);
             QMenu* menu = OpenByMouse(*t.form, "Level1");
             const QPoint at = menu->actionGeometry(t.action(Control::Master1)).center();
             QTest::mouseMove(menu, at - QPoint(5, 0));
             QTest::mouseMove(menu, at);
             QTest::mouseClick(menu, Qt::LeftButton, {}, at);
             EXPECT_FALSE(menu->isVisible());
             EXPECT_NE(t.state().LevelNumber, 8) << "a level other than Fun1 chosen";
         }},
        {"a click outside it", [](FormTest& t) {
             QMenu* menu = OpenByMouse(*t.form, "View1");
             ASSERT_TRUE(menu->isVisible());
             QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(-50, 300));
             QTest::qWait(20);
             EXPECT_FALSE(menu->isVisible());
         }},
        {"Alt+G, then Escape", ByKey(Qt::Key_G, Qt::AltModifier, "Game")},
        {"Alt+L, then Escape", ByKey(Qt::Key_L, Qt::AltModifier, "Level1")},
        {"Alt+V, then Escape", ByKey(Qt::Key_V, Qt::AltModifier, "View1")},
        {"F10, then Escape", ByKey(Qt::Key_F10, {}, "Game")},
        {"the about box closed", [](FormTest& t) {
             QTimer::singleShot(50, [&t] { QTest::keyClick(t.about, Qt::Key_Escape); });
             t.form->controller().trigger(Control::About1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->controller().trigger(Control::New_game);
        find<QPushButton>("dxButton1")->setFocus();
        c.openAndClose(*this);
        QTest::qWait(20);
        Press(*form, Qt::Key_F);
        Press(*form, Qt::Key_5);
        EXPECT_EQ(state().Board[65], HumanCode) << "f5 played";
        EXPECT_EQ(state().MoveNumber, 2);
        form->controller().trigger(Control::New_game);
        Press(*form, Qt::Key_Down);
        EXPECT_TRUE(find<BoardView>("board")->cursor().has_value()) << "an arrow shows the cursor";
    }
}

TEST_F(KeysAfterMenus, DesktopKeysTakeBackGoForwardAndQuit) {
    playFirstMove();
    int second = 0;
    for (int s = 11; s <= 88 && second == 0; ++s) {
        if (IsPlayingSquare(s) && state().LegalMap[s / 10][s % 10] == 1) second = s;
    }
    ASSERT_NE(second, 0);
    clickCell(second / 10, second % 10);
    ASSERT_EQ(state().MoveNumber, 4);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int moveNumber;
    } steps[] = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 3},
        {"Backspace", Qt::Key_Backspace, {}, 2},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, 4},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Press(*form, step.key, step.modifiers);
        EXPECT_EQ(state().MoveNumber, step.moveNumber);
    }
    Press(*form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible()) << "Ctrl+Q closes the window";
}

} // namespace
} // namespace wexel::test
