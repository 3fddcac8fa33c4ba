// The View menu on the real window: its items and shortcuts, the size of the
// window with each option, the status line during the search, the move list
// under the mouse, and with every option off the window as it always was.
// Also the buttons' tooltips and the level stored when the window closes.
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <vector>

#include "engine/SettingsFile.h"
#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"
#include "ui/StatusLine.h"
#include "ui/qt/MoveListWidget.h"
#include "ui/qt/StatusLineWidget.h"
#include "ui/qt/ViewPanels.h"

namespace wexel::test {
namespace {

// A file that cannot be opened reads as an empty string, so a check that it contains some text
// fails instead of crashing.
QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The helpers shared by the View tests. The widgets are looked up at each call and not kept,
// because a test may destroy the form and build another, which would leave a stored pointer
// dangling.
class FormView : public FormTest {
public:
    QString viewPath() const { return config.path() + QStringLiteral("/View.ini"); }
    StatusLineWidget* statusLine() const { return find<StatusLineWidget>("StatusLine"); }
    MoveListWidget* moveList() const { return find<MoveListWidget>("MoveList"); }
    // The form's size includes its menu bar, whose height depends on the platform's style, so it
    // is read from the running form and added to the height expected below it.
    QSize clientAndBar(int width, int height) const {
        return {width, form->menuBar()->height() + height};
    }
    // A second exchange of moves, on the human's first legal square.
    void playAnotherMove() {
        // Squares are tried column by column, from the top of each, and the first one marked 1 in
        // LegalMap is clicked. Without such a square nothing is clicked, and the caller notices by
        // its move count.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (state().LegalMap[x][y] == 1) return clickCell(x, y);
            }
        }
    }
};

TEST_F(FormView, ItemsAndShortcutsSwitchTheirOptionAndTheFileKeepsIt) {
    struct Item {
        Control item;
        Qt::Key key;
        const char* line;
    };
    // Each item is switched on by its shortcut, off by its action and on again. It has to end on,
    // because the second run further down expects to find all the options set.
    for (const Item& i : {Item{Control::LastMove1, Qt::Key_L, "LastMove=1"},
                          Item{Control::StatusLine1, Qt::Key_T, "StatusLine=1"},
                          Item{Control::MoveList1, Qt::Key_K, "MoveList=1"}}) {
        SCOPED_TRACE(i.line);
        EXPECT_FALSE(action(i.item)->isChecked()) << "off on a first run";
        QTest::keyClick(form.get(), i.key, Qt::ControlModifier);
        EXPECT_TRUE(action(i.item)->isChecked());
        EXPECT_TRUE(OptionOf(form->controller().view().options(), i.item));
        // The file is read while the form is still open, so this holds only if the option is
        // written at the moment it is switched and not when the window closes.
        EXPECT_TRUE(FileText(viewPath()).contains(QString::fromLatin1(i.line)));
        action(i.item)->trigger();
        EXPECT_FALSE(action(i.item)->isChecked());
        EXPECT_FALSE(OptionOf(form->controller().view().options(), i.item));
        action(i.item)->trigger();
    }
    // Coordinates has its menu item only.
    EXPECT_FALSE(action(Control::Coordinates1)->isChecked()) << "off on a first run";
    action(Control::Coordinates1)->trigger();
    EXPECT_TRUE(FileText(viewPath()).contains(QStringLiteral("Coordinates=1")));
    // A new run opens with all four on, the window grown for the panels
    // and the bands of coordinates, and still centred.
    form.reset();
    // The old form is gone before SetUp runs again on the same fixture object, so the options the
    // new form shows can only have come from the stored file.
    SetUp();
    for (const Control c : ViewItems) EXPECT_TRUE(action(c)->isChecked());
    // Both bands of a direction together: left and right for the width, top and bottom for the
    // height. The client area's offset two checks down is therefore half of this.
    const int band = 2 * ViewPanels::CoordinateBand;
    EXPECT_EQ(form->size(), clientAndBar(ClientWidth + band + MoveListWidget::Width,
                                         ClientHeight + band + StatusLineWidget::Height));
    EXPECT_EQ(client()->pos(), QPoint(band / 2, band / 2));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centring is checked only where the window fits the available area.
    if (screen.width() >= form->width() && screen.height() >= form->height()) {
        // QRect::center() rounds to whole pixels, so each axis may differ by one without the
        // window being off centre; the two together give the tolerance of 2.
        EXPECT_LE((form->geometry().center() - screen.center()).manhattanLength(), 2);
    }
}

TEST_F(FormView, CoordinatesNameTheColumnsAboveAndBelowAndTheRowsBeside) {
    const QImage before = ClientRendered(*form);
    action(Control::Coordinates1)->trigger();
    EXPECT_EQ(ClientRendered(*form), before) << "the client area is as it was";
    auto* panels = find<ViewPanels>("ViewPanels");
    const QImage picture = panels->grab().toImage();
    const double ratio = picture.devicePixelRatio();
    const int band = ViewPanels::CoordinateBand;
    // Dark pixels in a logical rectangle of the panels' picture.
    const auto inked = [&](const QRect& r) {
        // The grabbed picture is in device pixels while the callers pass logical ones, so the
        // rectangle is scaled first. At a ratio of 2, a strip 25 wide at x = 12 becomes 50 pixels
        // from x = 24.
        const QRect device(int(r.x() * ratio), int(r.y() * ratio), int(r.width() * ratio),
                           int(r.height() * ratio));
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive comparisons.
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                // qGray runs from 0 for black to 255 for white. One pixel below 100 is enough to
                // count as ink.
                if (qGray(picture.pixel(x, y)) < 100) return true;
            }
        }
        return false;
    };
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        // The square's top left corner in the panels' coordinates: the client area begins one band
        // in from the left and from the top.
        const int x = band + CellLeft(i), y = band + CellTop(i);
        EXPECT_TRUE(inked(QRect(x + 12, 0, 25, band))) << "a letter above";
        EXPECT_TRUE(inked(QRect(x + 12, band + ClientHeight, 25, band))) << "a letter below";
        EXPECT_TRUE(inked(QRect(0, y + 12, band, 25))) << "a digit at the left";
        EXPECT_TRUE(inked(QRect(band + ClientWidth, y + 12, band, 25))) << "a digit at the right";
        // Between two names the band is blank.
        EXPECT_FALSE(inked(QRect(x + 44, 0, 8, band))) << "blank between letters";
    }
    // A click on the board still plays the square under it.
    clickCell(4, 3);
    // The human's move and the computer's reply count as one each. The coordinates are still on
    // here, so the click reaches the board at its shifted place.
    EXPECT_EQ(state().MoveNumber, 2);
    action(Control::Coordinates1)->trigger();
    EXPECT_EQ(client()->pos(), QPoint(0, 0));
}

TEST_F(FormView, TheWindowGrowsByThePanelsAndTheClientAreaStaysInPlace) {
    struct Case {
        bool status, list;
    };
    // The cases run on one window, each starting from the state the last one left. The step from
    // status alone to list alone switches both at once, and the repeated first case checks that
    // the window shrinks back.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true},
                         Case{false, false}}) {
        SCOPED_TRACE(QStringLiteral("status %1, list %2").arg(c.status).arg(c.list).toStdString());
        // Triggering an action toggles it, so it is done only when the present state differs from
        // the one wanted.
        if (action(Control::StatusLine1)->isChecked() != c.status) {
            action(Control::StatusLine1)->trigger();
        }
        if (action(Control::MoveList1)->isChecked() != c.list)
            action(Control::MoveList1)->trigger();
        const int width = ClientWidth + (c.list ? MoveListWidget::Width : 0);
        const int height = ClientHeight + (c.status ? StatusLineWidget::Height : 0);
        EXPECT_EQ(form->size(), clientAndBar(width, height));
        EXPECT_EQ(client()->size(), QSize(ClientWidth, ClientHeight));
        EXPECT_EQ(client()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, form->menuBar()->height()));
        EXPECT_EQ(statusLine()->isVisible(), c.status);
        EXPECT_EQ(moveList()->isVisible(), c.list);
        if (c.status) {
            // The status line spans the full width, running under the move list as well, while the
            // list is only as high as the client area.
            EXPECT_EQ(statusLine()->geometry(),
                      QRect(0, ClientHeight, width, StatusLineWidget::Height));
        }
        if (c.list) {
            EXPECT_EQ(moveList()->geometry(),
                      QRect(ClientWidth, 0, MoveListWidget::Width, ClientHeight));
        }
    }
    // Last move changes no size.
    action(Control::LastMove1)->trigger();
    EXPECT_EQ(form->size(), clientAndBar(ClientWidth, ClientHeight));
}

TEST_F(FormView, AWindowThatGrowsPastTheScreenEdgeMovesBackOnIt) {
    const QRect screen = form->screen()->availableGeometry();
    // QRect::right() is one less than left plus width, so 1 is added to get the edge itself. On an
    // area 1920 wide from 0, a frame 400 wide goes to x = 1520 and touches the edge exactly. The
    // frame's size is used because move() places the frame, title bar included.
    form->move(screen.right() + 1 - form->frameGeometry().width(),
               screen.bottom() + 1 - form->frameGeometry().height());
    // The list adds width and the status line adds height, so the window is pushed over the right
    // edge and then over the bottom one.
    action(Control::MoveList1)->trigger();
    action(Control::StatusLine1)->trigger();
    const QRect frame = form->frameGeometry();
    if (frame.width() <= screen.width() && frame.height() <= screen.height()) {
        EXPECT_TRUE(screen.contains(frame)) << "the window lies off the screen by its growth";
    } else {
        // Too large for the screen: its top left corner, with the title bar
        // and the menu, stays on it.
        EXPECT_EQ(frame.topLeft(), screen.topLeft());
    }
}

TEST_F(FormView, WithTheOptionsOffTheClientAreaIsPaintedAsItAlwaysWas) {
    playFirstMove();
    // Taken after the first exchange, since the mark compared below needs a reply of the computer
    // to sit on.
    const QImage before = ClientRendered(*form);
    const BoardText board = ShownBoard(before);
    EXPECT_EQ(board, BoardOf(state())) << "the plain cells alone";

    // "Last move" changes the one cell of the computer's reply and nothing
    // else; the panels change nothing inside the client area.
    action(Control::LastMove1)->trigger();
    const QImage marked = ClientRendered(*form);
    // LastMove holds the column in its tens and the row in its units: 43 is column 4, row 3.
    const int reply = state().LastMove;
    const QRect cell(CellLeft(reply / 10), CellTop(reply % 10), CellSize, CellSize);
    // Picture pixels per logical pixel. Dividing by it below brings a changed pixel back to the
    // coordinates in which the cell is given.
    const double ratio = double(marked.width()) / ClientWidth;
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == before.pixel(x, y)) continue;
            ++changed;
            EXPECT_TRUE(cell.contains(int(x / ratio), int(y / ratio))) << x << ", " << y;
        }
    }
    // Without this the loop would also pass if the option had drawn nothing at all.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(At(ShownBoard(marked), reply / 10, reply % 10), 'O') << "the computer's white disc";
    // Last move is already on, so only the options still off are triggered. With all of them on,
    // the single trigger each in the next loop turns every one off.
    for (const Control c : ViewItems) {
        if (!action(c)->isChecked()) action(c)->trigger();
    }
    for (const Control c : ViewItems) action(c)->trigger();
    EXPECT_EQ(ClientRendered(*form), before);
    EXPECT_EQ(form->size(), clientAndBar(ClientWidth, ClientHeight));
}

// Keeps, for every position the search reports, the status line's text and
// whether the platform shows it as it stands.
class StatusProbe : public TForm1 {
public:
    using TForm1::TForm1;
    struct Moment {
        QString text;
        bool onScreen;
    };
    std::vector<Moment> moments;

    // The base class goes first, so that the text and the pixels recorded are those that follow
    // from this very progress report.
    void setProgress(int position) override {
        TForm1::setProgress(position);
        auto* line = findChild<StatusLineWidget*>(QStringLiteral("StatusLine"));
        const QImage shown = OnScreen(*this, line);
        // grab() paints the line anew, whereas OnScreen gives what the platform shows, so a
        // repaint still pending makes the two differ. QImage counts pictures of different formats
        // as unequal, hence the conversion.
        const QImage fresh = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
        moments.push_back({line->text(), shown == fresh});
    }
};

class ThinkingOnScreen : public FormView {
protected:
    // The fixture builds its form through this, which is what makes the cast to StatusProbe in the
    // test below valid.
    std::unique_ptr<TForm1> makeForm(SettingsFile settings) override {
        return std::make_unique<StatusProbe>(std::move(settings));
    }
};

TEST_F(ThinkingOnScreen, TheStatusLineSaysWexelIsThinkingWhileTheSearchRuns) {
    action(Control::StatusLine1)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(statusLine()->text(), QString::fromLatin1(YourMoveText));
    clickCell(4, 3);
    const auto& moments = static_cast<StatusProbe&>(*form).moments;
    // With no progress reported, the loop below would check nothing and still pass.
    ASSERT_FALSE(moments.empty());
    for (const StatusProbe::Moment& m : moments) {
        EXPECT_EQ(m.text, QString::fromLatin1(ThinkingText));
        EXPECT_TRUE(m.onScreen) << "the status line lags behind";
    }
    EXPECT_EQ(statusLine()->text(), QString::fromLatin1(YourMoveText));
}

TEST_F(FormView, EveryStatusTextFitsTheNarrowWindow) {
    action(Control::StatusLine1)->trigger();
    auto* text = find<QLabel>("StatusText");
    for (const char* t : {SetupText, ComputerToMoveText, HumanMustPassText, ComputerPassedText}) {
        SCOPED_TRACE(t);
        // The comparison with SetupText is one of addresses, not of characters. It works because
        // the loop runs over the constants themselves.
        StatusLine line{LightDisc, DarkDisc, t != SetupText, t, "Grand Master"};
        statusLine()->showLine(line);
        // A layout normally catches up when its event is handled. Activating it here puts the
        // labels in their new places before they are measured.
        statusLine()->layout()->activate();
        EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
        // right() is the last pixel column inside the label, so the furthest it may reach is the
        // width less 1.
        EXPECT_LE(text->geometry().right(), statusLine()->width() - 1);
        const auto* level = find<QLabel>("StatusLevel");
        if (t != SetupText) {
            EXPECT_GT(level->geometry().left(), text->geometry().right()) << "the level beside";
            EXPECT_LE(level->geometry().right(), statusLine()->width() - 1);
        }
    }
}

TEST_F(FormView, AClickOnTheMoveListShowsThatPosition) {
    action(Control::MoveList1)->trigger();
    playFirstMove();
    playAnotherMove();
    playAnotherMove();
    // Three exchanges of two moves each. A pass in between would upset the rows and move numbers
    // below, so the test stops here if the count is different.
    ASSERT_EQ(state().MoveNumber, 6);
    QListWidget* list = moveList();
    ASSERT_EQ(list->count(), 6);
    const auto clickRow = [&](int row) {
        // The click goes to the viewport because visualItemRect gives its rectangle in the
        // viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    };
    struct Step {
        int row, moveNumber;
    };
    // Row r stands for move r + 1. The steps go back, to the start, to the end and back again, so
    // later moves must stay in the list while an earlier position is shown. Row 0 is clicked from
    // move 3, where it can still be reached.
    for (const Step s : {Step{2, 3}, Step{0, 1}, Step{5, 6}, Step{1, 2}}) {
        SCOPED_TRACE(s.row);
        clickRow(s.row);
        EXPECT_EQ(state().MoveNumber, s.moveNumber);
        EXPECT_EQ(shown(), PaintedBoard(*form));
        // The four discs of the start position plus one for each move: row 2 shows move 3 and so 7
        // discs.
        EXPECT_EQ(Discs(shown()), s.moveNumber + 4);
        EXPECT_EQ(list->item(s.row)->background(), list->palette().brush(QPalette::Highlight))
            << "the shown entry highlighted";
    }
    // At move 2 the first entry is out of reach, as for the navigation
    // commands.
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    // A click on the disabled entry must leave the position as it is.
    clickRow(0);
    EXPECT_EQ(state().MoveNumber, 2);
}

TEST_F(FormView, EveryButtonSaysWhatItDoes) {
    form->controller().trigger(Control::Setupboard);
    struct Tip {
        const char* name;
        const char* text;
    };
    for (const Tip& t :
         {Tip{"dxButton1", "Go to the first move"}, Tip{"dxButton2", "Take back one move"},
          Tip{"dxButton3", "Replay the next move"}, Tip{"dxButton4", "Go to the last move"},
          Tip{"Hintb", "Show the move the computer expects from you"},
          Tip{"btnpass", "You have no move: let the computer play"},
          Tip{"white", "The computer takes white and moves now"},
          Tip{"black", "The computer takes black and moves now"},
          Tip{"putwhite", "Place white discs"}, Tip{"putblack", "Place black discs"},
          Tip{"putnothing", "Erase squares"}}) {
        EXPECT_EQ(find<QWidget>(t.name)->toolTip(), QString::fromLatin1(t.text)) << t.name;
    }
}

TEST_F(FormView, ClosingTheWindowStoresTheLevel) {
    QTest::keyClick(form.get(), Qt::Key_F2);
    // The key has already chosen another level, yet the file still holds the old number. This has
    // to be seen before closing, or the 5 found afterwards would not prove that the close wrote
    // it.
    ASSERT_TRUE(FileText(QString::fromStdString(settingsPath())).contains("Number=4"));
    form->close();
    EXPECT_TRUE(FileText(QString::fromStdString(settingsPath())).contains("Number=5"));
}

} // namespace
} // namespace wexel::test
