// The patterns of the solver's ordering evaluation: the gathered digits
// read the squares each place is defined by, and the evaluation's pattern
// part is the same in every mirror image of a position.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver/OrderPatterns.h"
#include "engine/solver/OrderWeights.h"

namespace wexel::test {
namespace {

using solver::PatternBits;

// The index of a place read square by square from its list of squares.
int IndexBySquares(PatternBits mover, PatternBits other, const int* squares, int count) {
    int index = 0;
    for (int d = count - 1; d >= 0; --d) {
        const int digit = (mover >> squares[d] & 1) ? 1 : (other >> squares[d] & 1) ? 2 : 0;
        index = 3 * index + digit;
    }
    return index;
}

// Square by square image of a set under one of the eight symmetries
// (x = bit % 8, y = bit / 8).
PatternBits Transformed(PatternBits b, int symmetry) {
    PatternBits r = 0;
    for (int s = 0; s < 64; ++s) {
        if (!(b >> s & 1)) continue;
        int x = s % 8;
        int y = s / 8;
        if (symmetry & 1) x = 7 - x;
        if (symmetry & 2) y = 7 - y;
        if (symmetry & 4) std::swap(x, y);
        r |= PatternBits{1} << (8 * y + x);
    }
    return r;
}

struct Board {
    std::string name;
    PatternBits mover;
    PatternBits other;
};

// Boards with every square of every place taken (by one side, by both in
// stripes and in a checkerboard), a nearly empty one, and seeded random ones.
std::vector<Board> Boards() {
    std::vector<Board> boards = {
        {"all the mover's", ~PatternBits{0}, 0},
        {"all the opponent's", 0, ~PatternBits{0}},
        {"checkerboard", 0xaa55aa55aa55aa55ULL, 0x55aa55aa55aa55aaULL},
        {"columns", 0x00ff00ff00ff00ffULL, 0xff00ff00ff00ff00ULL},
        {"corners only", 0x8000000000000001ULL, 0x0100000000000080ULL},
        {"empty", 0, 0},
    };
    std::mt19937_64 random(20);
    for (int i = 0; i < 200; ++i) {
        const PatternBits taken = random() | random();
        const PatternBits mover = taken & random();
        boards.push_back({"random " + std::to_string(i), mover, taken & ~mover});
    }
    return boards;
}

TEST(OrderPatterns, GatheredIndicesReadTheSquaresOfEachPlaceAndStayInTheirTable) {
    for (const Board& b : Boards()) {
        int index[solver::PatternIndexCount];
        solver::PatternIndicesOf(b.mover, b.other, index);
        for (int k = 0; k < solver::PatternPlaces; ++k) {
            const int edge = index[k];
            const int corner = index[solver::PatternPlaces + k];
            EXPECT_EQ(edge, IndexBySquares(b.mover, b.other, solver::EdgePlaceSquares[k], solver::EdgePatternSquares))
                << b.name << ", edge " << k;
            EXPECT_EQ(corner,
                      IndexBySquares(b.mover, b.other, solver::CornerPlaceSquares[k], solver::CornerPatternSquares))
                << b.name << ", corner " << k;
            EXPECT_TRUE(edge >= 0 && edge < solver::EdgePatternConfigs) << b.name;
            EXPECT_TRUE(corner >= 0 && corner < solver::CornerPatternConfigs) << b.name;
        }
    }
}

// Any weights that give a configuration and its mirror reading one value
// make the pattern part the same for all eight images of a position; so do
// the fitted ones.
TEST(OrderPatterns, ThePatternPartIsTheSameInEveryMirrorImage) {
    std::vector<std::int16_t> edge(solver::EdgePatternConfigs);
    std::vector<std::int16_t> corner(solver::CornerPatternConfigs);
    const auto weight = [](int i) { return static_cast<std::int16_t>((i * 2654435761u) >> 20 & 0x3ff); };
    for (int i = 0; i < solver::EdgePatternConfigs; ++i) {
        edge[i] = weight(std::min(i, solver::MirroredEdge(i)));
        EXPECT_EQ(solver::EdgePatternWeights[i], solver::EdgePatternWeights[solver::MirroredEdge(i)]) << i;
    }
    for (int i = 0; i < solver::CornerPatternConfigs; ++i) {
        corner[i] = weight(std::min(i, solver::MirroredCorner(i)));
        EXPECT_EQ(solver::CornerPatternWeights[i], solver::CornerPatternWeights[solver::MirroredCorner(i)]) << i;
    }
    for (const Board& b : Boards()) {
        const int made = solver::PatternScoreOf(b.mover, b.other, edge.data(), corner.data());
        const int fitted =
            solver::PatternScoreOf(b.mover, b.other, solver::EdgePatternWeights, solver::CornerPatternWeights);
        for (int s = 1; s < 8; ++s) {
            const PatternBits m = Transformed(b.mover, s);
            const PatternBits o = Transformed(b.other, s);
            EXPECT_EQ(solver::PatternScoreOf(m, o, edge.data(), corner.data()), made) << b.name << ", image " << s;
            EXPECT_EQ(solver::PatternScoreOf(m, o, solver::EdgePatternWeights, solver::CornerPatternWeights), fitted)
                << b.name << ", image " << s;
        }
    }
}

} // namespace
} // namespace wexel::test
