#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

// The fast search's own evaluation, compiled here for these tests.
#define WEXEL_SEARCH_VARIANT penalty_test
#include "engine/search/Evaluation.h"
#include "reference/Penalties.h"
#include "support/BoardFixture.h"

namespace wexel {
namespace {

// The opening grid, row by row from the top.
constexpr int OpeningGrid[8][8] = {
    {30, -1, 0, 0, 0, 0, -1, 30},   {-1, -10, 0, 0, 0, 0, -10, -1}, {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0, 0, 0},
    {-1, -10, 0, 0, 0, 0, -10, -1}, {30, -1, 0, 0, 0, 0, -1, 30},
};

bool isCorner(int x, int y) {
    return (x == 1 || x == 8) && (y == 1 || y == 8);
}

TEST(SquareWeights, ResetWritesTheOpeningGrid) {
    auto g = test::EmptyGame();
    for (int s = 0; s < BoardSize; ++s) g->SquareWeights[s] = 77;
    ResetSquareWeights(*g);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            EXPECT_EQ(g->SquareWeights[SquareOf(x, y)], OpeningGrid[y - 1][x - 1]) << x << y;
            // The grid looks the same under the board's eight symmetries.
            EXPECT_EQ(OpeningGrid[y - 1][x - 1], OpeningGrid[x - 1][y - 1]);
            EXPECT_EQ(OpeningGrid[y - 1][x - 1], OpeningGrid[y - 1][8 - x]);
        }
    }
    EXPECT_EQ(g->SquareWeights[0], 77) << "the ring is not part of the grid";
}

TEST(SquareWeights, EndgameGridFromMoveFortyOn) {
    auto g = test::StartGame();
    g->MoveNumber = 39;
    ApplyEndgameWeights(*g);
    EXPECT_EQ(g->SquareWeights[11], 30);
    EXPECT_EQ(g->SquareWeights[22], -10);
    for (int pass = 0; pass < 2; ++pass) {
        g->MoveNumber = 40;
        ApplyEndgameWeights(*g);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                EXPECT_EQ(g->SquareWeights[SquareOf(x, y)], isCorner(x, y) ? 10 : 0) << x << y;
            }
        }
    }
    ResetSquareWeights(*g);
    EXPECT_EQ(g->SquareWeights[12], -1);
    EXPECT_EQ(g->SquareWeights[88], 30);
}

namespace fast = penalty_test;

// The penalty of the fast search after a move of `mover` on the board of
// `g`, with the rules the search would read from `g`.
int FastPenalty(const GameState& g, int mover) {
    return fast::PenaltyAfterMove(fast::PenaltyRulesOf(g), fast::DiscsOf(g, mover),
                                  fast::DiscsOf(g, 3 - mover));
}

// The plain penalty written as the rules read, and the fast search's own.
enum class PenaltyForm { Plain, Fast };

// The penalties are scored over the squares that were empty when the search
// started; for these positions that is every empty square. Each case holds
// for both forms of the penalty.
class Penalty : public ::testing::TestWithParam<PenaltyForm> {
protected:
    std::unique_ptr<GameState> g = test::StartGame();

    void position(const char* picture, int phase, int moveNumber = 10, int positionalUntil = 46) {
        test::SetBoard(*g, picture);
        g->SearchPhase = phase;
        g->MoveNumber = moveNumber;
        g->Search.ScheduleMoveNumber = moveNumber;
        g->LevelSchedule[8] = positionalUntil;
        g->EmptyCount = 0;
        for (int s = 11; s <= 88; ++s) {
            if (IsPlayingSquare(s) && g->Board[s] == Empty) g->EmptySquares[++g->EmptyCount] = s;
        }
    }
    int computer() {
        if (GetParam() == PenaltyForm::Fast) return FastPenalty(*g, ComputerCode);
        PenaltyAfterComputerMove(*g);
        return g->Penalty;
    }
    int human() {
        if (GetParam() == PenaltyForm::Fast) return FastPenalty(*g, HumanCode);
        PenaltyAfterHumanMove(*g);
        return g->Penalty;
    }
};

INSTANTIATE_TEST_SUITE_P(BothForms, Penalty,
                         ::testing::Values(PenaltyForm::Plain, PenaltyForm::Fast),
                         [](const auto& info) {
                             return info.param == PenaltyForm::Plain ? "Plain" : "Fast";
                         });

constexpr const char* Start =
    "........ ........ ........ ...CH... ...HC... ........ ........ ........";

TEST_P(Penalty, StartPositionInBothPhases) {
    position(Start, 2);
    EXPECT_EQ(computer(), 20);
    EXPECT_EQ(human(), 20);
    position(Start, 3, 45);
    EXPECT_EQ(computer(), 4);
    EXPECT_EQ(human(), 4);
}

TEST_P(Penalty, PotentialMobilityCountsMoverNeighboursOfListedEmptySquares) {
    // 22 has three computer neighbours (4), 38 has one (2), 88 none.
    position(". . . . . . . ."
             ". . C . . . . ."
             "C C . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . .",
             2);
    // Score just the squares whose contribution the case names.
    g->EmptyCount = 3;
    g->EmptySquares[1] = 22;
    g->EmptySquares[2] = 88;
    g->EmptySquares[3] = 41;
    EXPECT_EQ(computer(), 4 + 0 + 2);
    // A listed square filled by a simulated move adds nothing.
    g->Board[22] = HumanCode;
    EXPECT_EQ(computer(), 2);
}

TEST_P(Penalty, OpponentMobilityCountsEachSquareOnce) {
    // The human could play 44 in three directions over computer lines: 1.
    // At 11 the computer's run ends on an empty square, at 74 on the border.
    position(". C . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . C"
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . .",
             3, 45, 0);
    g->Board[44] = Empty;
    g->Board[45] = ComputerCode;
    g->Board[46] = HumanCode;
    g->Board[54] = ComputerCode;
    g->Board[64] = HumanCode;
    g->Board[55] = ComputerCode;
    g->Board[66] = HumanCode;
    g->EmptyCount = 3;
    g->EmptySquares[1] = 44;
    g->EmptySquares[2] = 11;
    g->EmptySquares[3] = 74;
    EXPECT_EQ(computer(), 1);
}

TEST_P(Penalty, CornerTermsNeedAnOccupiedCorner) {
    constexpr const char* Empty64 =
        "........ ........ ........ ........ ........ ........ ........ ........";
    // A corner, what stands on it and on its two edge neighbours, and the
    // corner part of the computer's penalty.
    struct Case {
        int corner, first, second; // the corner and its edge neighbours
        int onCorner, onNeighbours;
        int phase, moveNumber, positionalUntil;
        int expected;
    } cases[] = {
        {11, 12, 21, Empty, ComputerCode, 2, 10, 46, 0},
        {11, 12, 21, HumanCode, ComputerCode, 2, 10, 46, -60},
        {11, 12, 21, HumanCode, ComputerCode, 2, 50, 46, -60},
        {11, 12, 21, Empty, ComputerCode, 3, 44, 46, 0},
        {11, 12, 21, HumanCode, ComputerCode, 3, 44, 46, -16},
        {11, 12, 21, HumanCode, ComputerCode, 3, 46, 46, -16},
        {11, 12, 21, HumanCode, ComputerCode, 3, 47, 46, 0},
        {18, 17, 28, Empty, ComputerCode, 2, 10, 46, 0},
        {18, 17, 28, ComputerCode, ComputerCode, 2, 10, 46, -60},
        {18, 17, 28, Empty, ComputerCode, 3, 44, 46, 0},
        {18, 17, 28, ComputerCode, ComputerCode, 3, 44, 46, -16},
        {81, 82, 71, Empty, ComputerCode, 2, 10, 46, 0},
        {81, 82, 71, HumanCode, ComputerCode, 2, 10, 46, -60},
        {81, 82, 71, Empty, ComputerCode, 3, 44, 46, 0},
        {81, 82, 71, HumanCode, ComputerCode, 3, 44, 46, -16},
        {81, 82, 71, HumanCode, HumanCode, 2, 10, 46, 0},
        {88, 87, 78, Empty, ComputerCode, 2, 10, 46, 0},
        {88, 87, 78, ComputerCode, ComputerCode, 2, 10, 46, -60},
        {88, 87, 78, Empty, ComputerCode, 3, 44, 46, 0},
        {88, 87, 78, ComputerCode, ComputerCode, 3, 44, 46, -16},
        {88, 87, 78, ComputerCode, HumanCode, 3, 44, 46, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner << ", phase " << c.phase
                                        << ", move " << c.moveNumber);
        position(Empty64, c.phase, c.moveNumber, c.positionalUntil);
        g->Board[c.corner] = c.onCorner;
        g->Board[c.first] = c.onNeighbours;
        g->Board[c.second] = c.onNeighbours;
        // With nothing listed only the corner terms are left.
        g->EmptyCount = 0;
        EXPECT_EQ(computer(), c.expected);
    }
    // The diagonal neighbour takes no part.
    position(Empty64, 2);
    g->EmptyCount = 0;
    g->Board[11] = HumanCode;
    g->Board[12] = ComputerCode;
    g->Board[21] = ComputerCode;
    g->Board[22] = ComputerCode;
    EXPECT_EQ(computer(), -60);
}

TEST_P(Penalty, OpeningGridExcludesOnlyTheDiagonalNeighboursOfTheCorners) {
    // The human could play 22 (over 33 to 44) and 35 (over 45 to 55).
    position("........ ........ ..C..... ...CCC.. ...CC... ........ ........ ........", 3, 45, 0);
    g->Board[44] = HumanCode;
    g->Board[55] = HumanCode;
    g->EmptyCount = 2;
    g->EmptySquares[1] = 22;
    g->EmptySquares[2] = 35;
    ResetSquareWeights(*g);
    EXPECT_EQ(computer(), 1);
    g->SquareWeights[22] = 0;
    EXPECT_EQ(computer(), 2);
}

TEST_P(Penalty, HumanPenaltyIsTheComputerOneWithCodesExchanged) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string picture;
        for (int i = 0; i < 64; ++i) picture.push_back(".CH"[random() % 3]);
        const int phase = 2 + static_cast<int>(random() % 2);
        const int moveNumber = static_cast<int>(random() % 64);
        position(picture.c_str(), phase, moveNumber, 40);
        ApplyEndgameWeights(*g);
        const int asHuman = human();
        for (char& c : picture) c = c == 'C' ? 'H' : c == 'H' ? 'C' : c;
        position(picture.c_str(), phase, moveNumber, 40);
        EXPECT_EQ(computer(), asHuman) << picture;
    }
}

// The corner term of the endgame penalty follows the schedule move number,
// not MoveNumber.
TEST_P(Penalty, LateCornerTermReadsTheScheduleMoveNumber) {
    // Move 60, but the schedule read at 46 (still positional) or 47.
    position("H C . . . . . ."
             "C . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . ."
             ". . . . . . . H",
             3, 60, 46);
    g->EmptyCount = 0;
    for (const auto& [scheduleNumber, corner] : {std::pair{46, -16}, {47, 0}}) {
        g->Search.ScheduleMoveNumber = scheduleNumber;
        EXPECT_EQ(computer(), corner) << scheduleNumber;
    }
}

// A random position, its empty squares listed as the search lists them, and
// then some of those squares filled, as simulated moves fill them.
void RandomSearchPosition(GameState& g, std::mt19937& random) {
    std::string picture;
    for (int i = 0; i < 64; ++i) picture.push_back(".CH"[random() % 3]);
    test::SetBoard(g, picture);
    g.SearchPhase = 2 + static_cast<int>(random() % 2);
    g.MoveNumber = static_cast<int>(random() % 64);
    g.LevelSchedule[8] = 40 + static_cast<int>(random() % 10);
    g.Search.ScheduleMoveNumber = g.MoveNumber;
    ResetSquareWeights(g);
    ApplyEndgameWeights(g);
    g.EmptyCount = 0;
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s) && g.Board[s] == Empty) g.EmptySquares[++g.EmptyCount] = s;
    }
    for (int i = 1; i <= g.EmptyCount; ++i) {
        if (random() % 4 == 0) g.Board[g.EmptySquares[i]] = 1 + static_cast<int>(random() % 2);
    }
}

TEST(FastPenalty, AgreesWithThePlainRuleOnRandomPositions) {
    std::mt19937 random(11);
    auto g = test::StartGame();
    for (int round = 0; round < 2000; ++round) {
        RandomSearchPosition(*g, random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", phase " << g->SearchPhase
                                        << ", move " << g->MoveNumber);
        PenaltyAfterComputerMove(*g);
        EXPECT_EQ(FastPenalty(*g, ComputerCode), g->Penalty);
        PenaltyAfterHumanMove(*g);
        EXPECT_EQ(FastPenalty(*g, HumanCode), g->Penalty);
    }
}

// The last ply takes its moves in the order of bounds built on this floor,
// and skips a move whose bound lies at or below the best: a floor above the
// penalty of any move would skip a move that scores more.
TEST(FastPenalty, FloorIsNeverAboveThePenaltyAfterAMove) {
    std::mt19937 random(5);
    auto g = test::StartGame();
    int exact = 0;
    for (int round = 0; round < 2000; ++round) {
        RandomSearchPosition(*g, random);
        const fast::PenaltyRules rules = fast::PenaltyRulesOf(*g);
        const fast::Bits own = fast::DiscsOf(*g, ComputerCode);
        const fast::Bits opp = fast::DiscsOf(*g, HumanCode);
        const fast::PenaltyFloor floor(rules, own, opp);
        for (fast::Bits moves = fast::LegalMoves(own, opp, rules.Listed & ~(own | opp));
             moves != 0; moves &= moves - 1) {
            const int s = std::countr_zero(moves);
            const fast::Bits flipped = fast::FlipsOf(s, own, opp);
            const int penalty =
                fast::PenaltyAfterMove(rules, own | (fast::Bits{1} << s) | flipped, opp & ~flipped);
            EXPECT_LE(floor.Under(s), penalty) << "round " << round << ", square "
                                               << fast::SquareOfBit(s) << ", phase "
                                               << g->SearchPhase;
            exact += floor.Under(s) == penalty ? 1 : 0;
        }
    }
    // A floor far below every penalty would hold too, and order nothing.
    EXPECT_GT(exact, 0);
}

} // namespace
} // namespace wexel
