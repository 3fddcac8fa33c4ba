// The status line: the sides' colours and the text for every situation of
// the turn flow, after Switch colors and both exits of board setup, with the
// marker of the last move in each; and that it says the computer is thinking
// while the search runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "tests/ui/ViewFixture.h"
#include "ui/StatusLine.h"

namespace wexel::test {
namespace {

// The item is triggered in the constructor, so it is in force before a test body starts. The
// members are public because the lambdas in the table of situations call them from outside the
// class.
class Status : public ViewFixture {
public:
    Status() { trigger(Control::StatusLine1); }

    // Replaces the board first and enters setup afterwards, since startFrom begins a new game and
    // that would end the mode. The exit through the given colour records the position and has the
    // computer answer it.
    void handOverInSetup(const char* picture, Control colour) {
        startFrom(picture);
        trigger(Control::Setupboard);
        trigger(colour);
    }
};

// One row of the table: reach leads from a new game to the situation, and the other fields say
// what the line and the board must then show.
struct Situation {
    const char* name;
    std::function<void(Status&)> reach;
    std::string text;
    int computerImage;
    // A move led to the position shown, and its disc carries the marker.
    bool marked;
};

TEST_F(Status, SaysWhoseTurnItIsAndMarksTheLastMoveInEverySituation) {
    // Without this item no disc would carry the marker, and the rows with marked set would fail.
    trigger(Control::LastMove1);
    const Situation situations[] = {
        {"start", [](Status&) {}, YourMoveText, LightDisc, false},
        {"after the computer's reply", [](Status& t) { t.clickSquare(4, 3); }, YourMoveText,
         LightDisc, true},
        {"the computer passed",
         [](Status& t) {
             // The first row is HC.C, so c1 turns b1 and leaves HHHC. The computer's d1 has only
             // the edge beyond those three discs, so it passes. A pass leaves no last move, hence
             // no marker.
             t.startFrom(ComputerPassesAfterC1);
             t.clickSquare(3, 1);
         },
         ComputerPassedText, LightDisc, false},
        {"the human must pass",
         [](Status& t) { t.handOverInSetup(HumanPassesAfterC1, Control::white); },
         HumanMustPassText, LightDisc, true},
        {"over, the computer won",
         [](Status& t) {
             // The mirrored case: CH.H is answered with c1, giving CCCH, and the human's d1 can
             // enclose nothing. PASS then lets the computer take e1, which makes five discs to
             // none.
             t.handOverInSetup(HumanPassesAfterC1, Control::white);
             t.trigger(Control::btnpass);
         },
         "Game over: wexel 5, you 0", LightDisc, true},
        {"over, the human won",
         [](Status& t) {
             t.startFrom(ComputerPassesAfterC1);
             t.clickSquare(3, 1);
             t.clickSquare(5, 1);
         },
         "Game over: wexel 0, you 5", LightDisc, true},
        {"setup on", [](Status& t) { t.trigger(Control::Setupboard); }, SetupText, LightDisc,
         false},
        {"a recorded position with the computer to move",
         [](Status& t) {
             // Two moves and two replies give four entries. The first one holds the human's
             // opening move, so the computer is next; as the record goes on, the text is not the
             // one for the end of the record.
             t.playFirstLegalMove();
             t.playFirstLegalMove();
             t.trigger(Control::dxButton1);
         },
         ComputerToMoveText, LightDisc, true},
        {"a recorded position with the human to move",
         [](Status& t) {
             t.playFirstLegalMove();
             t.playFirstLegalMove();
             // Back from entry 4 to entry 2, the computer's first reply, after which the human is
             // to move.
             t.trigger(Control::tback);
             t.trigger(Control::tback);
         },
         YourMoveText, LightDisc, true},
        {"after Switch colors", [](Status& t) { t.trigger(Control::Change_side); }, YourMoveText,
         DarkDisc, true},
        {"after setup through white",
         [](Status& t) {
             // The computer plays dark before setup, so the light image expected here can come
             // only from the exit through "white".
             t.trigger(Control::Change_side);
             t.trigger(Control::Setupboard);
             t.trigger(Control::white);
         },
         YourMoveText, LightDisc, true},
        {"after setup through black",
         [](Status& t) {
             t.trigger(Control::Setupboard);
             t.trigger(Control::black);
         },
         YourMoveText, DarkDisc, true},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        // A situation can leave setup on or the game over; a new game keeps that from leaking into
        // the next row.
        trigger(Control::New_game);
        s.reach(*this);
        EXPECT_EQ(panel->status.Text, s.text);
        EXPECT_EQ(panel->status.ComputerImage, s.computerImage);
        // The two plain disc images add up to 3, so one side's image gives the other's.
        EXPECT_EQ(panel->status.HumanImage, 3 - s.computerImage);
        EXPECT_EQ(panel->status.ShowsSides, s.text != SetupText);
        // Compares what the panel was last told with a status worked out afresh from the game. A
        // change of the game that fails to update the panel shows up here even if the text happens
        // to fit.
        EXPECT_EQ(panel->status, StatusOf(g(), false)) << "the line follows the game";
        if (s.marked) {
            // The move is held in three places that must agree: the entry shown, the game's own
            // LastMove and the marked cell on the screen. Zero means no move, which is why the
            // entry is checked to be a real square first.
            const int square = g().GameRecord[g().MoveNumber].LastMove;
            ASSERT_TRUE(IsPlayingSquare(square)) << "the entry shown holds its move";
            EXPECT_EQ(g().LastMove, square);
            EXPECT_EQ(markedSquares(), std::vector<int>{square});
        } else {
            EXPECT_EQ(g().LastMove, 0);
            EXPECT_TRUE(markedSquares().empty());
        }
    }
}

TEST_F(Status, SaysTheComputerIsThinkingWhileTheSearchRuns) {
    std::vector<std::string> duringSearch;
    // Assigning the handler replaces any set before, so it has to call searchRunning itself before
    // it reads the text.
    w->onProgress = [&](int) {
        controller->searchRunning();
        duringSearch.push_back(panel->status.Text);
    };
    const std::size_t before = panel->statuses.size();
    clickSquare(4, 3);
    ASSERT_FALSE(duringSearch.empty());
    for (const std::string& text : duringSearch) EXPECT_EQ(text, ThinkingText);
    // The search may report progress many times, but the panel is told only when the status
    // changes: one update for thinking and one for the outcome.
    EXPECT_EQ(panel->statuses.size(), before + 2) << "once thinking, once the outcome";
    EXPECT_EQ(panel->status.Text, YourMoveText);
}

// In the board strings C is the computer, H the human and a dot an empty square, eight characters
// to a row from row 1 down. The text names the computer's count first.
struct Ending {
    const char* name;
    const char* board;
    std::string text;
};

// Covers the separate ways a game can end. In the last board the lone C has only empty squares
// between it and either H, so neither side can enclose anything although 61 squares are free. The
// start position at the end guards against a check that calls every game over.
TEST(StatusOf, TellsTheResultOfAGameOverEachWay) {
    const Ending endings[] = {
        {"a full board, drawn",
         "CCCCCCCC"
         "CCCCCCCC"
         "CCCCCCCC"
         "CCCCCCCC"
         "HHHHHHHH"
         "HHHHHHHH"
         "HHHHHHHH"
         "HHHHHHHH",
         "Game over: wexel 32, you 32"},
        {"one side without discs",
         "HHH....."
         "........"
         "........"
         "........"
         "........"
         "........"
         "........"
         "........",
         "Game over: wexel 0, you 3"},
        {"neither side can move",
         "C......H"
         "........"
         "........"
         "........"
         "........"
         "........"
         "........"
         "H.......",
         "Game over: wexel 1, you 2"},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        auto g = StartGame();
        SetBoard(*g, e.board);
        EXPECT_TRUE(GameIsOver(*g));
        EXPECT_EQ(StatusOf(*g, false).Text, e.text);
    }
    auto g = StartGame();
    EXPECT_FALSE(GameIsOver(*g));
}

// A position in which the computer moves next: ">" shows its move while the
// record goes on above it, and at the end of the record there is none to see.
TEST(StatusOf, TellsWhetherTheComputersMoveIsRecordedAbove) {
    auto g = StartGame();
    RecordingWindow w;
    // The move is read from the click fields, so they must be set before the call. Column 6, row 5
    // encloses 55 between itself and the human's 45. Calling the rule directly leaves out the
    // computer's reply, and the game rests at move 1.
    g->ClickColumn = 6;
    g->ClickRow = 5;
    PlayHumanMove(*g, w);
    ASSERT_EQ(g->HumanMoveDone, 1);
    ASSERT_EQ(g->MoveNumber, 1);
    ASSERT_EQ(HumanToMoveAt(*g, 1), 0) << "the computer moves next";
    const struct {
        int recordLength;
        std::string text;
    } cases[] = {{1, ComputerToMoveAtEndText}, {2, ComputerToMoveText}, {3, ComputerToMoveText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordLength);
        // Only the length is changed, not the entries: with move number 1, a length of 1 means the
        // end of the record, and 2 or 3 mean that something follows.
        g->RecordLength = c.recordLength;
        EXPECT_EQ(StatusOf(*g, false).Text, c.text);
    }
}

// The control names do not match the names shown: Master1 is "Expert", while "Master" belongs to
// Gmaster1. The pairs have to be kept as they stand here.
TEST_F(Status, NamesTheLevel) {
    const struct {
        Control item;
        const char* name;
    } levels[] = {
        {Control::Fun11, "Fun1"},   {Control::Fun21, "Fun2"},     {Control::Candidatemaster1, "Amateur"},
        {Control::Master1, "Expert"}, {Control::Gmaster1, "Master"}, {Control::Wexel1, "Grand Master"},
    };
    for (const auto& l : levels) {
        trigger(l.item);
        EXPECT_EQ(panel->status.Level, l.name);
    }
}

TEST(StatusOf, SaysWhoseTurnItIsWhereTheHumanHasNoMove) {
    // The human's d2 has no move; the computer (a1, c1) has e3.
    const char* board = "C.C....."
                        "...H...."
                        "........"
                        "........"
                        "........"
                        "........"
                        "........"
                        "........";
    // The board is the same in all rows; only the turn differs. LastMove tells who moved by the
    // disc on its square: 42 is the human's d2, so the computer is next, and 31 is the computer's
    // c1, so the human is. Zero, as after a hand-over, gives the turn to the computer. A turn mark
    // of 1 outweighs this, as the fourth row shows with 42.
    const struct {
        const char* name;
        int lastMove;
        int humanToMove;
        int passFlag;
        std::string text;
    } cases[] = {
        {"after the human's own move", 42, 0, 1, ComputerToMoveText},
        {"a set-up position handed over", 0, 0, 1, ComputerToMoveText},
        {"after the computer's move", 31, 0, 1, HumanMustPassText},
        {"the human's turn by the mark", 42, 1, 1, HumanMustPassText},
        {"after the computer's move, PASS not yet offered", 31, 0, 0, HumanHasNoMoveText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = StartGame();
        SetBoard(*g, board);
        ASSERT_FALSE(HasLegalMove(*g, HumanCode));
        ASSERT_TRUE(HasLegalMove(*g, ComputerCode));
        g->MoveNumber = 7;
        // Longer than the move number, so the computer's turn gives the text for a move recorded
        // above. With a length of 7 the first two rows would get the text for the end of the
        // record.
        g->RecordLength = 9;
        g->LastMove = c.lastMove;
        // The mark is stored per move number, so the index has to equal the MoveNumber set above.
        g->HumanToMove[7] = std::uint8_t(c.humanToMove);
        g->HumanPassFlag = c.passFlag;
        EXPECT_EQ(StatusOf(*g, false).Text, c.text);
    }
}

} // namespace
} // namespace wexel::test
