/*
 * Drives board setup through the window fixture: controls are triggered, squares clicked, and the
 * game state is then compared with what the window shows. An edit changes the board, the disc
 * counters and the move number together, so the move number can stand for a position nobody played
 * to. Leaving through the menu item only ends the mode, while "white" and "black" also record the
 * position and let the computer answer. The tests on leaving therefore look at the recorded
 * entries and at whose turn it is, as well as at the board. Squares are coded as ten times the
 * column plus the row, so 45 is column 4, row 5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ComputerTurn.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/GameFixture.h"
#include "support/PlainRules.h"

namespace wexel {
namespace {

using SetupMode = test::GameFixture;

// These five are visible only while setup is on. A control added to the mode belongs in this list,
// or the visibility loops will not notice it.
constexpr Control SetupControls[] = {Control::putwhite, Control::putblack, Control::putnothing,
                                     Control::white, Control::black};

// Entering and leaving without an edit must not count as a move: the move number is still 0 at the
// end, unlike after an exit through "white" or "black".
TEST_F(SetupMode, MenuItemSwitchesTheModeAndItsControls) {
    trigger(Control::Setupboard);
    EXPECT_EQ(g().SetupModeOn, 1);
    EXPECT_TRUE(w.isChecked(Control::Setupboard));
    for (const Control c : SetupControls) EXPECT_TRUE(w.visible(c));
    trigger(Control::Setupboard);
    EXPECT_EQ(g().SetupModeOn, 0);
    EXPECT_FALSE(w.isChecked(Control::Setupboard));
    for (const Control c : SetupControls) EXPECT_FALSE(w.visible(c));
    EXPECT_EQ(g().MoveNumber, 0);
}

TEST_F(SetupMode, ClicksAdjustTheCountersByTheirTable) {
    // The three numbers are differences from the start position, which has move number 0 and two
    // discs a side. The move number follows the discs on the board: filling an empty square adds
    // 1, emptying an occupied one takes 1 away, recolouring leaves it. White on 45 thus expects 0,
    // +1, -1, which is 3 computer discs and 1 human disc.
    struct Case {
        Control piece;
        int x, y; // a square holding: 44 computer, 45 human, 11 nothing
        int moveNumber, computer, human;
        int image;
    } cases[] = {
        {Control::putnothing, 4, 4, -1, -1, 0, EmptyCell},
        {Control::putnothing, 4, 5, -1, 0, -1, EmptyCell},
        {Control::putnothing, 1, 1, 0, 0, 0, EmptyCell},
        {Control::putwhite, 1, 1, +1, +1, 0, LightDisc},
        {Control::putblack, 1, 1, +1, 0, +1, DarkDisc},
        {Control::putwhite, 4, 5, 0, +1, -1, LightDisc},
        {Control::putblack, 4, 4, 0, -1, +1, DarkDisc},
        {Control::putwhite, 4, 4, 0, 0, 0, LightDisc},
    };
    for (const Case& c : cases) {
        // New game puts the counters back to 0, 2 and 2, so the rows do not add up. It also ends
        // setup, which is why the mode is entered again for each row.
        trigger(Control::New_game);
        trigger(Control::Setupboard);
        trigger(c.piece);
        // The triggers above may paint cells too; with the log emptied here, the count of one
        // below concerns the click alone.
        w.clearPaintLog();
        clickSquare(c.x, c.y);
        EXPECT_EQ(g().MoveNumber, c.moveNumber) << c.x << c.y;
        EXPECT_EQ(g().ComputerDiscs, 2 + c.computer) << c.x << c.y;
        EXPECT_EQ(g().HumanDiscs, 2 + c.human) << c.x << c.y;
        ASSERT_EQ(w.painted.size(), 1u) << "only the edited cell is painted";
        EXPECT_EQ(w.painted[0].image, c.image);
        // lblhdisc carries the computer's count and lblpdisc the human's. Swapping them would go
        // unnoticed in rows that leave both sides with equal counts.
        EXPECT_EQ(w.textOf(Control::lblhdisc), std::to_string(g().ComputerDiscs));
        EXPECT_EQ(w.textOf(Control::lblpdisc), std::to_string(g().HumanDiscs));
    }
}

// White is chosen so that a click wrongly taken for a square would show: on an empty square it
// would raise the move number to 1 and the computer's discs to 3.
TEST_F(SetupMode, ClicksOffTheBoardChangeNothing) {
    trigger(Control::Setupboard);
    trigger(Control::putwhite);
    w.clearPaintLog();
    for (const auto& [x, y] : {std::pair{200, 405}, {392, 200}, {2, 2}, {395, 459}}) {
        clickPixel(x, y);
    }
    EXPECT_TRUE(w.painted.empty());
    EXPECT_EQ(g().MoveNumber, 0);
    EXPECT_EQ(g().ComputerDiscs, 2);
}

// No piece is chosen first, so this also holds the rule that a fresh game starts setup with the
// emptying piece. The move number goes from 0 to -4, so code that uses it as an index must expect
// negative values during setup.
TEST_F(SetupMode, EmptyingTheCentreLeavesMoveNumberMinusFour) {
    trigger(Control::Setupboard);
    for (const int s : {44, 45, 54, 55}) clickSquare(s / 10, s % 10);
    EXPECT_EQ(g().MoveNumber, -4);
    EXPECT_EQ(g().ComputerDiscs, 0);
    EXPECT_EQ(g().HumanDiscs, 0);
}

// Black is chosen only once. The discs on 11 and 22 come out as the human's only if neither New
// game nor leaving and entering setup resets the choice.
TEST_F(SetupMode, ChosenPieceSurvivesNewGameAndReentering) {
    trigger(Control::Setupboard);
    trigger(Control::putblack);
    trigger(Control::New_game);
    EXPECT_EQ(g().SetupModeOn, 0);
    EXPECT_FALSE(w.visible(Control::white));
    trigger(Control::Setupboard);
    clickSquare(1, 1);
    EXPECT_EQ(g().Board[11], HumanCode);
    trigger(Control::Setupboard);
    trigger(Control::Setupboard);
    clickSquare(2, 2);
    EXPECT_EQ(g().Board[22], HumanCode);
}

TEST_F(SetupMode, WhiteAndBlackHandTheSetPositionToTheComputer) {
    for (const Control button : {Control::white, Control::black}) {
        trigger(Control::New_game);
        trigger(Control::Setupboard);
        const std::string picture = screen();
        trigger(button);
        // "black" gives the computer the dark discs. The colours on the board must not change, so
        // the side codes are exchanged instead: 44, the computer's at the start, is recorded as
        // the human's.
        const bool exchanged = button == Control::black;
        EXPECT_EQ(g().ComputerImage, exchanged ? DarkDisc : LightDisc);
        EXPECT_EQ(g().SetupModeOn, 0);
        for (const Control c : SetupControls) EXPECT_FALSE(w.visible(c));
        // Recorded as a move of its own, then answered by the computer.
        EXPECT_EQ(g().RecordLength, 2);
        EXPECT_EQ(g().GameRecord[1].Board[44], exchanged ? HumanCode : ComputerCode);
        EXPECT_EQ(g().GameRecord[1].ComputerDiscs, 2);
        EXPECT_EQ(g().GameRecord[1].SquareWeights[11], 30);
        EXPECT_EQ(g().HumanToMove[1], 0);
        EXPECT_EQ(g().ComputerDiscs, test::CountCode(g(), ComputerCode));
        EXPECT_EQ(g().HumanDiscs, test::CountCode(g(), HumanCode));
        // The set-up position, as recorded, shows every disc in the colour it
        // had in setup: one more exchange, and the first position is entry 1.
        const std::vector<int> moves = test::PlainMoves(g().Board, HumanCode);
        // The computer's answer was move 2, so the human's move makes 3 and the next reply 4.
        // Going back to the first position then has to cross several entries before it reaches the
        // set-up one.
        ASSERT_FALSE(moves.empty());
        clickSquare(moves[0] / 10, moves[0] % 10);
        ASSERT_EQ(g().MoveNumber, 4);
        trigger(Control::dxButton1);
        ASSERT_EQ(g().MoveNumber, 1);
        std::string discs = picture;
        // The picture was taken in setup, before the exit, and its "+" cells are not discs. They
        // are blanked so that the comparison rests on the discs alone.
        std::replace(discs.begin(), discs.end(), '+', '.');
        EXPECT_EQ(screen(), discs);
    }
}

TEST_F(SetupMode, BlackWhileTheComputerPlaysWhiteKeepsThePicture) {
    trigger(Control::Setupboard);
    trigger(Control::putwhite);
    clickSquare(1, 1); // a white disc: the computer's while it plays white
    trigger(Control::putblack);
    clickSquare(8, 8);
    trigger(Control::putnothing);
    clickSquare(4, 4);
    // Off and on again through the menu: the edits must outlast this, as no exit through a colour
    // has recorded them yet.
    trigger(Control::Setupboard);
    trigger(Control::Setupboard);
    trigger(Control::black);
    trigger(Control::dxButton1); // the set-up position, as recorded
    EXPECT_EQ(w.picture().at(1, 1), LightDisc);
    EXPECT_EQ(w.picture().at(8, 8), DarkDisc);
    EXPECT_EQ(w.picture().at(4, 4), EmptyCell);
    EXPECT_EQ(g().Board[11], HumanCode) << "white belongs to the human now";
}

TEST_F(SetupMode, WhiteDiscWhileTheComputerPlaysBlackStaysWhite) {
    trigger(Control::Change_side); // the computer plays black
    trigger(Control::Setupboard);
    trigger(Control::putwhite);
    clickSquare(1, 1);
    EXPECT_EQ(w.picture().at(1, 1), LightDisc);
    EXPECT_EQ(g().Board[11], HumanCode);
    // The click paints its own cell, whereas a redraw derives the image from the side code and the
    // computer's colour. Both ways must agree that a human code is white here.
    controller->Bupdate();
    EXPECT_EQ(w.picture().at(1, 1), LightDisc) << "after a redraw";
    trigger(Control::putblack);
    clickSquare(8, 1);
    EXPECT_EQ(w.picture().at(8, 1), DarkDisc);
    EXPECT_EQ(g().Board[81], ComputerCode);
    // Taken before the exit, because the computer's answer may move the number past the recorded
    // entry. The move number after Switch colors is not assumed, hence the range check before it
    // is used as an index.
    const int recorded = g().MoveNumber + 1;
    trigger(Control::white);
    ASSERT_TRUE(recorded >= 1 && recorded < RecordSize);
    EXPECT_EQ(g().GameRecord[recorded].Board[11], ComputerCode);
    EXPECT_EQ(g().GameRecord[recorded].ComputerImage, LightDisc);
    EXPECT_EQ(g().GameRecord[recorded].Board[81], HumanCode);
}

TEST_F(SetupMode, EndingSetupOnAFinishedBoardAnnouncesTheResult) {
    trigger(Control::Setupboard);
    trigger(Control::putwhite);
    // The range 11 to 88 also holds codes such as 19 and 20 that are no squares, so these are
    // skipped. Filling the 60 empty squares brings the move number to 60; the four centre clicks
    // only recolour or change nothing.
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s)) clickSquare(s / 10, s % 10);
    }
    ASSERT_EQ(g().ComputerDiscs, 64);
    const int moveNumber = g().MoveNumber;
    trigger(Control::white);
    EXPECT_EQ(w.textOf(Control::lblover), ComputerWinsText);
    EXPECT_EQ(g().MoveNumber, moveNumber + 1) << "recorded, then no move";
    EXPECT_EQ(g().ComputerDiscs, 64);
}

// The menu exit records nothing and leaves the turn mark of the current move number as it was. The
// human's move and the reply make 2, the added disc makes 3, and with a mark of 0 there no click
// may play.
TEST_F(SetupMode, LeavingThroughTheMenuRefusesClicksWhereTheTurnMarkSaysComputer) {
    clickSquare(4, 3);
    ASSERT_EQ(g().MoveNumber, 2);
    trigger(Control::Setupboard);
    trigger(Control::putblack);
    clickSquare(1, 1); // move number 3, whose turn mark is 0
    trigger(Control::Setupboard);
    const std::string before = screen();
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s)) clickSquare(s / 10, s % 10);
    }
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(g().MoveNumber, 3);
    // "white" or "black" settle whose turn it is.
    trigger(Control::Setupboard);
    trigger(Control::white);
    EXPECT_EQ(HumanToMoveAt(g(), g().MoveNumber), 1);
}

TEST_F(SetupMode, LeavingSetupForgetsAnOldComputerPassAndWipesOldMarkers) {
    // A position in which the computer has no move: the turn passes.
    trigger(Control::Setupboard);
    trigger(Control::putnothing);
    // What remains is black on 11 and white on 12. White cannot enclose 11, which lies at the
    // edge, so the computer passes; black can enclose 12 by playing 13, the single marker expected
    // below.
    for (const int s : {44, 45, 54, 55}) clickSquare(s / 10, s % 10);
    trigger(Control::putblack);
    clickSquare(1, 1);
    trigger(Control::putwhite);
    clickSquare(1, 2);
    // Both flags are set by hand as leftovers of an earlier pass. If the exit kept them, the
    // computer's pass would look like the second in a row and end the game. The flag of 1 found
    // afterwards belongs to the new pass.
    g().ComputerPassFlag = 1;
    g().HumanPassFlag = 1;
    trigger(Control::white);
    // Not a double pass: the computer simply had no move.
    EXPECT_EQ(w.textOf(Control::lblover), "");
    EXPECT_EQ(g().ComputerPassFlag, 1);
    EXPECT_FALSE(w.visible(Control::btnpass));
    // Markers of the start position are gone; only the human's move shows.
    EXPECT_EQ(test::MarkersOnScreen(w), 1);
    EXPECT_EQ(w.picture().at(1, 3), MoveMarker);
}

TEST_F(SetupMode, EditedPositionsNeverShowEntriesOfTheOldLine) {
    clickSquare(4, 3);
    // The hint is read again for each click, since it changes with the position. Three human moves
    // with three replies give move number 6.
    clickSquare(g().HintColumn, g().HintRow);
    clickSquare(g().HintColumn, g().HintRow);
    ASSERT_EQ(g().MoveNumber, 6);
    trigger(Control::tback);
    trigger(Control::tback);
    trigger(Control::tback); // at 3, entries 4..6 ahead
    trigger(Control::Setupboard);
    trigger(Control::putwhite);
    clickSquare(1, 1);
    clickSquare(8, 8);       // move number 5
    // Two added discs raise the number from 3 to 5 without recording anything, so entries 4 and 5
    // still hold the abandoned line. Stepping back from 6 must land on 3, and stepping forward
    // from 3 on 6.
    trigger(Control::white); // records 6, the computer answers with 7
    ASSERT_EQ(g().MoveNumber, 7);
    trigger(Control::tback);
    EXPECT_EQ(g().MoveNumber, 6);
    trigger(Control::tback);
    EXPECT_EQ(g().MoveNumber, 3) << "entries 4 and 5 are not part of this line";
    EXPECT_EQ(g().Board[11], Empty);
    trigger(Control::forw);
    EXPECT_EQ(g().MoveNumber, 6);
    EXPECT_EQ(g().Board[11], ComputerCode);
}

} // namespace
} // namespace wexel
