#include <gtest/gtest.h>

#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "game/BoardDisplay.h"

namespace wexel {
namespace {

TEST(BoardDisplay, DrawBoardPaintsEveryCellInTheSidesColoursAndShowsTheCounts) {
    auto g = test::StartGame();
    test::RecordingWindow w;
    for (const int computerImage : {1, 2}) {
        g->ComputerImage = computerImage;
        g->HumanImage = 3 - computerImage;
        w.clearPaintLog();
        DrawBoard(*g, w);
        ASSERT_EQ(w.painted.size(), 64u);
        // Columns in the outer loop, rows in the inner.
        EXPECT_EQ(w.painted[0].column, 1);
        EXPECT_EQ(w.painted[1].row, 2);
        EXPECT_EQ(w.picture().at(4, 4), computerImage);
        EXPECT_EQ(w.picture().at(5, 5), computerImage);
        EXPECT_EQ(w.picture().at(5, 4), 3 - computerImage);
        EXPECT_EQ(w.picture().at(1, 1), EmptyCell);
    }
    EXPECT_EQ(w.textOf(Control::lblhdisc), "2");
    EXPECT_EQ(w.textOf(Control::lblpdisc), "2");
}

TEST(BoardDisplay, MarkersOnlyWithShowMovesOnAndNeverCleared) {
    auto g = test::StartGame();
    test::RecordingWindow w;
    DrawBoard(*g, w);
    g->ShowMovesOn = 0;
    MarkLegalMoves(*g, w);
    EXPECT_EQ(g->LegalMap[4][3], 1) << "the map is computed all the same";
    EXPECT_EQ(w.picture().at(4, 3), EmptyCell);
    g->ShowMovesOn = 1;
    MarkLegalMoves(*g, w);
    for (const int s : {34, 43, 56, 65}) EXPECT_EQ(w.picture().at(s / 10, s % 10), MoveMarker);
    // A marker stays until its cell is painted again.
    g->Board[43] = HumanCode;
    MarkLegalMoves(*g, w);
    EXPECT_EQ(w.picture().at(4, 3), MoveMarker);
    Bupdate(*g, w);
    EXPECT_EQ(w.picture().at(4, 3), g->HumanImage);
}

TEST(BoardDisplay, RepaintDrawsNoMarkersOnAFullBoard) {
    auto g = test::StartGame();
    test::RecordingWindow w;
    test::SetBoard(*g, "CCCCCCCC CCCCCCCC CCCCCCCC CCCCCCCC HHHHHHHH HHHHHHHH HHHHHHHH HHHHHHH.");
    g->Board[88] = HumanCode;
    Bupdate(*g, w);
    for (const auto& p : w.painted) EXPECT_NE(p.image, MoveMarker);
}

TEST(BoardDisplay, PaintsOutsideTheBoardCellsShowNothing) {
    test::RecordingWindow w;
    w.paintCell(HintMarker, CellLeft(1), CellTop(-1)); // the hint of a human pass
    w.paintCell(HintMarker, CellLeft(9), CellTop(1));
    w.paintCell(HintMarker, CellLeft(1) + 1, CellTop(1));
    EXPECT_TRUE(w.painted.empty());
}

} // namespace
} // namespace wexel
