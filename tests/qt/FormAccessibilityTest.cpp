// The window for assistive technology, through Qt's accessibility
// interfaces: the board as a table of 64 named cells, the controls' names
// and descriptions, and (FormAnnouncements) what the game tells after each
// move and pass. Qt hands events on only while a bridge to assistive
// technology is active, which the offscreen platform never has: the
// announcements run on X with an AT-SPI bus of their own
// (run-with-accessibility.sh).
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "game/Rules.h"
#include "tests/qt/FormFixture.h"
#include "tests/support/BoardFixture.h"
#include "ui/GameController.h"
#include "ui/qt/BoardView.h"

namespace wexel::test {
namespace {

// What assistive technology heard: each event's kind and the name or
// description it would read.
struct Heard {
    QAccessible::Event type;
    QString text;
};
std::vector<Heard>* Listener = nullptr;

void Record(QAccessibleEvent* event) {
    if (!Listener) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface) return;
    QString text;
    if (event->type() == QAccessible::DescriptionChanged)
        text = iface->text(QAccessible::Description);
    if (event->type() == QAccessible::NameChanged || event->type() == QAccessible::Focus)
        text = iface->text(QAccessible::Name);
    Listener->push_back({event->type(), text});
}

class FormAccessibility : public FormTest {
protected:
    BoardView* board() const { return find<BoardView>("board"); }
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(board()); }
    QString cellName(int column, int row) const {
        return table()->tableInterface()->cellAt(row - 1, column - 1)->text(QAccessible::Name);
    }
    // The descriptions the board was given since the last call.
    QStringList told() {
        QTest::qWait(10);
        QStringList texts;
        for (const Heard& h : heard) {
            if (h.type == QAccessible::DescriptionChanged) texts << h.text;
        }
        heard.clear();
        return texts;
    }

    std::vector<Heard> heard;
};

class FormAnnouncements : public FormAccessibility {
protected:
    void SetUp() override {
        FormAccessibility::SetUp();
        // The bridge comes up once the program has found the bus.
        for (int i = 0; i < 150 && !QAccessible::isActive(); ++i) QTest::qWait(20);
        ASSERT_TRUE(QAccessible::isActive()) << "no bridge to assistive technology";
        previous_ = QAccessible::installUpdateHandler(Record);
        Listener = &heard;
    }
    void TearDown() override {
        Listener = nullptr;
        QAccessible::installUpdateHandler(previous_);
        FormAccessibility::TearDown();
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(FormAccessibility, BoardIsATableOfSixtyFourNamedCells) {
    QAccessibleInterface* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Board"));
    EXPECT_EQ(t->childCount(), 64);
    ASSERT_NE(t->tableInterface(), nullptr);
    EXPECT_EQ(t->tableInterface()->rowCount(), 8);
    EXPECT_EQ(t->tableInterface()->columnCount(), 8);
    EXPECT_EQ(t->tableInterface()->columnDescription(5), QStringLiteral("f"));
    EXPECT_EQ(t->tableInterface()->rowDescription(4), QStringLiteral("5"));
    EXPECT_EQ(t->parent()->object(), client()) << "one of the client area's children";

    // Every cell is a child at its place, found again by its index and by
    // its position on the screen.
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            QAccessibleInterface* cell = t->tableInterface()->cellAt(row - 1, column - 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->parent(), t);
            EXPECT_EQ(t->indexOfChild(cell), (row - 1) * 8 + column - 1);
            const QRect square(client()->mapToGlobal(QPoint(CellLeft(column), CellTop(row))),
                               QSize(CellSize, CellSize));
            EXPECT_EQ(cell->rect(), square);
            EXPECT_EQ(t->childAt(square.center().x(), square.center().y()), cell);
        }
    }
}

TEST_F(FormAccessibility, CellsAreNamedBySquareAndWhatTheyShow) {
    // The start position: discs of both colours and the markers.
    EXPECT_EQ(cellName(4, 4), QStringLiteral("d4, white"));
    EXPECT_EQ(cellName(5, 4), QStringLiteral("e4, black"));
    EXPECT_EQ(cellName(5, 6), QStringLiteral("e6, empty, legal move"));
    EXPECT_EQ(cellName(1, 1), QStringLiteral("a1, empty"));

    clickCell(6, 5);
    form->controller().trigger(Control::Hint1);
    const int hx = state().HintColumn, hy = state().HintRow;
    ASSERT_TRUE(hx >= 1 && hx <= 8 && hy >= 1 && hy <= 8);
    EXPECT_EQ(cellName(6, 5), QStringLiteral("f5, black"));
    EXPECT_EQ(cellName(hx, hy),
              QString::fromStdString(std::string{char('a' + hx - 1), char('0' + hy)}) +
                  QStringLiteral(", hint"));
    EXPECT_EQ(cellName(4, 3), QStringLiteral("d3, empty")) << "no longer a legal move";

    // Show moves off: the markers go, and with them the words.
    form->controller().trigger(Control::Showmoves1);
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            EXPECT_FALSE(cellName(column, row).contains(QStringLiteral("legal")));
        }
    }
}

TEST_F(FormAccessibility, TheCursorsCellHasTheFocusAndCellsCanBePlayed) {
    QTest::keyClick(form->windowHandle(), Qt::Key_Up); // the cursor on d4
    QTest::keyClick(form->windowHandle(), Qt::Key_Up); // d3
    ASSERT_TRUE(board()->hasFocus());
    QAccessibleInterface* d3 = table()->tableInterface()->cellAt(2, 3);
    EXPECT_TRUE(d3->state().focused);
    EXPECT_TRUE(d3->state().focusable);
    EXPECT_FALSE(table()->tableInterface()->cellAt(3, 3)->state().focused);
    EXPECT_EQ(table()->focusChild(), d3);

    // The press action of c4 plays it, as a click would.
    QAccessibleInterface* c4 = table()->tableInterface()->cellAt(3, 2);
    ASSERT_NE(c4->actionInterface(), nullptr);
    EXPECT_EQ(c4->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    c4->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(state().Board[34], HumanCode);
    EXPECT_EQ(state().MoveNumber, 2);
    EXPECT_EQ(c4->text(QAccessible::Name), QStringLiteral("c4, black"));
}

TEST_F(FormAccessibility, ControlsHaveNamesAndDescriptions) {
    struct Case {
        const char* object;
        const char* name;
    };
    const Case cases[] = {
        {"dxButton1", "First position"},
        {"dxButton2", "Take back"},
        {"dxButton3", "Forward"},
        {"dxButton4", "Last position"},
        {"Hintb", "Hint"},
        {"btnpass", "Pass"},
        {"white", "Wexel takes white"},
        {"black", "Wexel takes black"},
        {"putwhite", "White disc"},
        {"putblack", "Black disc"},
        {"putnothing", "Empty square"},
        {"moveprogress", "Computer's search"},
        {"lblhdisc", "2"},
        {"lblpdisc", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(find<QWidget>(c.object));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
    }
}

TEST_F(FormAnnouncements, TheCursorsCellGetsTheFocus) {
    QTest::keyClick(form->windowHandle(), Qt::Key_Up); // the cursor on d4
    QTest::keyClick(form->windowHandle(), Qt::Key_Up); // d3
    std::vector<QString> focused;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::Focus) focused.push_back(h.text);
    }
    ASSERT_GE(focused.size(), 2u);
    EXPECT_EQ(focused[focused.size() - 2], QStringLiteral("d4, white"));
    EXPECT_EQ(focused.back(), QStringLiteral("d3, empty, legal move"));
}

TEST_F(FormAnnouncements, EachMoveAndPassIsTold) {
    heard.clear();
    clickCell(4, 3);
    int reply = 0;
    for (int s = 11; s <= 88; ++s) {
        if (state().GameRecord[1].Board[s] == Empty && state().Board[s] == ComputerCode) reply = s;
    }
    const QString replyName =
        QString::fromStdString({char('a' + reply / 10 - 1), char('0' + reply % 10)});
    // The cells that changed said so, the square played among them.
    bool renamed = false;
    for (const Heard& h : heard) {
        renamed |= h.type == QAccessible::NameChanged && h.text == QStringLiteral("d3, black");
    }
    EXPECT_TRUE(renamed);
    EXPECT_EQ(told(),
              QStringList{QStringLiteral("You played d3. Wexel played ") + replyName + '.'});
    EXPECT_EQ(table()->text(QAccessible::Description),
              QStringLiteral("You played d3. Wexel played ") + replyName + '.');
    clickCell(1, 1);
    EXPECT_EQ(told(), QStringList{}) << "a refused click tells nothing";

    // The human must pass; the computer takes a3 and the human must pass
    // again.
    GameState& g = form->controller().state();
    SetBoard(g, "C......H H....... ........ ........ ........ ........ ........ ........");
    g.MoveNumber = 20;
    UpdateHumanPassFlag(g);
    form->controller().trigger(Control::btnpass);
    EXPECT_EQ(told(), QStringList{QStringLiteral(
                          "You pass. Wexel played a3. You have no move: press PASS.")});

    // The human takes c1; the computer has no move; then c8 ends the game.
    SetBoard(g, "HC...... ........ ........ ........ ........ ........ ........ HC......");
    g.MoveNumber = 20;
    g.HumanPassFlag = 0;
    g.ComputerPassFlag = 0;
    HumanToMoveAt(g, 20) = 1;
    clickCell(3, 1);
    EXPECT_EQ(told(), QStringList{QStringLiteral("You played c1. Wexel passes.")});
    clickCell(3, 8);
    EXPECT_EQ(told(), QStringList{QStringLiteral("You played c8. Game over: you win.")});
}

} // namespace
} // namespace wexel::test
