#include <gtest/gtest.h>

#include <cstring>

#include "game/Navigation.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

// A game recorded as the turn flow records it: the human and a computer that
// always takes its first legal square alternate.
class RecordedGame : public ::testing::Test {
protected:
    std::unique_ptr<GameState> g = test::StartGame();
    test::RecordingWindow w;

    void humanMoves() {
        for (int s = 11; s <= 88; ++s) {
            if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
            g->ClickColumn = s / 10;
            g->ClickRow = s % 10;
            PlayHumanMove(*g, w);
            if (g->HumanMoveDone == 1) return;
        }
        FAIL() << "the human has no move";
    }

    void computerMoves() {
        for (int s = 11; s <= 88; ++s) {
            if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
            g->CurrentSquare = s;
            CollectFlipsComputer(*g);
            if (g->BlockedDirections == 8) continue;
            const int flips = g->FlipCount - 1;
            for (int i = 1; i <= flips; ++i) g->Board[g->FlipList[i]] = ComputerCode;
            g->Board[s] = ComputerCode;
            g->ComputerDiscs += flips + 1;
            g->HumanDiscs -= flips;
            HumanToMoveAt(*g, g->MoveNumber) = 0;
            RecordPosition(*g);
            UpdateHumanPassFlag(*g);
            HumanToMoveAt(*g, g->MoveNumber) = g->HumanPassFlag == 1 ? 0 : 1;
            return;
        }
        FAIL() << "the computer has no move";
    }

    void exchanges(int n) {
        for (int i = 0; i < n; ++i) {
            humanMoves();
            computerMoves();
        }
    }

    bool showsEntry(int n) const {
        return std::memcmp(g->Board, g->GameRecord[n].Board, sizeof g->Board) == 0 &&
               g->MoveNumber == n && g->ComputerDiscs == g->GameRecord[n].ComputerDiscs &&
               g->HumanDiscs == g->GameRecord[n].HumanDiscs;
    }

    void allowHint() {
        g->HintBlocked = 0;
        w.setEnabled(Control::Hint1, true);
        w.setEnabled(Control::Hintb, true);
    }
};

TEST_F(RecordedGame, TakeBackAndStartDoNothingBelowMoveThree) {
    exchanges(1);
    ASSERT_EQ(g->MoveNumber, 2);
    w.setText(Control::lblover, "you win    ");
    allowHint();
    w.clearPaintLog();
    takeback(*g, w);
    startpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(2));
    EXPECT_TRUE(w.painted.empty());
    EXPECT_EQ(w.textOf(Control::lblover), "you win    ");
    EXPECT_EQ(g->HintBlocked, 0);
    EXPECT_TRUE(w.enabled(Control::Hint1));
}

TEST_F(RecordedGame, TakeBackStepsOneRecordedMoveAndNeverBelowEntryTwo) {
    exchanges(1);
    humanMoves();
    ASSERT_EQ(g->MoveNumber, 3);
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(2));
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(2));
}

TEST_F(RecordedGame, StartShowsEntryOneWhereTheComputerIsToMove) {
    exchanges(3);
    startpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(1));
    EXPECT_EQ(test::MarkersOnScreen(w), 0);
    g->ClickColumn = 3;
    g->ClickRow = 4;
    PlayHumanMove(*g, w);
    EXPECT_EQ(g->HumanMoveDone, 0);
    forward(*g, w);
    EXPECT_TRUE(showsEntry(2));
    const auto legal = test::LegalSquares(*g, HumanCode);
    EXPECT_FALSE(legal.empty());
    EXPECT_EQ(test::MarkersOnScreen(w), static_cast<int>(legal.size()));
}

TEST_F(RecordedGame, ForwardAndEndDoNothingAtTheEndOfTheRecord) {
    exchanges(2);
    w.clearPaintLog();
    forward(*g, w);
    endpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(4));
    EXPECT_TRUE(w.painted.empty());
}

TEST_F(RecordedGame, EndJumpsToTheLastRecordedPosition) {
    exchanges(4);
    startpositionClick(*g, w);
    forward(*g, w);
    EXPECT_TRUE(showsEntry(2));
    endpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(8));
}

TEST_F(RecordedGame, TakeBackAndStartClearTheResultAndBlockTheHintForwardAndEndDoNot) {
    exchanges(3);
    for (auto command : {takeback, startpositionClick}) {
        w.setText(Control::lblover, "wexel wins ");
        allowHint();
        endpositionClick(*g, w);
        command(*g, w);
        EXPECT_EQ(w.textOf(Control::lblover), "            ");
        EXPECT_EQ(g->HintBlocked, 1);
        EXPECT_FALSE(w.enabled(Control::Hint1));
        EXPECT_FALSE(w.enabled(Control::Hintb));
    }
    for (auto command : {forward, endpositionClick}) {
        startpositionClick(*g, w);
        w.setText(Control::lblover, "wexel wins ");
        allowHint();
        command(*g, w);
        EXPECT_EQ(w.textOf(Control::lblover), "wexel wins ");
        EXPECT_EQ(g->HintBlocked, 0);
        EXPECT_TRUE(w.enabled(Control::Hint1));
    }
}

TEST_F(RecordedGame, NewMoveAfterTakingBackEndsTheRecordThere) {
    exchanges(3);
    takeback(*g, w);
    takeback(*g, w);
    ASSERT_EQ(g->MoveNumber, 4);
    humanMoves();
    EXPECT_EQ(g->MoveNumber, 5);
    EXPECT_EQ(g->RecordLength, 5);
    forward(*g, w);
    EXPECT_EQ(g->MoveNumber, 5);
}

TEST_F(RecordedGame, PassButtonShowsExactlyWhenTheHumanHasNoMoveAndThePassFlagIsCleared) {
    exchanges(2);
    // Entry 5: a position in which the human has no move, whoever is to
    // move, and the computer has one (a1).
    test::SetBoard(*g, "........ H....... C....... C....... C....... C....... C....... C.......");
    RecordPosition(*g);
    g->ComputerPassFlag = 1;
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(4));
    EXPECT_FALSE(w.visible(Control::btnpass));
    EXPECT_EQ(g->HumanPassFlag, 0);
    EXPECT_EQ(g->ComputerPassFlag, 0);
    g->ComputerPassFlag = 1;
    endpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(5));
    EXPECT_TRUE(w.visible(Control::btnpass));
    EXPECT_EQ(g->HumanPassFlag, 1);
    EXPECT_EQ(g->ComputerPassFlag, 0);
    EXPECT_EQ(w.textOf(Control::lblhdisc), "6");
    EXPECT_EQ(w.textOf(Control::lblpdisc), "1");
}

TEST_F(RecordedGame, PassButtonStaysHiddenInAFinishedPosition) {
    exchanges(2);
    // Entry 5: neither side has a move.
    test::SetBoard(*g, "........ ........ ........ ...CC... ...CC... ........ ........ HH......");
    RecordPosition(*g);
    takeback(*g, w);
    endpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(5));
    EXPECT_EQ(g->HumanPassFlag, 1);
    EXPECT_FALSE(w.visible(Control::btnpass));
}

TEST_F(RecordedGame, EntriesOfAnEarlierGameAreNeverShown) {
    exchanges(5); // entries 1..10 of an earlier game
    SetUpStartPosition(*g, false);
    // A setup adds nine discs, one move number each, without recording; the
    // first edit takes every entry from move 1 on out of the line.
    g->MoveNumber = 9;
    LeaveLineAbove(*g, 0);
    RecordPosition(*g);
    ASSERT_EQ(g->MoveNumber, 10);
    takeback(*g, w);
    startpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(10));
    RecordPosition(*g);
    RecordPosition(*g);
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(11));
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(10));
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(10));
    endpositionClick(*g, w);
    startpositionClick(*g, w);
    EXPECT_TRUE(showsEntry(10));
}

TEST_F(RecordedGame, TakingBackPastASkippedStretchLandsOnTheLastEntryBeforeIt) {
    exchanges(3); // entries 1..6
    takeback(*g, w);
    takeback(*g, w); // at 4, entries 5 and 6 still ahead
    // A setup adds three discs (4 -> 7): the entries from 5 on leave the line.
    g->MoveNumber = 7;
    LeaveLineAbove(*g, 4);
    RecordPosition(*g);
    takeback(*g, w);
    EXPECT_TRUE(showsEntry(4));
    forward(*g, w);
    EXPECT_TRUE(showsEntry(8));
}

} // namespace
} // namespace wexel
