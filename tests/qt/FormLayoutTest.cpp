// The main window's fixed layout: window, controls, menu and tab order, at
// whatever device pixel ratio the test runs.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWindow>

#include <cstdlib>

#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"
#include "ui/qt/PictureButton.h"

namespace wexel::test {
namespace {

using FormLayout = FormTest;

// The menu bar's height depends on style and font, so it is read from the bar, not written as a
// number. The client area must start right below the bar, and the window must be exactly as wide
// as the client and as high as both together.
TEST_F(FormLayout, ClientAreaOpensAtItsDefaultSizeBelowTheMenuBar) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Wexel 5.5"));
    EXPECT_EQ(client()->size(), QSize(ClientWidth, ClientHeight));
    const QMenuBar* bar = form->menuBar();
    EXPECT_EQ(client()->mapTo(form.get(), QPoint(0, 0)), QPoint(0, bar->height()));
    EXPECT_EQ(form->size(), QSize(ClientWidth, bar->height() + ClientHeight));
    // Qt gives a fixed-size window equal minimum and maximum sizes, so a difference between the
    // two means the user can resize it.
    EXPECT_NE(form->minimumSize(), form->maximumSize()) << "resizable";

    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(client()->palette().color(QPalette::Window), QColor(235, 237, 211));
    const QImage shown = ClientRendered(*form);
    // Run at the scale factor the test was given, the same layout in
    // device pixels that many times larger.
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    // Multiplying a QSize by a double rounds each side to the nearest whole number, so at a
    // fractional ratio the expected size is a rounded one.
    EXPECT_EQ(shown.size(), QSize(ClientWidth, ClientHeight) * ratio);
    // The sample point is given in layout units, 2 from the left edge and 300 down. At ratio 2 it
    // reads device pixel 4, 600, the same spot of the window.
    EXPECT_EQ(shown.pixelColor(int(2 * ratio), int(300 * ratio)), QColor(235, 237, 211))
        << "the window colour around the board";
}

// Centred in each direction in which the window fits on the screen (at a
// scale factor of 2 the screen is less high than the window), else at the
// screen's edge.
TEST_F(FormLayout, OpensCentredOnThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Whether the window fits is decided with frameGeometry(), which includes the title bar and
    // borders. The centre is taken from geometry(), which leaves them out.
    const QRect frame = form->frameGeometry();
    const QPoint offset = form->geometry().center() - screen.center();
    if (frame.width() <= screen.width()) {
        // QRect::center() works in whole pixels, so a window of odd width on a screen of even
        // width cannot match exactly. The tolerance of 2 pixels takes up such rounding.
        EXPECT_LE(std::abs(offset.x()), 2)
            << "window centre off the screen centre by " << offset.x();
    } else {
        EXPECT_EQ(frame.left(), screen.left());
    }
    if (frame.height() <= screen.height()) {
        EXPECT_LE(std::abs(offset.y()), 2)
            << "window centre off the screen centre by " << offset.y();
    } else {
        EXPECT_EQ(frame.top(), screen.top());
    }
}

// What one label must look like at start-up. It has no size field, because the expected size
// follows from the text through sizeHint(). The position is compared with pos(), which is relative
// to the label's parent.
struct LabelCase {
    const char* name;
    int left, top;
    const char* text;
    // QFont::pixelSize() returns -1 for a font set in points, so this check also demands that the
    // label's font was set in pixels.
    int pixelSize;
    bool bold, italic;
};

TEST_F(FormLayout, LabelsSitAtTheirPlacesSizedToTheirText) {
    // The two counts read "2" because the start position has two discs of each colour. "lblover"
    // starts empty and gets its text later through setText().
    const LabelCase cases[] = {
        {"Label2", 16, 0, "wexel:", 11, false, true}, {"lblhdisc", 56, 0, "2", 11, false, true},
        {"Label3", 96, 0, "you:", 11, false, true},   {"lblpdisc", 128, 0, "2", 11, false, true},
        {"lblover", 200, 0, "", 11, true, false},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QLabel* label = find<QLabel>(c.name);
        // The lines below dereference the pointer, so a missing label has to end the test here
        // instead of only being recorded.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(c.left, c.top));
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(label->font().bold(), c.bold);
        EXPECT_EQ(label->font().italic(), c.italic);
        // Comparing with sizeHint() instead of fixed numbers keeps the check valid for whatever
        // font the test machine substitutes.
        EXPECT_EQ(label->size(), label->sizeHint()) << "sized to the text";
        EXPECT_FALSE(label->autoFillBackground()) << "the window colour shows behind";
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

// The text is set through the form and not on the QLabel, so the form has to resize the label
// itself. sizeHint() follows the new text at once, and a label left at its old size would no
// longer match it. The last check measures the text without its trailing space.
TEST_F(FormLayout, CountLabelsGrowWithTheirText) {
    form->setText(Control::lblover, "wexel wins ");
    const QLabel* label = find<QLabel>("lblover");
    EXPECT_EQ(label->text(), QStringLiteral("wexel wins "));
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("wexel wins")));
}

struct ButtonCase {
    const char* name;
    QRect geometry;
    const char* caption;
};

TEST_F(FormLayout, PushButtonsShowTheirWholeCaption) {
    form->controller().trigger(Control::Setupboard); // shows "white" and "black"
    // Rectangles are left, top, width and height, and neighbours share one pixel line. "dxButton1"
    // covers columns 8 to 40 and "dxButton2" starts at column 40; "white" covers rows 408 to 432
    // and "black" starts at row 432. Moving one button therefore means moving its neighbours too.
    const ButtonCase cases[] = {
        {"dxButton1", {8, 416, 33, 25}, "|<"},  {"dxButton2", {40, 416, 33, 25}, "<"},
        {"dxButton3", {72, 416, 33, 25}, ">"},  {"dxButton4", {104, 416, 33, 25}, ">|"},
        {"Hintb", {136, 416, 33, 25}, "?"},     {"btnpass", {184, 408, 57, 41}, "PASS"},
        {"white", {240, 408, 49, 25}, "white"}, {"black", {240, 432, 49, 25}, "black"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = find<QPushButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), c.geometry);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button->font().pixelSize(), 13);
        EXPECT_FALSE(button->font().bold());
        EXPECT_FALSE(button->font().italic());

        // initFrom() copies the widget's rectangle, font metrics and state but not the caption, so
        // the text is set by hand before the style is asked.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style reports the area left for the caption inside the button's frame. A caption
        // wider or higher than that area would be cut off, even though button->text() still
        // returned it in full.
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(contents.width(), button->fontMetrics().horizontalAdvance(button->text()));
        EXPECT_GE(contents.height(), button->fontMetrics().height());
    }
}

TEST_F(FormLayout, PictureButtonsShowTheirPicturesAndTakeNoFocus) {
    // The picture buttons are hidden until setup mode is entered, and a hidden button would leave
    // nothing of its picture in the rendered client area.
    form->controller().trigger(Control::Setupboard);
    struct Case {
        const char* name;
        QPoint at;
        bool disc;
        // Read only when "disc" is true; for the button without a disc the value has no effect.
        bool lightDisc;
    };
    const Case cases[] = {
        {"putwhite", {288, 408}, true, true},
        {"putblack", {288, 432}, true, false},
        {"putnothing", {336, 432}, false, false},
    };
    const QImage shown = ClientRendered(*form);
    // The ratio is worked out from the rendered picture itself, so the sample points below fit
    // whatever scale the window was drawn at.
    const double ratio = double(shown.width()) / ClientWidth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* button = find<PictureButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.at, QSize(49, 25)));
        // A button that takes no focus leaves the keyboard focus where it was when clicked. It
        // also stays out of the tab order, whose expected list names none of these three buttons.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        // The centre of the button is the centre of its 40 x 40 picture.
        const QColor centre =
            shown.pixelColor(int((c.at.x() + 24.5) * ratio), int((c.at.y() + 12.5) * ratio));
        // For "putwhite" the centre is 288 + 24.5 and 408 + 12.5, so device pixel 312, 420 at
        // ratio 1 and 625, 841 at ratio 2. The plain field must match its grey exactly, while the
        // discs are held only to a range of lightness on Qt's scale of 0 to 255, which leaves room
        // for shading.
        if (!c.disc) {
            EXPECT_EQ(centre, QColor(229, 229, 229)) << "only the light grey field";
        } else if (c.lightDisc) {
            EXPECT_GT(centre.lightness(), 200);
        } else {
            EXPECT_LT(centre.lightness(), 140);
        }
    }
}

// setProgress() in the play tests is expected to stop at 100, which rests on this maximum. A
// change to the range has to be made in both places.
TEST_F(FormLayout, ProgressBarRunsFromZeroToAHundred) {
    const auto* bar = find<QProgressBar>("moveprogress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(8, 448, 57, 9));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(FormLayout, TabOrderRunsFromHintThroughTheButtons) {
    const char* expected[] = {"Hintb",     "dxButton1", "dxButton2", "dxButton3",
                              "dxButton4", "btnpass",   "white",     "black"};
    QWidget* start = find<QWidget>("Hintb");
    QStringList order;
    QWidget* w = start;
    // Qt's focus chain is a ring, so the walk ends when it comes back to "Hintb". The test stands
    // at the end of the loop because w equals start at the beginning.
    do {
        // The chain also holds widgets that Tab skips and widgets outside the client area, so both
        // are filtered out. Hidden widgets stay in the chain, which is why "btnpass", "white" and
        // "black" are found without entering setup mode.
        if ((w->focusPolicy() & Qt::TabFocus) && client()->isAncestorOf(w))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QStringList want;
    for (const char* name : expected) want << QString::fromLatin1(name);
    // Comparing whole lists checks the order and also that no further control of the client area
    // accepts Tab.
    EXPECT_EQ(order, want);
}

// One expected menu entry. For a separator only the null name counts and the other fields are
// ignored. An empty shortcut becomes an empty QKeySequence, so it demands that the item has no
// shortcut.
struct ItemCase {
    const char* name; // nullptr: a separator
    const char* caption;
    const char* shortcut;
    bool checkable;
};

void ExpectMenu(const QMenu* menu, std::initializer_list<ItemCase> items) {
    const QList<QAction*> actions = menu->actions();
    // The loop below indexes the actions by the position of the expected item, so the counts have
    // to agree first. A failure here leaves only this function, and the calling test goes on with
    // its next menu.
    ASSERT_EQ(actions.size(), qsizetype(items.size()));
    int i = 0;
    for (const ItemCase& c : items) {
        const QAction* a = actions[i++];
        SCOPED_TRACE(c.name ? c.name : "separator");
        if (!c.name) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(a->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(a->text(), QString::fromLatin1(c.caption));
        // shortcut() returns only the first key of an action. Items with several keys need a
        // separate check of shortcuts(), as for "tback" and "forw".
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(a->isCheckable(), c.checkable);
    }
}

TEST_F(FormLayout, MenuBarHoldsGameLevelViewAndAbout) {
    const QList<QAction*> top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Game"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("Level"));
    EXPECT_EQ(top[2]->text(), QStringLiteral("View"));
    EXPECT_EQ(top[3]->text(), QStringLiteral("About"));
    EXPECT_EQ(top[3]->menu(), nullptr) << "About is a command on the bar itself";
    EXPECT_EQ(top[3]->objectName(), QStringLiteral("About1"));

    ExpectMenu(top[0]->menu(), {
                                   {"New_game", "New game", "Ctrl+N", false},
                                   {"Change_side", "Switch colors", "Ctrl+S", false},
                                   {nullptr, "", "", false},
                                   {"tback", "Take back", "Del", false},
                                   {"forw", "Forward", "Ins", false},
                                   {"Showmoves1", "Show moves", "Ctrl+M", true},
                                   {"Invertdiscs1", "Invert discs", "Ctrl+D", true},
                                   {"Hint1", "Hint", "Ctrl+H", false},
                                   {nullptr, "", "", false},
                                   {"Opengame1", "Open game...", "Ctrl+O", false},
                                   {"OpenRecent1", "Open recent", "", false},
                                   {"Savegame1", "Save game...", "Ctrl+Shift+S", false},
                                   {"Copymoves1", "Copy moves", "Ctrl+C", false},
                                   {"Pastegame1", "Paste game", "Ctrl+V", false},
                                   {nullptr, "", "", false},
                                   {"Setupboard", "Setup Board", "", true},
                                   {nullptr, "", "", false},
                                   {"Quit1", "Quit", "Ctrl+Q", false},
                               });
    // The order of the keys matters: Del and Ins have to come first, since the first key is the
    // one ExpectMenu compares.
    EXPECT_EQ(action(Control::tback)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Del")),
                                   QKeySequence(QStringLiteral("Ctrl+Z")),
                                   QKeySequence(QStringLiteral("Backspace"))}));
    EXPECT_EQ(action(Control::forw)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ins")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
    // The trailing spaces in "Fun1 " and "Grand Master   " are part of the compared captions;
    // trimming them on one side only makes the test fail.
    ExpectMenu(top[1]->menu(), {
                                   {"Fun11", "Fun1 ", "", true},
                                   {"Fun21", "Fun2", "", true},
                                   {nullptr, "", "", false},
                                   {"Candidatemaster1", "Amateur", "F1", true},
                                   {"Master1", "Expert", "F2", true},
                                   {"Gmaster1", "Master", "F3", true},
                                   {"Wexel1", "Grand Master   ", "F4", true},
                               });
    ExpectMenu(top[2]->menu(), {
                                   {"LastMove1", "Last move", "Ctrl+L", true},
                                   {"StatusLine1", "Status line", "Ctrl+T", true},
                                   {"MoveList1", "Move list", "Ctrl+K", true},
                                   {"Coordinates1", "Coordinates", "", true},
                                   {"MoveValues1", "Move values", "", true},
                                   {"GameChart1", "Game chart", "", true},
                               });

    // The group is taken from one level item and the other five are compared with it. Since an
    // exclusive group unchecks the old item when another is checked, an item outside it could show
    // a second check mark.
    const QActionGroup* group = action(Control::Fun11)->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    for (Control c : {Control::Fun21, Control::Candidatemaster1, Control::Master1,
                      Control::Gmaster1, Control::Wexel1}) {
        EXPECT_EQ(action(c)->actionGroup(), group);
    }
}

TEST_F(FormLayout, StartUpShowsTheStartPositionAndItsCheckMarks) {
    // The board is written row by row from the top, with "/" between rows: "o" is a light disc,
    // "x" a dark one, "*" a marked legal move and "." an empty square. The star in the third group
    // is column 4, row 3.
    EXPECT_EQ(shown(), "......../......../...*..../..*ox.../...xo*../....*.../......../........");
    EXPECT_TRUE(action(Control::Showmoves1)->isChecked());
    EXPECT_FALSE(action(Control::Invertdiscs1)->isChecked());
    EXPECT_FALSE(action(Control::Setupboard)->isChecked());
    EXPECT_TRUE(action(Control::Candidatemaster1)->isChecked()) << "no settings file: Amateur";
    // The menu item and the "?" button run the same command, so they have to be disabled together.
    EXPECT_FALSE(action(Control::Hint1)->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Hintb")->isEnabled());
    for (const char* hidden : {"btnpass", "white", "black", "putwhite", "putblack", "putnothing"}) {
        // isHidden() reports whether the widget itself was hidden, whereas !isVisible() would also
        // hold for any control of a window not yet shown.
        EXPECT_TRUE(find<QWidget>(hidden)->isHidden()) << hidden;
    }
}

} // namespace
} // namespace wexel::test
