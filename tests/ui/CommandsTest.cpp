#include <gtest/gtest.h>

#include "engine/ComputerTurn.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/GameFixture.h"
#include "support/SameBytes.h"

namespace wexel {
namespace {

constexpr const char* StartScreen = "........\n"
                                    "........\n"
                                    "...+....\n"
                                    "..+WB...\n"
                                    "...BW+..\n"
                                    "....+...\n"
                                    "........\n"
                                    "........";

using TurnFlow = test::GameFixture;

TEST(StartUp, WindowShowsTheStartPositionWithTheControlsOfANewGame) {
    test::ScratchFolder folder;
    test::RecordingWindow w;
    GameController controller(w, SettingsFile(folder.path() / "wexel" / "Rizuze.ini"));
    const GameState& g = controller.state();
    EXPECT_FALSE(w.visible(Control::btnpass));
    EXPECT_TRUE(w.isChecked(Control::Showmoves1));
    EXPECT_FALSE(w.isChecked(Control::Invertdiscs1));
    EXPECT_FALSE(w.enabled(Control::Hint1));
    EXPECT_FALSE(w.enabled(Control::Hintb));
    EXPECT_FALSE(w.isChecked(Control::Setupboard));
    for (const Control c : {Control::putwhite, Control::putblack, Control::putnothing,
                            Control::white, Control::black}) {
        EXPECT_FALSE(w.visible(c));
    }
    EXPECT_TRUE(w.isChecked(Control::Candidatemaster1));
    EXPECT_EQ(g.LevelNumber, 4);
    EXPECT_EQ(g.HintBlocked, 1);
    EXPECT_EQ(g.ShowMovesOn, 1);
    EXPECT_EQ(g.SetupPiece, 0);
    EXPECT_EQ(w.textOf(Control::lblhdisc), "2");
    EXPECT_EQ(w.textOf(Control::lblpdisc), "2");
    EXPECT_EQ(w.textOf(Control::lblover), "");

    std::string screen;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) screen.push_back(".WB+h"[w.picture().at(x, y)]);
        if (y < 8) screen.push_back('\n');
    }
    EXPECT_EQ(screen, StartScreen);
    EXPECT_TRUE(test::SameBytes(test::ReadBytes(folder.path() / "wexel" / "Rizuze.ini"),
                                "[Level]\nNumber=4\n"));
}

TEST_F(TurnFlow, ClickPixelsMapToCellsWithSharedLinesGoingRightAndDown) {
    struct Case {
        int x, y, column, row;
    } cases[] = {
        {52, 100, 1, 2}, {53, 100, 2, 2},  {100, 63, 2, 1},   {100, 64, 2, 2},
        {5, 16, 1, 1},   {388, 399, 8, 8}, {4, 100, 0, 2},    {389, 100, 9, 2},
        {100, 15, 2, 0}, {100, 400, 2, 9}, {395, 459, 9, 10},
    };
    for (const Case& c : cases) {
        clickPixel(c.x, c.y);
        EXPECT_EQ(g().ClickColumn, c.column) << c.x << "," << c.y;
        EXPECT_EQ(g().ClickRow, c.row) << c.x << "," << c.y;
    }
    EXPECT_EQ(g().MoveNumber, 0) << "none of these is a legal move";
}

TEST_F(TurnFlow, RefusedClicksRedrawNothingAndStartNoComputerMove) {
    for (const auto& [x, y] : {std::pair{4, 200}, {389, 200}, {200, 15}, {200, 400}, {395, 459}}) {
        w.clearPaintLog();
        clickPixel(x, y);
        EXPECT_TRUE(w.painted.empty()) << x << "," << y;
    }
    w.clearPaintLog();
    clickSquare(4, 4); // occupied
    clickSquare(1, 1); // flips nothing
    EXPECT_TRUE(w.painted.empty());
    EXPECT_EQ(screen(), StartScreen);
    EXPECT_EQ(g().MoveNumber, 0);
}

TEST_F(TurnFlow, LegalClickIsAnsweredByTheComputerInTheSameHandler) {
    clickSquare(4, 3);
    EXPECT_EQ(g().MoveNumber, 2);
    EXPECT_EQ(g().HumanToMove[2], 1);
    EXPECT_EQ(g().HintBlocked, 0);
    EXPECT_TRUE(w.enabled(Control::Hint1));
    EXPECT_FALSE(w.enabled(Control::Change_side));
    EXPECT_FALSE(w.enabled(Control::Invertdiscs1));
    EXPECT_GT(test::MarkersOnScreen(w), 0);
    EXPECT_EQ(g().ComputerDiscs + g().HumanDiscs, 6);
}

TEST_F(TurnFlow, PassOnlyWhenTheHumanMustPass) {
    trigger(Control::btnpass);
    EXPECT_EQ(g().MoveNumber, 0);
    EXPECT_EQ(screen(), StartScreen);
    // A position in which the human has no move but the computer has.
    test::SetBoard(g(), "C......H H....... ........ ........ ........ ........ ........ ........");
    g().MoveNumber = 20;
    UpdateHumanPassFlag(g());
    ASSERT_EQ(g().HumanPassFlag, 1);
    trigger(Control::btnpass);
    EXPECT_EQ(g().MoveNumber, 21);
    EXPECT_EQ(g().Board[13], ComputerCode);
}

TEST_F(TurnFlow, PassThatEndsTheGameHidesPass) {
    // Neither side has a move: the human's pass ends the game.
    test::SetBoard(g(), "C......H ........ ........ ........ ........ ........ ........ ........");
    g().MoveNumber = 20;
    UpdateHumanPassFlag(g());
    w.setVisible(Control::btnpass, true);
    trigger(Control::btnpass);
    EXPECT_EQ(w.textOf(Control::lblover), DrawText);
    EXPECT_FALSE(w.visible(Control::btnpass));
}

TEST_F(TurnFlow, SwitchColorsOnceMakesTheComputerOpenWithBlack) {
    w.clearPaintLog();
    trigger(Control::Change_side);
    // The picture before the computer's move is the start picture.
    ASSERT_GE(w.painted.size(), 64u);
    EXPECT_EQ(w.painted[3 * 8 + 3].image, LightDisc) << "44 stays white, now the human's";
    EXPECT_EQ(g().ComputerImage, DarkDisc);
    EXPECT_EQ(g().HumanImage, LightDisc);
    EXPECT_EQ(g().MoveNumber, 1);
    EXPECT_EQ(g().HumanToMove[1], 1);
    EXPECT_FALSE(w.enabled(Control::Change_side));
    EXPECT_FALSE(w.enabled(Control::Invertdiscs1));
    EXPECT_EQ(g().ComputerDiscs, test::CountCode(g(), ComputerCode));
    const std::string afterFirstMove = screen();
    trigger(Control::Change_side);
    EXPECT_EQ(screen(), afterFirstMove);
    EXPECT_EQ(g().MoveNumber, 1);

    // New game gives the human black and the first move again.
    trigger(Control::New_game);
    EXPECT_EQ(g().ComputerImage, LightDisc);
    EXPECT_EQ(screen(), StartScreen);
    EXPECT_TRUE(w.enabled(Control::Change_side));
    EXPECT_TRUE(w.enabled(Control::Invertdiscs1));
    EXPECT_EQ(w.textOf(Control::lblover), "           ");
}

TEST_F(TurnFlow, InvertDiscsTwiceRestoresTheStandardStart) {
    trigger(Control::Invertdiscs1);
    EXPECT_TRUE(w.isChecked(Control::Invertdiscs1));
    EXPECT_EQ(screen(), "........\n"
                        "........\n"
                        "....+...\n"
                        "...BW+..\n"
                        "..+WB...\n"
                        "...+....\n"
                        "........\n"
                        "........");
    trigger(Control::Invertdiscs1);
    EXPECT_FALSE(w.isChecked(Control::Invertdiscs1));
    EXPECT_EQ(screen(), StartScreen);
    trigger(Control::Invertdiscs1);
    trigger(Control::New_game);
    EXPECT_EQ(g().Board[44], HumanCode);
    EXPECT_EQ(g().HumanImage, DarkDisc);
    EXPECT_EQ(g().ComputerDiscs, 2);
    EXPECT_EQ(g().HumanDiscs, 2);
    clickSquare(3, 5);
    EXPECT_EQ(g().MoveNumber, 2) << "the human moves first";
    trigger(Control::Invertdiscs1);
    EXPECT_EQ(g().MoveNumber, 2) << "only at move 0";
}

TEST_F(TurnFlow, InvertAndSwitchKeepTheCountsEqualToAnEditedCentre) {
    // A setup that leaves move 0 with an emptied centre square and an extra
    // disc elsewhere.
    trigger(Control::Setupboard);
    trigger(Control::putnothing);
    clickSquare(4, 4);
    trigger(Control::putwhite);
    clickSquare(1, 1);
    trigger(Control::Setupboard);
    ASSERT_EQ(g().MoveNumber, 0);
    for (const Control command :
         {Control::Invertdiscs1, Control::Invertdiscs1, Control::Change_side}) {
        trigger(command);
        EXPECT_EQ(g().ComputerDiscs, test::CountCode(g(), ComputerCode));
        EXPECT_EQ(g().HumanDiscs, test::CountCode(g(), HumanCode));
        EXPECT_EQ(w.textOf(Control::lblpdisc), std::to_string(g().HumanDiscs));
    }
}

TEST_F(TurnFlow, HintShowsTheExpectedReplyOnlyWhileAvailable) {
    trigger(Control::Hint1);
    EXPECT_EQ(screen(), StartScreen) << "no hint before the computer has moved";
    clickSquare(4, 3);
    ASSERT_EQ(g().MoveNumber, 2);
    const int x = g().HintColumn;
    const int y = g().HintRow;
    ASSERT_TRUE(x >= 1 && x <= 8 && y >= 1 && y <= 8);
    EXPECT_EQ(g().LegalMap[x][y], 1);
    trigger(Control::Hintb);
    EXPECT_EQ(w.picture().at(x, y), HintMarker);
    // A repaint request takes it away; activation shows it again.
    controller->Bupdate();
    EXPECT_EQ(w.picture().at(x, y), MoveMarker);
    controller->activated();
    EXPECT_EQ(w.picture().at(x, y), HintMarker);
    // Show moves off wipes markers and the plus; on brings the markers only.
    trigger(Control::Showmoves1);
    EXPECT_FALSE(w.isChecked(Control::Showmoves1));
    EXPECT_EQ(test::MarkersOnScreen(w), 0);
    EXPECT_EQ(w.picture().at(x, y), EmptyCell);
    trigger(Control::Showmoves1);
    EXPECT_TRUE(w.isChecked(Control::Showmoves1));
    EXPECT_EQ(w.picture().at(x, y), MoveMarker);
}

TEST_F(TurnFlow, HintStaysBlockedAfterTakeBackUntilTheComputerMovesAgain) {
    clickSquare(4, 3);
    clickSquare(g().HintColumn, g().HintRow);
    ASSERT_EQ(g().MoveNumber, 4);
    trigger(Control::tback);
    trigger(Control::forw);
    w.clearPaintLog();
    trigger(Control::Hint1);
    controller->activated();
    EXPECT_TRUE(w.painted.empty());
    EXPECT_FALSE(w.enabled(Control::Hintb));
}

TEST_F(TurnFlow, HintOnATakenOrIllegalSquareShowsNothing) {
    clickSquare(4, 3);
    const int x = g().HintColumn;
    const int y = g().HintRow;
    // After a computer pass the stored reply may be taken by then.
    g().Board[SquareOf(x, y)] = HumanCode;
    w.clearPaintLog();
    trigger(Control::Hint1);
    EXPECT_TRUE(w.painted.empty());
    // Or still empty but no longer a move for the human.
    test::SetBoard(g(), "C......H H....... ........ ........ ........ ........ ........ ........");
    g().HintColumn = 3;
    g().HintRow = 5;
    trigger(Control::Hint1);
    EXPECT_TRUE(w.painted.empty());
    // The stored "the human must pass" shows nothing either.
    g().HintColumn = 1;
    g().HintRow = -1;
    trigger(Control::Hint1);
    EXPECT_TRUE(w.painted.empty());
}

TEST_F(TurnFlow, GameBegunWithSwitchColorsOffersTheFirstHintAfterTheSecondComputerMove) {
    trigger(Control::Change_side);
    ASSERT_EQ(g().MoveNumber, 1);
    EXPECT_TRUE(w.enabled(Control::Hint1));
    w.clearPaintLog();
    trigger(Control::Hint1);
    EXPECT_TRUE(w.painted.empty());
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && g().MoveNumber == 1) clickSquare(s / 10, s % 10);
    }
    ASSERT_EQ(g().MoveNumber, 3);
    trigger(Control::Hint1);
    EXPECT_EQ(w.picture().at(g().HintColumn, g().HintRow), HintMarker);
}

TEST_F(TurnFlow, RepaintMarksTheHumansMovesEvenWhereTheComputerIsToMove) {
    clickSquare(4, 3);
    clickSquare(g().HintColumn, g().HintRow);
    trigger(Control::dxButton1); // entry 1: the computer to move
    EXPECT_EQ(test::MarkersOnScreen(w), 0);
    controller->Bupdate();
    EXPECT_GT(test::MarkersOnScreen(w), 0);
}

TEST_F(TurnFlow, AboutShowsTheBoxAndLeavesTheGameAlone) {
    clickSquare(4, 3);
    const std::string before = screen();
    trigger(Control::About1);
    EXPECT_EQ(w.aboutShown, 1);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(g().MoveNumber, 2);
}

TEST_F(TurnFlow, NewGameStoresTheChosenLevel) {
    trigger(Control::Gmaster1);
    trigger(Control::New_game);
    EXPECT_TRUE(
        test::SameBytes(test::ReadBytes(settings().path()), "[Level]\nNumber=6\n"));
    EXPECT_TRUE(w.isChecked(Control::Gmaster1));
}

} // namespace
} // namespace wexel
