#include <gtest/gtest.h>

#include "game/BoardDisplay.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

TEST(BoardDisplay, DrawBoardShowsEveryCellInTheSidesColoursAndTheCounts) {
    auto g = test::EmptyGame();
    // No symmetry of the board maps this position onto itself, so a disc
    // drawn on the wrong cell shows.
    test::SetBoard(*g, "C....... ......C. ........ ...CH... ...HCC.. ........ .H...... .......H");
    for (const int computerImage : {LightDisc, DarkDisc}) {
        g->ComputerImage = computerImage;
        g->HumanImage = 3 - computerImage;
        test::RecordingWindow w;
        // Hint markers everywhere first: a cell left unpainted keeps one.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) w.paintCell(HintMarker, CellLeft(x), CellTop(y));
        }
        DrawBoard(*g, w);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int code = g->Board[SquareOf(x, y)];
                const int image = code == ComputerCode ? computerImage
                                  : code == HumanCode  ? 3 - computerImage
                                                       : EmptyCell;
                EXPECT_EQ(w.picture().at(x, y), image) << "column " << x << ", row " << y;
            }
        }
        EXPECT_EQ(w.textOf(Control::lblhdisc), "5");
        EXPECT_EQ(w.textOf(Control::lblpdisc), "4");
    }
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
