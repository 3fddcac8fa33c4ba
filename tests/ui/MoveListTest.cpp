// The move list: the line of play through passes, take backs, a new line
// after a take back and board setup; and that a click on an entry shows the
// position as the navigation commands reach it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameText.h"
#include "game/Record.h"
#include "tests/support/SampleGames.h"
#include "tests/ui/ViewFixture.h"
#include "ui/MoveList.h"

namespace wexel::test {
namespace {

std::vector<std::string> Texts(const MoveList& list) {
    std::vector<std::string> texts;
    for (const MoveListItem& item : list) texts.push_back(item.Text);
    return texts;
}

// The text of entry n's move, as the list should write it.
std::string MoveText(const GameState& g, int n) {
    return std::to_string(n) + ". " + SquareName(g.GameRecord[n].LastMove);
}

int ShownEntry(const MoveList& list) {
    int shown = -1;
    for (const MoveListItem& item : list) {
        if (item.Shown) {
            EXPECT_EQ(shown, -1) << "two entries highlighted";
            shown = item.Entry;
        }
    }
    return shown;
}

class Moves : public ViewFixture {
protected:
    Moves() { trigger(Control::MoveList1); }
};

TEST(SquareName, ColumnsAreLettersFromTheLeftAndRowsCountFromTheTop) {
    EXPECT_EQ(SquareName(11), "a1");
    EXPECT_EQ(SquareName(43), "d3");
    EXPECT_EQ(SquareName(81), "h1");
    EXPECT_EQ(SquareName(18), "a8");
    EXPECT_EQ(SquareName(88), "h8");
}

TEST_F(Moves, ListsEveryMoveInTheMoversColourAndHighlightsThePositionShown) {
    EXPECT_TRUE(panel->moves.empty());
    clickSquare(4, 3);
    playFirstLegalMove();
    ASSERT_EQ(g().MoveNumber, 4);
    const MoveList& list = panel->moves;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Text, "1. d3");
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(list[n - 1].Text, MoveText(g(), n));
        EXPECT_EQ(list[n - 1].Entry, n);
        EXPECT_EQ(list[n - 1].Image, n % 2 == 1 ? DarkDisc : LightDisc) << "human black";
    }
    EXPECT_EQ(ShownEntry(list), 4);

    trigger(Control::tback);
    EXPECT_EQ(Texts(panel->moves).size(), 4u) << "taking back keeps the line";
    EXPECT_EQ(ShownEntry(panel->moves), 3);
}

TEST_F(Moves, ANewMoveAfterATakeBackStartsANewLine) {
    for (int i = 0; i < 3; ++i) playFirstLegalMove();
    ASSERT_EQ(g().MoveNumber, 6);
    trigger(Control::tback);
    trigger(Control::tback);
    const int abandoned = g().GameRecord[5].LastMove;
    const std::vector<int> moves = LegalSquares(g(), HumanCode);
    const int other = moves.front() != abandoned ? moves.front() : moves.back();
    ASSERT_NE(other, abandoned) << "the position offers a second move";
    clickSquare(other);

    const std::vector<std::string> texts = Texts(panel->moves);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[4], "5. " + SquareName(other));
    EXPECT_EQ(texts[5], MoveText(g(), 6));
    EXPECT_EQ(ShownEntry(panel->moves), 6);
}

TEST_F(Moves, PassesOfEitherSideAreListedWhereTheyHappened) {
    startFrom(ComputerPassesAfterC1);
    clickSquare(3, 1);
    EXPECT_EQ(Texts(panel->moves), (std::vector<std::string>{"1. c1", "pass"}));
    EXPECT_EQ(panel->moves[1].Image, LightDisc) << "the computer passed";
    EXPECT_EQ(panel->moves[1].Entry, -1);
    EXPECT_EQ(PassIn(g(), 1), ComputerCode);
    clickSquare(5, 1);
    EXPECT_EQ(Texts(panel->moves), (std::vector<std::string>{"1. c1", "pass", "2. e1"}));

    // The human's PASS where the computer has just moved; the computer's
    // move then ends the game.
    startFrom(HumanPassesAfterC1);
    trigger(Control::Setupboard);
    trigger(Control::white);
    EXPECT_EQ(Texts(panel->moves), (std::vector<std::string>{"1. set up", "2. c1"}));
    trigger(Control::btnpass);
    EXPECT_EQ(Texts(panel->moves),
              (std::vector<std::string>{"1. set up", "2. c1", "pass", "3. e1"}));
    EXPECT_EQ(panel->moves[0].Image, 0);
    EXPECT_EQ(panel->moves[2].Image, DarkDisc) << "the human passed";
    EXPECT_EQ(PassIn(g(), 2), HumanCode);
    // A PASS that finds the game over is nobody's pass.
    trigger(Control::btnpass);
    EXPECT_EQ(Texts(panel->moves).size(), 4u);
}

// An opened transcript is listed as it was played, its passes included,
// and its last move is the one the board marks.
TEST(MoveListOfAnOpenedGame, IsTheTranscriptWithItsPasses) {
    const ReadResult r = ReadGameText(FullGame, SavedGame());
    ASSERT_TRUE(r.game) << r.error;
    const GameState& g = r.game->game();
    std::vector<std::string> want;
    for (std::size_t i = 0; i < FullGame.size(); i += 2) {
        const int n = int(i / 2) + 1;
        // Black has no move before moves 51 and 56.
        if (n == 51 || n == 56) want.push_back("pass");
        want.push_back(std::to_string(n) + ". " + std::string(FullGame.substr(i, 2)));
    }
    EXPECT_EQ(Texts(MoveListOf(g)), want);
    EXPECT_EQ(SquareName(g.LastMove), "c2");
}

TEST_F(Moves, PassInAPositionWhereTheComputerMovesNextIsNoPass) {
    // Back to the set-up position, where the computer is to move and the
    // human has no move: PASS there lets the computer take its turn.
    startFrom(HumanPassesAfterC1);
    trigger(Control::Setupboard);
    trigger(Control::white);
    trigger(Control::btnpass);
    ASSERT_EQ(g().MoveNumber, 3);
    trigger(Control::dxButton1);
    ASSERT_EQ(g().MoveNumber, 1);
    ASSERT_EQ(g().HumanPassFlag, 1);
    trigger(Control::btnpass);
    EXPECT_EQ(Texts(panel->moves), (std::vector<std::string>{"1. set up", "2. c1"}));
}

TEST_F(Moves, SetupEditsCutTheLineAndItsExitIsAnEntryOfItsOwn) {
    for (int i = 0; i < 3; ++i) playFirstLegalMove();
    trigger(Control::tback);
    trigger(Control::tback);
    ASSERT_EQ(g().MoveNumber, 4);
    trigger(Control::Setupboard);
    trigger(Control::putblack);
    clickSquare(1, 1);
    ASSERT_EQ(g().MoveNumber, 5);
    EXPECT_EQ(Texts(panel->moves).size(), 4u) << "entries 5 and 6 left the line";
    EXPECT_EQ(ShownEntry(panel->moves), -1) << "the edited position is no entry";

    trigger(Control::white);
    const std::vector<std::string> texts = Texts(panel->moves);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[4], "6. set up");
    EXPECT_EQ(texts[5], MoveText(g(), 7));
    EXPECT_EQ(ShownEntry(panel->moves), 7);
}

// What the window shows, for comparing two games.
struct Shot {
    int moveNumber;
    std::string board;
    std::vector<int> picture;
    std::string over, computer, human;
    bool pass, hint;
    int hintBlocked;

    bool operator==(const Shot&) const = default;
};

Shot ShotOf(const GameState& g, const RecordingWindow& w) {
    Shot s{g.MoveNumber,
           BoardPicture(g),
           {},
           w.textOf(Control::lblover),
           w.textOf(Control::lblhdisc),
           w.textOf(Control::lblpdisc),
           w.visible(Control::btnpass),
           w.enabled(Control::Hintb),
           g.HintBlocked};
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) s.picture.push_back(w.picture().at(x, y));
    }
    return s;
}

TEST_F(Moves, AClickShowsTheEntryAsPressingTheNavigationCommandsWould) {
    // A twin game, navigated with the commands themselves.
    ScratchFolder twinFolder;
    RecordingWindow twinWindow;
    GameController twin(twinWindow, SettingsFile(twinFolder.path() / "Rizuze.ini"));
    twin.trigger(Control::Fun11);
    for (int i = 0; i < 6; ++i) {
        const int square = firstLegalSquare();
        clickSquare(square);
        twin.mouseclick(CellLeft(square / 10) + 24, CellTop(square % 10) + 24);
    }
    ASSERT_EQ(g().MoveNumber, 12);
    ASSERT_EQ(ShotOf(g(), *w), ShotOf(twin.state(), twinWindow));

    for (const int entry : {9, 1, 4, 12, 2, 3, 11}) {
        SCOPED_TRACE(entry);
        const int from = g().MoveNumber;
        const MoveListItem& item = panel->moves[entry - 1];
        ASSERT_EQ(item.Entry, entry);
        EXPECT_TRUE(item.Reachable);
        controller->showEntry(entry);
        if (entry == 1) {
            twin.trigger(Control::dxButton1);
        } else {
            for (int n = from; n > entry; --n) twin.trigger(Control::tback);
            for (int n = from; n < entry; ++n) twin.trigger(Control::forw);
        }
        EXPECT_EQ(g().MoveNumber, entry);
        EXPECT_EQ(ShotOf(g(), *w), ShotOf(twin.state(), twinWindow));
        EXPECT_EQ(ShownEntry(panel->moves), entry);
    }
}

TEST_F(Moves, EntriesNavigationCannotReachDoNothing) {
    clickSquare(4, 3);
    ASSERT_EQ(g().MoveNumber, 2);
    // At move 2 neither Take back nor the jump to the first position acts.
    EXPECT_FALSE(panel->moves[0].Reachable);
    EXPECT_FALSE(panel->moves[1].Reachable) << "the entry shown";
    const Shot before = ShotOf(g(), *w);
    controller->showEntry(1);
    controller->showEntry(2);
    controller->showEntry(7);
    EXPECT_EQ(ShotOf(g(), *w), before);
}

} // namespace
} // namespace wexel::test
