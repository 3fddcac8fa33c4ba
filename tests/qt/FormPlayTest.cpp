// The main window in play: mouse clicks, shortcuts, menu items, the hint and
// the repaint request, immediate drawing during the computer's search.
#include <QAction>
#include <QExposeEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/SettingsFile.h"
#include "seam/ControlTable.h"
#include "tests/qt/FormFixture.h"
#include "tests/support/ProgressHook.h"
#include "ui/GameController.h"
#include "ui/qt/PictureButton.h"

namespace wexel::test {
namespace {

// Reads the file from disk, so the tests see what was really stored and not what the program holds
// in memory. If the file cannot be opened the result is empty, and the caller's contains() check
// fails in the ordinary way.
QString SettingsText(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

using FormPlay = FormTest;

TEST_F(FormPlay, ClickOnACellPlaysAndTheComputerAnswers) {
    // The centre of a cell, and the pixel that two cells share, which
    // belongs to the right-hand and lower cell.
    struct Case {
        QPoint at;
        // Index into the game's Board: column times ten plus row. Column 4, row 3 gives 43, and
        // the shared pixel at the corner of column 5, row 6 gives 56. Both squares are legal first
        // moves in the start position.
        int square;
    };
    for (const Case& c : {Case{CellCentre(4, 3), 43}, Case{{CellLeft(5), CellTop(6)}, 56}}) {
        SCOPED_TRACE(c.square);
        // The previous case has already played two moves, so each case goes back to the start
        // position first.
        form->controller().trigger(Control::New_game);
        QTest::mouseClick(client(), Qt::LeftButton, {}, c.at);
        // Nothing is waited for between the click and this check: the computer's search and reply
        // must be finished when mouseClick() returns. The count of 2 is the human's move plus the
        // reply.
        EXPECT_EQ(state().MoveNumber, 2);
        EXPECT_NE(state().Board[c.square], Empty);
        const BoardText board = shown();
        EXPECT_EQ(board, BoardOf(state()));
        // Four discs at the start plus one for each of the two moves; flipped discs change colour
        // but not the total.
        EXPECT_EQ(Discs(board), 6) << board;
        EXPECT_EQ(find<QLabel>("lblhdisc")->text().toInt(), state().ComputerDiscs);
        EXPECT_EQ(find<QLabel>("lblpdisc")->text().toInt(), state().HumanDiscs);
    }
}

TEST_F(FormPlay, ClickOnAnyMouseButtonPlays) {
    QTest::mouseClick(client(), Qt::RightButton, {}, CellCentre(4, 3));
    EXPECT_EQ(state().MoveNumber, 2);
}

// Keeps, for every position the search reports, what the platform shows at
// that moment.
class ProbeForm : public ProgressHook<TForm1> {
public:
    // The hook is installed after the base constructor has run, so only progress reported from
    // then on is recorded.
    explicit ProbeForm(SettingsFile settings) : ProgressHook(std::move(settings)) {
        onProgress = [this](int position) {
            // The screen is read before ClientRendered() paints afresh, so the recorded board
            // comes from what was already displayed and owes nothing to that painting.
            const QImage screen = ClientOnScreen(*this);
            moments.push_back({position, ShownBoard(screen), screen == ClientRendered(*this)});
        };
    }

    // What was seen at one progress report. The comparison with a fresh paint has to be made at
    // that moment, because the window's state moves on before the test looks at the results.
    struct Moment {
        int position;
        BoardText board;
        bool sameAsFreshPaint;
    };
    std::vector<Moment> moments;
};

// Replaces the fixture's window with a ProbeForm by overriding makeForm(). The static_cast in
// probe() is valid only because of that override, so the two have to change together.
class ImmediateDrawing : public FormTest {
protected:
    std::unique_ptr<TForm1> makeForm(SettingsFile settings) override {
        return std::make_unique<ProbeForm>(std::move(settings));
    }
    ProbeForm& probe() { return static_cast<ProbeForm&>(*form); }
};

TEST_F(ImmediateDrawing, HumanMoveAndProgressAreOnScreenWhileTheComputerSearches) {
    clickCell(4, 3);
    const auto& moments = probe().moments;
    // front() on an empty vector is undefined, so too few reports must stop the test here.
    ASSERT_GE(moments.size(), 3u) << "the search starts at 0, advances and ends at 0";

    const ProbeForm::Moment& start = moments.front();
    EXPECT_EQ(start.position, 0);
    // Four discs at the start plus the human's one make 5. A count of 6 would mean that the reply
    // was already drawn, or that the first report came too late.
    EXPECT_EQ(Discs(start.board), 5) << "the human's move, not yet the reply: " << start.board;
    EXPECT_EQ(At(start.board, 4, 3), 'x');
    EXPECT_EQ(At(start.board, 4, 4), 'x') << "the flipped disc";

    // The screen checks in the loop would also pass if the search reported nothing but 0, so at
    // least one report of 5 or more is required as well.
    bool advanced = false;
    for (const ProbeForm::Moment& m : moments) {
        SCOPED_TRACE(m.position);
        EXPECT_TRUE(m.sameAsFreshPaint) << "the screen lags behind the window's state";
        advanced = advanced || m.position >= 5;
    }
    EXPECT_TRUE(advanced);

}

TEST_F(FormPlay, ProgressAboveAHundredShowsAFullBar) {
    auto* bar = find<QProgressBar>("moveprogress");
    form->setProgress(100);
    const QImage full = ClientRendered(*form);
    // More than twenty candidates take the search past 100, and Qt's bar
    // would keep its last value for a position out of its range.
    form->setProgress(95);
    // The step back to 95 matters: had 135 been ignored, the bar would still show 95. Reading 100
    // proves that the position was cut to the maximum.
    form->setProgress(135);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(ClientRendered(*form), full);
    // After the overflow the bar has to accept a lower position again.
    form->setProgress(40);
    EXPECT_EQ(bar->value(), 40);
}

// ------------------------------------------------ shortcuts and menu items

struct CommandCase {
    // Becomes part of the test's name, so it must be unique in the list and use only characters
    // that GoogleTest accepts there.
    const char* name;
    Control item;
    QKeyCombination key; // Qt::Key_unknown: the item has no shortcut
    // Brings the game into a state in which the command has a visible effect. It may use ASSERT
    // macros, whose failure the test body looks for before it goes on.
    std::function<void(FormTest&)> before;
    std::function<void(FormTest&)> check;
};

enum class Route { Shortcut, MenuItem };

// The parameter holds an index into cases(), not the case itself; the test body and the name
// generator both look the case up there. Both functions are static because the parameters are
// needed before any fixture object exists.
class Commands : public FormTest, public ::testing::WithParamInterface<std::tuple<int, Route>> {
public:
    static const std::vector<CommandCase>& cases();
    // Every case through its menu item, and through its shortcut if it has one.
    static std::vector<std::tuple<int, Route>> routes();
};

// A second exchange of moves, on the human's first legal square.
void PlaySecondMove(FormTest& t) {
    // Scans column by column from the top left and returns right after the click, since the click
    // changes the LegalMap being scanned. If there is no legal square nothing is played, and the
    // callers notice because MoveNumber does not reach 4.
    const GameState& g = t.state();
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (g.LegalMap[x][y] == 1) {
                t.clickCell(x, y);
                return;
            }
        }
    }
}

void ExpectLevel(FormTest& t, Control item, int number) {
    EXPECT_EQ(t.state().LevelNumber, number);
    // Goes through all six level items, so it also catches an earlier level that kept its check
    // mark.
    for (Control c : {Control::Fun11, Control::Fun21, Control::Candidatemaster1, Control::Master1,
                      Control::Gmaster1, Control::Wexel1}) {
        EXPECT_EQ(t.action(c)->isChecked(), c == item) << RowOf(c).name;
    }
}

// Starts from another level, so that the item has something to change.
CommandCase LevelCase(const char* name, Control item, QKeyCombination key, int number) {
    // Fun21 serves as the other level for the rest of the items, and only Fun21 itself needs a
    // different one. The lambdas capture by value because they run long after this function has
    // returned.
    const Control other = item == Control::Fun21 ? Control::Candidatemaster1 : Control::Fun21;
    return {name, item, key, [other](FormTest& f) { f.form->controller().trigger(other); },
            [item, number](FormTest& f) { ExpectLevel(f, item, number); }};
}

const std::vector<CommandCase>& Commands::cases() {
    // Built on the first call and kept for the whole run, so the references and indices handed out
    // stay valid.
    static const std::vector<CommandCase> all = {
        {"NewGame", Control::New_game, Qt::CTRL | Qt::Key_N,
         [](FormTest& t) {
             t.playFirstMove();
             t.form->controller().trigger(Control::Master1);
         },
         [](FormTest& t) {
             EXPECT_EQ(t.state().MoveNumber, 0);
             EXPECT_EQ(t.shown(), BoardOf(t.state()));
             EXPECT_EQ(Discs(t.shown()), 4);
             // Start-up stores level 4, so a 5 in the file must have been written after the
             // Master1 command in the preparation.
             EXPECT_TRUE(SettingsText(t.settingsPath()).contains(QStringLiteral("Number=5")))
                 << "New game stores the level chosen";
         }},
        {"SwitchColors", Control::Change_side, Qt::CTRL | Qt::Key_S, [](FormTest&) {},
         [](FormTest& t) {
             EXPECT_EQ(t.state().MoveNumber, 1) << "the computer moved first";
             EXPECT_EQ(t.state().ComputerImage, DarkDisc);
             EXPECT_FALSE(t.action(Control::Change_side)->isEnabled());
             EXPECT_EQ(t.shown(), BoardOf(t.state()));
         }},
        {"TakeBack", Control::tback, QKeyCombination(Qt::Key_Delete),
         [](FormTest& t) {
             t.playFirstMove();
             PlaySecondMove(t);
             ASSERT_EQ(t.state().MoveNumber, 4);
         },
         [](FormTest& t) {
             // Take back undoes a single move, not an exchange: move 4 becomes move 3, and 4 + 3
             // leaves 7 discs.
             EXPECT_EQ(t.state().MoveNumber, 3);
             EXPECT_EQ(Discs(t.shown()), 7);
         }},
        {"Forward", Control::forw, QKeyCombination(Qt::Key_Insert),
         [](FormTest& t) {
             t.playFirstMove();
             PlaySecondMove(t);
             // Forward has something to replay only after a move was taken back.
             t.form->controller().trigger(Control::tback);
             ASSERT_EQ(t.state().MoveNumber, 3);
         },
         [](FormTest& t) {
             EXPECT_EQ(t.state().MoveNumber, 4);
             EXPECT_EQ(t.shown(), BoardOf(t.state()));
         }},
        {"ShowMoves", Control::Showmoves1, Qt::CTRL | Qt::Key_M, [](FormTest&) {},
         [](FormTest& t) {
             // The item is checked at start-up, so running the command once turns it off. The
             // expected board is the start position without its four stars.
             EXPECT_FALSE(t.action(Control::Showmoves1)->isChecked());
             EXPECT_EQ(t.shown(),
                       "......../......../......../...ox.../...xo.../......../......../........");
         }},
        {"InvertDiscs", Control::Invertdiscs1, Qt::CTRL | Qt::Key_D, [](FormTest&) {},
         [](FormTest& t) {
             EXPECT_TRUE(t.action(Control::Invertdiscs1)->isChecked());
             const BoardText board = t.shown();
             EXPECT_EQ(board, BoardOf(t.state()));
             // In the start position this square shows "o" and its right-hand neighbour "x", so
             // both pictures must have changed places.
             EXPECT_EQ(At(board, 4, 4), 'x');
             EXPECT_EQ(At(board, 5, 4), 'o');
         }},
        {"Hint", Control::Hint1, Qt::CTRL | Qt::Key_H, [](FormTest& t) { t.playFirstMove(); },
         [](FormTest& t) {
             EXPECT_EQ(At(t.shown(), t.state().HintColumn, t.state().HintRow), '+');
         }},
        {"SetupBoard", Control::Setupboard, QKeyCombination(Qt::Key_unknown), [](FormTest&) {},
         [](FormTest& t) {
             EXPECT_TRUE(t.action(Control::Setupboard)->isChecked());
             for (const char* name : {"putwhite", "putblack", "putnothing", "white", "black"}) {
                 EXPECT_TRUE(t.find<QWidget>(name)->isVisible()) << name;
             }
         }},
        LevelCase("Fun1", Control::Fun11, QKeyCombination(Qt::Key_unknown), 8),
        LevelCase("Fun2", Control::Fun21, QKeyCombination(Qt::Key_unknown), 9),
        LevelCase("Amateur", Control::Candidatemaster1, QKeyCombination(Qt::Key_F1), 4),
        LevelCase("Expert", Control::Master1, QKeyCombination(Qt::Key_F2), 5),
        LevelCase("Master", Control::Gmaster1, QKeyCombination(Qt::Key_F3), 6),
        LevelCase("GrandMaster", Control::Wexel1, QKeyCombination(Qt::Key_F4), 7),
    };
    return all;
}

std::vector<std::tuple<int, Route>> Commands::routes() {
    std::vector<std::tuple<int, Route>> all;
    for (int i = 0; i < int(cases().size()); ++i) {
        // Qt::Key_unknown marks an item without a shortcut. Of the 14 cases, Setup Board and the
        // two Fun levels have none, which makes 11 shortcut tests and 14 menu tests.
        if (cases()[i].key.key() != Qt::Key_unknown) all.emplace_back(i, Route::Shortcut);
        all.emplace_back(i, Route::MenuItem);
    }
    return all;
}

TEST_P(Commands, RunTheirHandler) {
    const auto [index, route] = GetParam();
    const CommandCase& c = cases()[index];
    c.before(*this);
    // A failed ASSERT inside the lambda returns only from the lambda. Without this line the
    // command would run on a game that was not prepared.
    if (HasFatalFailure()) return;
    if (route == Route::Shortcut) {
        // The key is sent to the window, so Qt's own shortcut handling has to find the action.
        // This tests the key binding as well as the command behind it.
        QTest::keyClick(form.get(), c.key.key(), c.key.keyboardModifiers());
    } else {
        action(c.item)->trigger();
    }
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Window, Commands, ::testing::ValuesIn(Commands::routes()),
                         [](const ::testing::TestParamInfo<std::tuple<int, Route>>& info) {
                             // Gives names such as "NewGame_Shortcut" and "NewGame_MenuItem", so a
                             // failure shows the command and the route.
                             return std::string(Commands::cases()[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == Route::Shortcut ? "_Shortcut"
                                                                                : "_MenuItem");
                         });

TEST_F(FormPlay, DisabledItemsAndTheirShortcutsRunNothing) {
    // Switch colors lets the computer move and disables both start options;
    // removing a disc in setup mode brings the move number back to 0, where
    // their own guards would let them run.
    form->controller().trigger(Control::Change_side);
    form->controller().trigger(Control::Setupboard);
    form->controller().trigger(Control::putnothing);
    clickCell(4, 4);
    // These three checks establish the situation the test is about. With another move number the
    // commands could be refused for a different reason, and the test would prove nothing about
    // disabled items.
    ASSERT_EQ(state().MoveNumber, 0);
    ASSERT_FALSE(action(Control::Invertdiscs1)->isEnabled());
    ASSERT_FALSE(action(Control::Change_side)->isEnabled());

    const BoardText before = shown();
    const int computerImage = state().ComputerImage;
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    action(Control::Invertdiscs1)->trigger();
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    action(Control::Change_side)->trigger();
    EXPECT_EQ(shown(), before);
    // Switch colors makes the computer move at once, so a command that slipped through would show
    // up here as move 1.
    EXPECT_EQ(state().MoveNumber, 0);
    EXPECT_EQ(state().ComputerImage, computerImage);
    EXPECT_FALSE(action(Control::Invertdiscs1)->isChecked());
}

TEST_F(FormPlay, RefusedCommandKeepsItsCheckMark) {
    // In setup mode a placed disc moves the game off move 0, so Invert discs
    // is refused although its item is enabled; Qt's own toggle of the
    // clicked item must not show a check mark the game never set.
    form->controller().trigger(Control::Setupboard);
    form->controller().trigger(Control::putblack);
    clickCell(1, 1);
    ASSERT_EQ(state().MoveNumber, 1);
    ASSERT_TRUE(action(Control::Invertdiscs1)->isEnabled());
    action(Control::Invertdiscs1)->trigger();
    // The check mark is asked of the Qt action and of the form, so the two views of the same
    // control cannot drift apart unnoticed.
    EXPECT_FALSE(action(Control::Invertdiscs1)->isChecked());
    EXPECT_FALSE(form->isChecked(Control::Invertdiscs1));
}

// ------------------------------------------------------------------ hint

struct HintRoute {
    const char* name;
    std::function<void(TForm1&)> run;
};

// Runs each way to the hint on the same position. The square has to show "*" before the route and
// "+" after it, so a plus left over from the previous route cannot pass for a new one.
TEST_F(FormPlay, EveryTriggerOfHintShowsThePlus) {
    const HintRoute routes[] = {
        {"shortcut", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier); }},
        {"menu item", [](TForm1& f) { f.findChild<QAction*>("Hint1")->trigger(); }},
        {"? button",
         [](TForm1& f) { QTest::mouseClick(f.findChild<QPushButton*>("Hintb"), Qt::LeftButton); }},
        {"activation",
         [](TForm1& f) {
             // The form can only be activated anew after another window has taken the focus.
             // Activation arrives through the event loop, so each change is waited for, and the
             // helper window lives until the form is active again.
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             f.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
         }},
    };
    playFirstMove();
    const int column = state().HintColumn, row = state().HintRow;
    // The range is tested before LegalMap is indexed, and && stops at the first false part. The
    // square also has to be legal because only legal squares carry the "*" the loop starts from.
    ASSERT_TRUE(column >= 1 && column <= 8 && row >= 1 && row <= 8 &&
                state().LegalMap[column][row] == 1)
        << "the search expected a legal reply";
    for (const HintRoute& route : routes) {
        SCOPED_TRACE(route.name);
        // Redraws the board without the plus, so each route starts from the same picture.
        form->controller().Bupdate();
        ASSERT_EQ(At(shown(), column, row), '*');
        route.run(*form);
        EXPECT_EQ(At(shown(), column, row), '+');
    }
}

TEST_F(FormPlay, RepaintRequestRemovesTheHintButOwnPaintingKeepsIt) {
    playFirstMove();
    action(Control::Hint1)->trigger();
    const int column = state().HintColumn, row = state().HintRow;
    ASSERT_EQ(At(shown(), column, row), '+');

    // repaint() paints at once while update() only queues a request, so the wait lets the queued
    // one run. Neither may be mistaken for a request from the window system.
    form->repaint();
    client()->update();
    QTest::qWait(20);
    EXPECT_EQ(At(ShownBoard(ClientOnScreen(*form)), column, row), '+')
        << "painting the window asked for itself";

    QWindow* window = form->windowHandle();
    // An expose event for the whole window, sent by hand, takes the part of the window system
    // asking for a redraw. It is addressed to the QWindow, where such events arrive, and not to
    // the widget.
    QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window->size())));
    QCoreApplication::sendEvent(window, &expose);
    QTest::qWait(20);
    // The star returns because the square is still a legal move; only the hint is gone.
    EXPECT_EQ(At(shown(), column, row), '*');
    EXPECT_EQ(ShownBoard(ClientOnScreen(*form)), BoardOf(state()));
}

// ---------------------------------------------------------------- setup

TEST_F(FormPlay, SetupButtonsPickThePiecePlacedByAClick) {
    action(Control::Setupboard)->trigger();
    struct Case {
        const char* button;
        int column, row;
        char shows;
    };
    // The first two cases fill empty corners, and the third clears a square that holds a disc in
    // the start position. A button that failed to change the chosen piece would leave the wrong
    // character.
    for (const Case& c : {Case{"putwhite", 1, 1, 'o'}, Case{"putblack", 8, 8, 'x'},
                          Case{"putnothing", 4, 4, '.'}}) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(find<PictureButton>(c.button), Qt::LeftButton);
        clickCell(c.column, c.row);
        EXPECT_EQ(At(shown(), c.column, c.row), c.shows);
    }
    EXPECT_EQ(find<QLabel>("lblhdisc")->text().toInt(), state().ComputerDiscs);

    // The same item ends setup mode when triggered again, and the five setup controls must
    // disappear with it.
    action(Control::Setupboard)->trigger();
    EXPECT_FALSE(action(Control::Setupboard)->isChecked());
    for (const char* name : {"putwhite", "putblack", "putnothing", "white", "black"}) {
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    }
}

// No command is run here, so creating the window must be enough to write the file. Level 4 is
// Amateur, the level checked when there is no settings file.
TEST_F(FormPlay, StartUpStoresTheLevel) {
    EXPECT_TRUE(SettingsText(settingsPath()).contains(QStringLiteral("Number=4")));
}

} // namespace
} // namespace wexel::test
