// The marker of the last move on the board: which disc carries it after each
// kind of turn, through redraws and navigation, and that without the option
// the board is painted as it always was.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/ViewFixture.h"

namespace wexel::test {
namespace {

using Squares = std::vector<int>;

class LastMove : public ViewFixture {
protected:
    LastMove() { trigger(Control::LastMove1); }
};

TEST_F(LastMove, MarksEachMoveInTheMoversColourAndARedrawKeepsIt) {
    Squares duringSearch;
    w->onProgress = [&](int) {
        if (w->progress.size() == 1) duringSearch = markedSquares();
    };
    clickSquare(4, 3);
    EXPECT_EQ(duringSearch, Squares{43}) << "the human's move, while the computer thinks";

    const int reply = g().LastMove;
    ASSERT_TRUE(IsPlayingSquare(reply));
    EXPECT_EQ(g().Board[reply], ComputerCode);
    EXPECT_EQ(markedSquares(), Squares{reply});
    EXPECT_EQ(w->picture().at(reply / 10, reply % 10), MarkedDisc(g().ComputerImage));
    EXPECT_EQ(g().GameRecord[1].LastMove, 43);
    EXPECT_EQ(g().GameRecord[2].LastMove, reply);

    controller->Bupdate();
    EXPECT_EQ(markedSquares(), Squares{reply});
}

TEST_F(LastMove, NavigationMarksTheMoveThatLedToTheShownEntry) {
    playFirstLegalMove();
    playFirstLegalMove();
    ASSERT_EQ(g().MoveNumber, 4);
    struct Step {
        Control command;
        int entry;
    };
    for (const Step s : {Step{Control::tback, 3}, Step{Control::forw, 4},
                         Step{Control::dxButton1, 1}, Step{Control::dxButton4, 4}}) {
        SCOPED_TRACE(s.entry);
        trigger(s.command);
        ASSERT_EQ(g().MoveNumber, s.entry);
        EXPECT_EQ(markedSquares(), Squares{g().GameRecord[s.entry].LastMove});
    }
}

TEST_F(LastMove, NoMarkerAtTheStartAfterAPassOrInASetUpPosition) {
    EXPECT_TRUE(markedSquares().empty()) << "start-up";
    playFirstLegalMove();
    trigger(Control::New_game);
    EXPECT_TRUE(markedSquares().empty()) << "New game";

    startFrom(ComputerPassesAfterC1);
    clickSquare(3, 1);
    ASSERT_EQ(g().ComputerPassFlag, 1);
    EXPECT_EQ(g().LastMove, 0);
    EXPECT_TRUE(markedSquares().empty()) << "the computer passed";

    // A setup edit takes the marker away at once, and the set-up position
    // handed to the computer has none.
    trigger(Control::New_game);
    playFirstLegalMove();
    ASSERT_EQ(markedSquares().size(), 1u);
    trigger(Control::Setupboard);
    trigger(Control::putblack);
    clickSquare(1, 1);
    EXPECT_TRUE(markedSquares().empty()) << "setup edit";
    Squares duringSearch{-1};
    w->progress.clear();
    w->onProgress = [&](int) {
        if (w->progress.size() == 1) duringSearch = markedSquares();
    };
    trigger(Control::black);
    EXPECT_TRUE(duringSearch.empty()) << "the set-up position";
    EXPECT_EQ(g().GameRecord[g().MoveNumber - 1].LastMove, 0);
    EXPECT_EQ(markedSquares(), Squares{g().LastMove}) << "the computer's move after it";
}

TEST_F(LastMove, ASetupClickThatLeavesTheLastMoveAsItWasKeepsItsMarker) {
    playFirstLegalMove();
    const int reply = g().LastMove;
    ASSERT_EQ(g().Board[reply], ComputerCode);
    trigger(Control::Setupboard);
    // The computer plays white: the white piece is its disc, already there.
    trigger(Control::putwhite);
    clickSquare(reply);
    EXPECT_EQ(g().LastMove, reply);
    EXPECT_EQ(markedSquares(), Squares{reply});
    controller->Bupdate();
    EXPECT_EQ(markedSquares(), Squares{reply}) << "as a redraw shows it";

    trigger(Control::putblack);
    clickSquare(reply);
    EXPECT_EQ(g().LastMove, 0);
    EXPECT_TRUE(markedSquares().empty()) << "an edit of the square itself";
}

TEST_F(LastMove, SwitchingItRepaintsOnlyTheLastMoveAndOffLeavesThePlainBoard) {
    trigger(Control::LastMove1); // off again
    playFirstLegalMove();
    trigger(Control::Hint1);
    const wexel::BoardPicture plain = w->picture();
    EXPECT_TRUE(markedSquares().empty());

    const int reply = g().LastMove;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        w->clearPaintLog();
        trigger(Control::LastMove1);
        EXPECT_EQ(w->marksLastMove(), on);
        ASSERT_EQ(w->painted.size(), 1u);
        EXPECT_EQ(SquareOf(w->painted[0].column, w->painted[0].row), reply);
        const int disc = g().ComputerImage;
        EXPECT_EQ(w->painted[0].image, on ? MarkedDisc(disc) : disc);
    }
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(w->picture().at(x, y), plain.at(x, y));
    }
}

} // namespace
} // namespace wexel::test
