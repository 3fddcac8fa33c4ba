#include <gtest/gtest.h>

#include <vector>

#include "game/Record.h"
#include "game/Rules.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

std::vector<int> flipped(const GameState& g) {
    return std::vector<int>(g.FlipList + 1, g.FlipList + g.FlipCount);
}

struct FlipCase {
    const char* name;
    const char* board;
    int square;
    std::vector<int> flips;
    int blocked;
};

void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.name;
}

class HumanFlips : public ::testing::TestWithParam<FlipCase> {};

TEST_P(HumanFlips, CollectsTheClosedLinesInDirectionOrder) {
    const FlipCase& c = GetParam();
    auto g = test::EmptyGame();
    test::SetBoard(*g, c.board);
    const std::string before = test::BoardPicture(*g);
    g->CurrentSquare = c.square;
    CollectFlipsHuman(*g);
    EXPECT_EQ(flipped(*g), c.flips);
    EXPECT_EQ(g->FlipCount, static_cast<int>(c.flips.size()) + 1);
    EXPECT_EQ(g->BlockedDirections, c.blocked);
    EXPECT_EQ(test::BoardPicture(*g), before);

    // Played, the move turns exactly these discs.
    auto expected = test::EmptyGame();
    test::SetBoard(*expected, c.board);
    if (!c.flips.empty()) expected->Board[c.square] = HumanCode;
    for (const int s : c.flips) expected->Board[s] = HumanCode;
    test::RecordingWindow w;
    g->ClickColumn = c.square / 10;
    g->ClickRow = c.square % 10;
    PlayHumanMove(*g, w);
    EXPECT_EQ(test::BoardPicture(*g), test::BoardPicture(*expected));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HumanFlips,
    ::testing::Values(
        FlipCase{"StartPositionAt43", // column 4, row 3 flips only 44
                 "........ ........ ........ ...CH... ...HC... ........ ........ ........",
                 43,
                 {44},
                 7},
        FlipCase{"ThreeDirectionsAt44", // down, right, up-left
                 ". . . . . . . ."
                 ". H . . . . . ."
                 ". . C . . . . ."
                 ". . . . C H . ."
                 ". . . C . . . ."
                 ". . . H . . . ."
                 ". . . . . . . ."
                 ". . . . . . . .",
                 44,
                 {45, 54, 33},
                 5},
        // A line closed on an edge square, in each direction.
        FlipCase{"DownClosedOnTheBottomEdge",
                 "........ ........ ........ ........ ........ ..C..... ..C..... ..H.....",
                 35,
                 {36, 37},
                 7},
        FlipCase{"DownRightClosedOnTheRightEdge",
                 "........ ........ ........ .....C.. ......C. .......H ........ ........",
                 53,
                 {64, 75},
                 7},
        FlipCase{"DownLeftClosedInTheCorner",
                 "........ ........ ........ ........ ........ ..C..... .C...... H.......",
                 45,
                 {36, 27},
                 7},
        FlipCase{"LeftClosedOnTheLeftEdge",
                 "........ ........ ........ HCCC.... ........ ........ ........ ........",
                 54,
                 {44, 34, 24},
                 7},
        FlipCase{"RightClosedOnTheRightEdge",
                 "........ ........ ........ ........ ...CCCCH ........ ........ ........",
                 35,
                 {45, 55, 65, 75},
                 7},
        FlipCase{"UpRightClosedOnTheTopEdge",
                 ".....H.. ....C... ........ ........ ........ ........ ........ ........",
                 43,
                 {52},
                 7},
        FlipCase{"UpClosedOnTheTopEdge",
                 "......H. ......C. ......C. ........ ........ ........ ........ ........",
                 74,
                 {73, 72},
                 7},
        FlipCase{"UpLeftClosedInTheCorner",
                 "H....... .C...... ..C..... ...C.... ....C... ........ ........ ........",
                 66,
                 {55, 44, 33, 22},
                 7},
        // From 11: down over 12, 13 into the empty 14 (dropped), right over 21
        // to the human's 31.
        FlipCase{"LineEndedByAnEmptySquareIsDropped",
                 ".CH..... C....... C....... ........ ........ ........ ........ ........",
                 11,
                 {21},
                 7},
        // From 11: down over 12 to 13 (kept), then down-right over 22, 33
        // into the empty 44 (dropped after a kept line).
        FlipCase{"LineDroppedAfterAKeptOne",
                 "........ CC...... H.C..... ........ ........ ........ ........ ........",
                 11,
                 {12},
                 7},
        FlipCase{"LineRunningIntoTheBorderFlipsNothing",
                 "........ ...C.... ...C.... ...C.... ...C.... ...C.... ...C.... ...C....",
                 41,
                 {},
                 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Collectors, ComputerCollectorIsTheHumanOneWithCodesExchanged) {
    const char* picture = ". . . . . . . ."
                          ". H . . . . . ."
                          ". . C . . . . ."
                          ". . . . C H . ."
                          ". . . C . . . ."
                          ". . . H . . . ."
                          ". . . . . . . ."
                          ". . . . . . . .";
    auto human = test::EmptyGame();
    test::SetBoard(*human, picture);
    auto computer = test::EmptyGame();
    test::SetBoard(*computer, picture);
    for (int s = 0; s < BoardSize; ++s) {
        if (computer->Board[s] == 1 || computer->Board[s] == 2) computer->Board[s] ^= 3;
    }
    for (int s = 11; s <= 88; ++s) {
        if (!IsPlayingSquare(s) || human->Board[s] != Empty) continue;
        human->CurrentSquare = computer->CurrentSquare = s;
        CollectFlipsHuman(*human);
        CollectFlipsComputer(*computer);
        EXPECT_EQ(flipped(*human), flipped(*computer)) << s;
        EXPECT_EQ(human->BlockedDirections, computer->BlockedDirections) << s;
    }
}

class PlayHumanMoveTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> g = test::StartGame();
    test::RecordingWindow w;

    void click(int column, int row) {
        g->ClickColumn = column;
        g->ClickRow = row;
        PlayHumanMove(*g, w);
    }
};

TEST_F(PlayHumanMoveTest, PlaysFlipsCountsDrawsAndRecords) {
    g->RecordLength = 9; // left from a longer line: the move cuts it here
    g->HumanPassFlag = 1;
    click(4, 3);
    EXPECT_EQ(g->HumanMoveDone, 1);
    EXPECT_EQ(g->Board[43], HumanCode);
    EXPECT_EQ(g->Board[44], HumanCode);
    EXPECT_EQ(g->ComputerDiscs, 1);
    EXPECT_EQ(g->HumanDiscs, 4);
    EXPECT_EQ(g->FlipCount, 1);
    EXPECT_EQ(g->MoveNumber, 1);
    EXPECT_EQ(g->RecordLength, 1);
    EXPECT_EQ(g->HumanPassFlag, 0);
    EXPECT_EQ(g->MoveSquare, 0);
    EXPECT_EQ(g->GameRecord[1].Board[43], HumanCode);
    EXPECT_EQ(g->GameRecord[1].HumanDiscs, 4);
    EXPECT_EQ(w.picture().at(4, 3), g->HumanImage);
    EXPECT_EQ(w.picture().at(4, 4), g->HumanImage);
    EXPECT_EQ(w.painted.size(), 64u);
    EXPECT_EQ(w.textOf(Control::lblhdisc), "1");
    EXPECT_EQ(w.textOf(Control::lblpdisc), "4");
}

TEST_F(PlayHumanMoveTest, RefusedClicksChangeNothing) {
    struct Refusal {
        const char* why;
        int column, row, moveNumber;
        std::uint8_t humanToMove;
    } refusals[] = {
        {"not the human's turn", 4, 3, 2, 0}, {"ring column", 0, 3, 0, 1},
        {"right of the board", 9, 4, 0, 1},   {"below the board", 4, 10, 0, 1},
        {"occupied square", 4, 4, 0, 1},      {"flips nothing", 1, 1, 0, 1},
    };
    for (const Refusal& r : refusals) {
        g = test::StartGame();
        g->MoveNumber = r.moveNumber;
        g->HumanToMove[r.moveNumber] = r.humanToMove;
        const std::string board = test::BoardPicture(*g);
        w.clearPaintLog();
        click(r.column, r.row);
        EXPECT_EQ(g->HumanMoveDone, 0) << r.why;
        EXPECT_EQ(test::BoardPicture(*g), board) << r.why;
        EXPECT_EQ(g->ComputerDiscs, 2) << r.why;
        EXPECT_EQ(g->HumanDiscs, 2) << r.why;
        EXPECT_EQ(g->MoveNumber, r.moveNumber) << r.why;
        EXPECT_EQ(g->RecordLength, 0) << r.why;
        EXPECT_TRUE(w.painted.empty()) << r.why;
    }
}

TEST_F(PlayHumanMoveTest, TurnMarkIsConsultedOnlyAboveMoveNumberZero) {
    g->MoveNumber = 0;
    g->HumanToMove[0] = 0;
    click(4, 3);
    EXPECT_EQ(g->HumanMoveDone, 1);

    // A setup can leave a negative move number: the human may move there,
    // and the move is recorded at 1, where the record can keep it.
    g = test::StartGame();
    g->MoveNumber = -3;
    click(4, 3);
    EXPECT_EQ(g->HumanMoveDone, 1);
    EXPECT_EQ(g->MoveNumber, 1);
    EXPECT_TRUE(InLine(*g, 1));

    g = test::StartGame();
    g->MoveNumber = 7;
    g->HumanToMove[7] = 1;
    click(4, 3);
    EXPECT_EQ(g->HumanMoveDone, 1);
}

TEST(PassFlag, SetExactlyWhenTheHumanHasNoMove) {
    auto g = test::StartGame();
    UpdateHumanPassFlag(*g);
    EXPECT_EQ(g->HumanPassFlag, 0);

    // Human discs only next to each other: no line to close.
    test::SetBoard(*g, "........ ........ ........ ...CC... ...CC... ........ ........ HH......");
    UpdateHumanPassFlag(*g);
    EXPECT_EQ(g->HumanPassFlag, 1);

    test::SetBoard(*g, "CCCCCCCC CCCCCCCC CCCCCCCC CCCCHHHH HHHHHHHH HHHHHHHH HHHHHHHH HHHHHHHH");
    UpdateHumanPassFlag(*g);
    ComputeLegalMap(*g);
    EXPECT_EQ(g->HumanPassFlag, 1);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) EXPECT_EQ(g->LegalMap[x][y], 0);
    }
}

} // namespace
} // namespace wexel
