// The computer's look-ahead.
//
// The rules are those of the plain form: the same candidates in the same
// order, the same scores, the same cut-offs, ply by ply. What differs is how
// the position is looked at. Besides Board the search keeps the two sides'
// discs as 64-bit sets and passes them down the plies, so that a side's
// legal moves, a move's flips and both penalties come from a few shifts and
// bit counts instead of walks over the mailbox. The moves of the line under
// examination are still played and taken back on Board; moves that are only
// scored (pre-scores, last plies) exist on the bit sets alone.
//
// Each ply is an instance of one template, so the rules that depend on the
// ply number alone are settled when the program is built.
#include "engine/Search.h"

#include <bit>

#include "game/Rules.h"
#include "ui/Window.h"

namespace wexel {

namespace {

using Bits = std::uint64_t;

constexpr int NothingScored = -200;
constexpr int NothingScoredAtRoot = -2000;
// Lifts the score bounds of a last ply above 0, so that "no move left" (0)
// lies below every bound. Scores stay within a few hundred either way.
constexpr int BoundOffset = 1 << 16;

// Past move 40 the candidates come in this order: corners first, then the
// squares that usually make good moves, the corners' neighbours last. The
// centre squares close the table: they are empty only after a board setup,
// and must still be offered then.
// clang-format off
constexpr int EndgameOrder[64] = {
    88, 81, 18, 11,
    86, 83, 68, 61, 38, 31, 16, 13,
    66, 63, 36, 33,
    85, 84, 58, 51, 48, 41, 15, 14,
    65, 64, 56, 53, 46, 43, 35, 34,
    75, 74, 57, 52, 47, 42, 25, 24,
    76, 73, 67, 62, 37, 32, 26, 23,
    87, 82, 78, 71, 28, 21, 17, 12,
    77, 72, 27, 22,
    44, 45, 54, 55,
};
// clang-format on

constexpr int BitOf(int square) {
    return 8 * (square / 10 - 1) + square % 10 - 1;
}
constexpr int SquareOfBit(int bit) {
    return 10 * (bit / 8 + 1) + bit % 8 + 1;
}
constexpr Bits MaskOf(int square) {
    return Bits{1} << BitOf(square);
}

// Row 1 and row 8 as bits: a step that changes the row must not carry a disc
// from the bottom of one column to the top of the next.
constexpr Bits NotTopRow = ~Bits{0x0101010101010101};
constexpr Bits NotBottomRow = ~Bits{0x8080808080808080};

// Moves every disc of `b` one square along the direction whose square-number
// step is D; discs that would leave the board vanish.
template <int D> constexpr Bits Step(Bits b) {
    if constexpr (D == 1) return (b << 1) & NotTopRow;
    if constexpr (D == -1) return (b >> 1) & NotBottomRow;
    if constexpr (D == 10) return b << 8;
    if constexpr (D == -10) return b >> 8;
    if constexpr (D == 11) return (b << 9) & NotTopRow;
    if constexpr (D == -11) return (b >> 9) & NotBottomRow;
    if constexpr (D == 9) return (b << 7) & NotBottomRow;
    if constexpr (D == -9) return (b >> 7) & NotTopRow;
}

// For every square and direction, the squares from the next one along the
// line to the edge of the board.
struct Rays {
    Bits Up[64][4];   // steps +1, +10, +11, +9: towards higher bits
    Bits Down[64][4]; // steps -1, -10, -11, -9: towards lower bits
};

constexpr Rays MakeRays() {
    Rays rays{};
    constexpr int dx[4] = {0, 1, 1, 1};
    constexpr int dy[4] = {1, 0, 1, -1};
    for (int b = 0; b < 64; ++b) {
        for (int d = 0; d < 4; ++d) {
            for (const int sign : {1, -1}) {
                Bits ray = 0;
                int x = b / 8 + sign * dx[d];
                int y = b % 8 + sign * dy[d];
                for (; x >= 0 && x < 8 && y >= 0 && y < 8; x += sign * dx[d], y += sign * dy[d]) {
                    ray |= Bits{1} << (8 * x + y);
                }
                (sign > 0 ? rays.Up : rays.Down)[b][d] = ray;
            }
        }
    }
    return rays;
}

constexpr Rays LineRays = MakeRays();

// Along a line towards higher bits the first square without an opposing
// disc is the lowest such bit of the line; the move flips the run before it
// when a disc of the mover stands there.
inline Bits FlipsUp(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    const Bits outflank = stop & (Bits{0} - stop) & own;
    return (outflank - (outflank != 0 ? 1 : 0)) & ray;
}

// Towards lower bits the first square without an opposing disc is the
// highest such bit of the line.
inline Bits FlipsDown(Bits ray, Bits own, Bits opp) {
    const Bits stop = ray & ~opp;
    const Bits outflank = (Bits{0x8000000000000000} >> std::countl_zero(stop | 1)) & stop & own;
    return ray & (Bits{0} - (outflank << 1));
}

// The opposing discs that a move on bit `b` flips.
inline Bits FlipsOf(int b, Bits own, Bits opp) {
    const Bits* up = LineRays.Up[b];
    const Bits* down = LineRays.Down[b];
    return FlipsUp(up[0], own, opp) | FlipsUp(up[1], own, opp) | FlipsUp(up[2], own, opp) |
           FlipsUp(up[3], own, opp) | FlipsDown(down[0], own, opp) | FlipsDown(down[1], own, opp) |
           FlipsDown(down[2], own, opp) | FlipsDown(down[3], own, opp);
}

// Moves every disc of `b` `steps` squares along the direction whose
// square-number step is D, with no regard for the edges: the caller keeps
// discs off the rows where a step would wrap into the next column.
template <int D, int Steps = 1> constexpr Bits Shift(Bits b) {
    constexpr int n = Steps * (D == 1 ? 1 : D == -1 ? -1 : D > 0 ? D - 2 : D + 2);
    if constexpr (n > 0) {
        return b << n;
    } else {
        return b >> -n;
    }
}

constexpr Bits InnerRows = NotTopRow & NotBottomRow;

// The squares of `empty` that end a run of opposing discs started by one of
// the mover's discs along D. Runs grow by one square, then by two at a time.
template <int D> inline Bits MovesAlong(Bits own, Bits opp, Bits empty) {
    const Bits o = D == 10 || D == -10 ? opp : opp & InnerRows;
    Bits run = o & Shift<D>(own);
    run |= o & Shift<D>(run);
    const Bits pairs = o & Shift<D>(o);
    run |= pairs & Shift<D, 2>(run);
    run |= pairs & Shift<D, 2>(run);
    return Shift<D>(run) & empty;
}

inline Bits LegalMoves(Bits own, Bits opp, Bits empty) {
    return MovesAlong<1>(own, opp, empty) | MovesAlong<11>(own, opp, empty) |
           MovesAlong<-9>(own, opp, empty) | MovesAlong<-10>(own, opp, empty) |
           MovesAlong<10>(own, opp, empty) | MovesAlong<9>(own, opp, empty) |
           MovesAlong<-1>(own, opp, empty) | MovesAlong<-11>(own, opp, empty);
}

inline int Count(Bits b) {
    return std::popcount(b);
}

// The edge neighbours of the occupied corners: a disc there no longer gives
// the corner away.
inline Bits HeldSquares(Bits occupied) {
    const auto taken = [occupied](int corner) {
        return Bits{0} - ((occupied >> BitOf(corner)) & 1);
    };
    return (taken(11) & (MaskOf(12) | MaskOf(21))) | (taken(18) & (MaskOf(17) | MaskOf(28))) |
           (taken(81) & (MaskOf(82) | MaskOf(71))) | (taken(88) & (MaskOf(87) | MaskOf(78)));
}

// For a corner, its two edge neighbours; nothing for any other square.
constexpr Bits CornerEdgeOf(int bit) {
    const int s = SquareOfBit(bit);
    if (s == 11) return MaskOf(12) | MaskOf(21);
    if (s == 18) return MaskOf(17) | MaskOf(28);
    if (s == 81) return MaskOf(82) | MaskOf(71);
    if (s == 88) return MaskOf(87) | MaskOf(78);
    return 0;
}

// Every empty square next to k of the mover's discs costs k + 1: the more
// discs a move leaves beside empty squares, the more moves it hands over.
inline Bits Dilate(Bits b) {
    return Step<1>(b) | Step<-1>(b) | Step<10>(b) | Step<-10>(b) | Step<11>(b) | Step<-11>(b) |
           Step<9>(b) | Step<-9>(b);
}

inline int PotentialMobility(Bits mover, Bits empty) {
    const Bits n1 = Step<1>(mover), n2 = Step<-1>(mover), n3 = Step<10>(mover),
               n4 = Step<-10>(mover), n5 = Step<11>(mover), n6 = Step<-11>(mover),
               n7 = Step<9>(mover), n8 = Step<-9>(mover);
    return Count(n1 & empty) + Count(n2 & empty) + Count(n3 & empty) + Count(n4 & empty) +
           Count(n5 & empty) + Count(n6 & empty) + Count(n7 & empty) + Count(n8 & empty) +
           Count((n1 | n2 | n3 | n4 | n5 | n6 | n7 | n8) & empty);
}

struct SquareTables {
    Bits Neighbours[64];
    Bits CornerEdge[64];
};

constexpr SquareTables MakeSquareTables() {
    SquareTables t{};
    for (int b = 0; b < 64; ++b) {
        const Bits m = Bits{1} << b;
        t.Neighbours[b] = Step<1>(m) | Step<-1>(m) | Step<10>(m) | Step<-10>(m) | Step<11>(m) |
                          Step<-11>(m) | Step<9>(m) | Step<-9>(m);
        t.CornerEdge[b] = CornerEdgeOf(b);
    }
    return t;
}

constexpr SquareTables Squares = MakeSquareTables();

class FastSearch {
public:
    FastSearch(GameState& g, Window& w) : g_(g), w_(w), work_(g.Search) {}

    void Run();

private:
    // Penalty of the position for the side that has just moved (`mover`).
    int Penalty(Bits mover, Bits opp);

    // Calls visit(bit) for the bits of `set` in the order of the empty-square
    // list until visit returns true.
    template <class Visit> void InListOrder(Bits set, Visit visit) const;

    template <int K> int OwnScore(int bit, int gain) const;

    template <int K> void BuildCandidateList(Bits own, Bits opp, Bits legal);

    template <int K> int Examine(Bits own, Bits opp, int vp, int bp);

    template <int K> int LastPly(Bits own, Bits opp, Bits legal, int vp, int bp);

    template <int K> int Pass(Bits own, Bits opp);

    void WriteDiscs(int code, Bits discs);
    void PlayOnBoard(int side, int bit, Bits flipped);
    void TakeBackOnBoard(int side, int bit, Bits flipped);

    void Prepare();
    void ChooseMove(int bit);

    GameState& g_;
    Window& w_;
    SearchWork& work_;
    Bits listed_ = 0;
    Bits counted_ = 0;
    bool columnOrder_ = true;
    bool before20_ = false;
    bool discCounting_ = false;
    int lateCornerWeight_ = 0;
    bool mobilityPart_ = false;
    bool potentialPart_ = false;
    bool computerPassCostly_ = false;
    bool last_[MaxPly + 2] = {};
    // The Board cell of every bit, and a cell that nothing reads.
    std::int32_t* cell_[65] = {};
    std::int32_t sink_ = 0;
    bool replaced_[MaxPly + 2] = {};
};

void FastSearch::Prepare() {
    g_.EmptyCount = 0;
    columnOrder_ = g_.MoveNumber <= 40;
    if (columnOrder_) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int s = SquareOf(x, y);
                if (g_.Board[s] == Empty) g_.EmptySquares[++g_.EmptyCount] = s;
            }
        }
    } else {
        for (const int s : EndgameOrder) {
            if (g_.Board[s] == Empty) g_.EmptySquares[++g_.EmptyCount] = s;
        }
    }
    listed_ = 0;
    for (int i = 1; i <= g_.EmptyCount; ++i) {
        work_.ListedBit[i] = BitOf(g_.EmptySquares[i]);
        listed_ |= MaskOf(g_.EmptySquares[i]);
    }

    const int n = g_.MoveNumber;
    const int positionalUntil = g_.LevelSchedule[8];
    discCounting_ = n > positionalUntil;
    if (discCounting_) {
        // Disc counting from here on: the weights no longer matter.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g_.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
    for (int b = 0; b < 64; ++b) cell_[b] = &g_.Board[SquareOfBit(b)];
    cell_[64] = &sink_;
    counted_ = 0;
    for (int b = 0; b < 64; ++b) {
        work_.BitWeight[b] = g_.SquareWeights[SquareOfBit(b)];
        if (work_.BitWeight[b] >= -2) counted_ |= Bits{1} << b;
    }
    counted_ &= listed_;

    before20_ = n < 20;
    lateCornerWeight_ = n <= positionalUntil ? 8 : 0;
    mobilityPart_ = g_.SearchPhase != 2;
    potentialPart_ = g_.SearchPhase != 3;
    computerPassCostly_ = n < 30;
    for (int k = 1; k <= MaxPly; ++k) {
        last_[k] = k == MaxPly || (k >= 5 && n <= g_.LevelSchedule[k - 5]);
    }
    // The own score of these plies is replaced by the weight less the
    // penalty of the position after the move.
    for (int k = 4; k <= 9; ++k) replaced_[k] = n <= g_.LevelSchedule[k - 4];
    replaced_[10] = replaced_[11] = n <= positionalUntil;
}

inline int FastSearch::Penalty(Bits mover, Bits opp) {
    ++work_.PenaltyCalls;
    const Bits occupied = mover | opp;
    const Bits empty = listed_ & ~occupied;
    const int cornerNeighbours = Count(mover & HeldSquares(occupied));
    int penalty = 0;
    if (mobilityPart_) {
        // The opponent's moves now open to it.
        penalty +=
            Count(LegalMoves(opp, mover, empty) & counted_) - lateCornerWeight_ * cornerNeighbours;
    }
    if (potentialPart_) penalty += PotentialMobility(mover, empty) - 30 * cornerNeighbours;
    return penalty;
}

template <class Visit> void FastSearch::InListOrder(Bits set, Visit visit) const {
    if (columnOrder_) {
        while (set != 0) {
            const int b = std::countr_zero(set);
            set &= set - 1;
            if (visit(b)) return;
        }
        return;
    }
    for (int i = 1; set != 0; ++i) {
        const int b = work_.ListedBit[i];
        const Bits m = Bits{1} << b;
        if ((set & m) == 0) continue;
        set ^= m;
        if (visit(b)) return;
    }
}

template <int K> int FastSearch::OwnScore(int bit, int gain) const {
    const int base = discCounting_ ? gain : work_.BitWeight[bit];
    if constexpr (K <= 4) return before20_ ? base - gain : base;
    if constexpr (K <= 9) return base;
    return gain;
}

template <int K> void FastSearch::BuildCandidateList(Bits own, Bits opp, Bits legal) {
    Candidate* list = work_.Candidates[K];
    int count = 0;
    int bound = NothingScored;
    const Bits empty = listed_ & ~(own | opp);
    InListOrder(legal, [&](int j) {
        const Bits move = Bits{1} << j;
        ++work_.CollectorCalls;
        const Bits flipped = FlipsOf(j, own, opp);
        const Bits ownAfter = own | move | flipped;
        const Bits oppAfter = opp & ~flipped;
        const int flips = Count(flipped);
        const int moverPenalty = Penalty(ownAfter, oppAfter);
        int preScore;
        if constexpr (K <= 3) {
            // Two plies: the move against the other side's best reply, each
            // judged by weight and penalty.
            int preOwn = work_.BitWeight[j] - moverPenalty;
            if (before20_) preOwn -= flips;
            int replyBest = NothingScored;
            const Bits replies = LegalMoves(oppAfter, ownAfter, empty & ~move);
            InListOrder(replies, [&](int r) {
                const Bits answer = Bits{1} << r;
                ++work_.CollectorCalls;
                const Bits replyFlipped = FlipsOf(r, oppAfter, ownAfter);
                int reply = work_.BitWeight[r] -
                            Penalty(oppAfter | answer | replyFlipped, ownAfter & ~replyFlipped);
                if (before20_) reply -= Count(replyFlipped);
                if (reply > replyBest) replyBest = reply;
                return preOwn - reply < bound;
            });
            if (replyBest == NothingScored) replyBest = 0;
            if (preOwn - replyBest > bound) bound = preOwn - replyBest;
            preScore = preOwn - replyBest;
        } else {
            // One ply: the move's weight, less what the position gives the
            // other side, plus what it leaves the mover.
            preScore = work_.BitWeight[j] - moverPenalty + Penalty(oppAfter, ownAfter);
            if (before20_) preScore -= flips;
        }
        ++count;
        list[count] = Candidate{j, preScore, flipped, moverPenalty};
        return false;
    });
    // Highest pre-score first; equal ones keep their order.
    for (int i = 2; i <= count; ++i) {
        const Candidate c = list[i];
        int p = i - 1;
        while (p >= 1 && list[p].PreScore < c.PreScore) {
            list[p + 1] = list[p];
            --p;
        }
        list[p + 1] = c;
    }
    work_.CandidateCount[K] = count;
}

// Most moves flip few discs. The first four are written without a branch:
// once the set is empty the bit count gives 64, whose cell is a sink.
void FastSearch::WriteDiscs(int code, Bits discs) {
    for (int i = 0; i < 4; ++i) {
        *cell_[std::countr_zero(discs)] = code;
        discs &= discs - 1;
    }
    for (; discs != 0; discs &= discs - 1) *cell_[std::countr_zero(discs)] = code;
}

void FastSearch::PlayOnBoard(int side, int bit, Bits flipped) {
    *cell_[bit] = side;
    WriteDiscs(side, flipped);
}

void FastSearch::TakeBackOnBoard(int side, int bit, Bits flipped) {
    WriteDiscs(3 - side, flipped);
    *cell_[bit] = Empty;
}

// A last ply below ply 11 scores each move by itself and stops at the first
// one that scores above vp - bp: the line above can then no longer become
// the best of its ply, and what this ply returns no longer matters to it.
// Whether such a move exists, and otherwise the exact best, does not depend
// on the order in which the moves are looked at. So the moves are taken in
// the order of an upper bound of their scores, worked out without their
// flips, and the exact score is worked out only while a bound still lies
// above the best found: mostly for one or two moves instead of all.
template <int K> int FastSearch::LastPly(Bits own, Bits opp, Bits legal, int vp, int bp) {
    const int cut = vp - bp;
    const int flipTerm = K <= 9 && before20_ ? 1 : 0;
    int best = NothingScored;
    if (!replaced_[K]) {
        for (; legal != 0; legal &= legal - 1) {
            const int s = std::countr_zero(legal);
            int gain = 1;
            if (discCounting_ || K >= 10) {
                ++work_.CollectorCalls;
                gain += Count(FlipsOf(s, own, opp));
            }
            const int v = OwnScore<K>(s, gain);
            if (v > best) best = v;
            if (v > cut) break;
        }
        return best;
    }

    // The penalty can only grow when the flipped discs join the mover's:
    // each of them only adds neighbours to empty squares. The opponent's
    // moves count at least nothing, and no more discs can stand beside an
    // occupied corner than there are discs.
    const Bits occupied = own | opp;
    const Bits empty = listed_ & ~occupied;
    const Bits lonely = empty & ~Dilate(own);
    const Bits held = HeldSquares(occupied);
    const int base = potentialPart_ ? PotentialMobility(own, empty) : 0;
    const int cornerWeight = (potentialPart_ ? 30 : 0) + (mobilityPart_ ? lateCornerWeight_ : 0);
    // Each entry holds a bound above the bit of its move, so that the
    // largest entry is the most promising move.
    std::int32_t* keys = work_.Bounds[K];
    int count = 0;
    for (; legal != 0; legal &= legal - 1) {
        const int s = std::countr_zero(legal);
        const Bits near = Squares.Neighbours[s];
        const int cornerNeighbours =
            Count((held | Squares.CornerEdge[s]) & (occupied | (Bits{1} << s)));
        int least = -cornerWeight * cornerNeighbours;
        if (potentialPart_) {
            const int k = Count(near & own);
            least += base - (k + (k != 0 ? 1 : 0)) + Count(near & empty) + Count(near & lonely);
        }
        const int bound = work_.BitWeight[s] - least - flipTerm;
        keys[count++] = (bound + BoundOffset) * 64 + s;
    }
    while (true) {
        int top = 0;
        for (int i = 0; i < count; ++i) top = keys[i] > top ? keys[i] : top;
        if (top / 64 - BoundOffset <= best) return best;
        const int s = top % 64;
        for (int i = 0; i < count; ++i) keys[i] = keys[i] == top ? 0 : keys[i];
        ++work_.CollectorCalls;
        const Bits flipped = FlipsOf(s, own, opp);
        const int v = work_.BitWeight[s] - Penalty(own | (Bits{1} << s) | flipped, opp & ~flipped) -
                      flipTerm * Count(flipped);
        if (v > best) best = v;
        if (v > cut) return best;
    }
}

// The side to move at ply K has no move and passes: the other side moves at
// the next ply in the same position.
template <int K> int FastSearch::Pass(Bits own, Bits opp) {
    if constexpr (K < MaxPly) {
        // Before move 30 a computer pass right after the human's reply is a
        // clear loss of initiative.
        const int v = K == 3 && computerPassCostly_ ? -150 : 0;
        int r = Examine<K + 1>(opp, own, v, NothingScored);
        if (r == NothingScored) r = 0;
        if constexpr (K == 2) {
            work_.HintCandidateColumn = 1;
            work_.HintCandidateRow = -1;
        }
        if (v - r > NothingScored) return v - r;
    }
    return NothingScored;
}

// Ply K (2..16) for the position in which `own` is to move. vp is the own
// score of the move just played above, bp the best of the ply above at that
// moment. Returns the best net score of the ply, NothingScored when none.
template <int K> int FastSearch::Examine(Bits own, Bits opp, int vp, int bp) {
    constexpr int side = K % 2 == 1 ? ComputerCode : HumanCode;
    if (K > work_.DeepestPly) work_.DeepestPly = K;
    const bool last = last_[K];
    if (last) work_.LastPlies |= 1u << K;
    PlyRecord& rec = work_.Plies[K];
    rec.Best = NothingScored;

    const Bits empty = listed_ & ~(own | opp);
    if (last && K >= 12) {
        // So close to the end only the discs count, and nothing is cut off:
        // the best is the largest gain, whatever the order. Few squares are
        // left, so each is simply tried.
        bool any = false;
        for (Bits e = empty; e != 0; e &= e - 1) {
            ++work_.CollectorCalls;
            const Bits flipped = FlipsOf(std::countr_zero(e), own, opp);
            if (flipped == 0) continue;
            any = true;
            const int gain = Count(flipped) + 1;
            if (gain > rec.Best) rec.Best = gain;
        }
        if (any) return rec.Best;
        return rec.Best = Pass<K>(own, opp);
    }

    ++work_.CollectorCalls;
    const Bits legal = LegalMoves(own, opp, empty);
    if (legal == 0) return rec.Best = Pass<K>(own, opp);
    if constexpr (K >= 5 && K <= 11) {
        if (last) return rec.Best = LastPly<K>(own, opp, legal, vp, bp);
    }

    // The hint is the first reply with the highest net score, whatever that
    // score is: the human's best answer as the search sees it.
    bool hintSet = false;
    int hintNet = 0;

    // One candidate; true ends the ply.
    auto examineMove = [&](int s, Bits flipped, int moverPenalty) {
        const Bits move = Bits{1} << s;
        const int gain = Count(flipped) + 1;
        int v = OwnScore<K>(s, gain);
        const Bits ownAfter = own | move | flipped;
        const Bits oppAfter = opp & ~flipped;
        if (replaced_[K]) {
            if constexpr (K > 6) moverPenalty = Penalty(ownAfter, oppAfter);
            v = work_.BitWeight[s] - moverPenalty;
            if (K <= 9 && before20_) v -= gain - 1;
        }
        rec.OwnScore = v;
        if constexpr (K < MaxPly) {
            rec.Bit = s;
            rec.Flipped = flipped;
            PlayOnBoard(side, s, flipped);
            int r = Examine<K + 1>(oppAfter, ownAfter, v, rec.Best);
            TakeBackOnBoard(side, s, flipped);
            if (r == NothingScored) r = 0;
            const int net = v - r;
            if (net > rec.Best) rec.Best = net;
            if constexpr (K == 2) {
                if (!hintSet || net > hintNet) {
                    hintSet = true;
                    hintNet = net;
                    const int square = SquareOfBit(s);
                    work_.HintCandidateColumn = square / 10;
                    work_.HintCandidateRow = square % 10;
                }
            }
        }
        return vp - rec.Best <= bp;
    };

    if constexpr (K <= 6) {
        BuildCandidateList<K>(own, opp, legal);
        const Candidate* list = work_.Candidates[K];
        const int count = work_.CandidateCount[K];
        for (int i = 1; i <= count; ++i) {
            if (examineMove(list[i].Bit, list[i].Flipped, list[i].MoverPenalty)) break;
        }
    } else {
        InListOrder(legal, [&](int s) {
            ++work_.CollectorCalls;
            return examineMove(s, FlipsOf(s, own, opp), 0);
        });
    }
    return rec.Best;
}

void FastSearch::ChooseMove(int bit) {
    // The flipped squares in the collector's order, as a move played by hand
    // would list them.
    g_.MoveSquare = SquareOfBit(bit);
    g_.CurrentSquare = g_.MoveSquare;
    ++work_.CollectorCalls;
    CollectFlipsComputer(g_);
    work_.ChosenFlips = g_.FlipCount - 1;
    for (int f = 1; f <= work_.ChosenFlips; ++f) work_.ChosenFlipped[f] = g_.FlipList[f];
}

void FastSearch::Run() {
    work_.CollectorCalls = 0;
    work_.PenaltyCalls = 0;
    work_.DeepestPly = 1;
    work_.LastPlies = 0;
    Prepare();
    g_.ComputerPassFlag = 0;
    work_.Progress = 0;
    w_.setProgress(work_.Progress);
    g_.MoveSquare = 0;
    work_.ChosenFlips = 0;

    Bits computer = 0;
    Bits human = 0;
    for (int b = 0; b < 64; ++b) {
        const int code = g_.Board[SquareOfBit(b)];
        if (code == ComputerCode) computer |= Bits{1} << b;
        if (code == HumanCode) human |= Bits{1} << b;
    }

    ++work_.CollectorCalls;
    const Bits legal = LegalMoves(computer, human, listed_ & ~(computer | human));
    if (legal == 0) {
        // Every empty square is still a candidate, and each one moves the
        // bar on.
        for (int i = 1; i <= g_.EmptyCount; ++i) {
            work_.Progress += 5;
            w_.setProgress(work_.Progress);
        }
        return;
    }

    BuildCandidateList<1>(computer, human, legal);
    const Candidate* list = work_.Candidates[1];
    const int count = work_.CandidateCount[1];
    PlyRecord& rec = work_.Plies[1];
    rec.Best = NothingScoredAtRoot;
    int chosen = -1;
    for (int i = 1; i <= count; ++i) {
        work_.Progress += 5;
        w_.setProgress(work_.Progress);
        const int s = list[i].Bit;
        const Bits flipped = list[i].Flipped;
        const Bits move = Bits{1} << s;
        const int v = OwnScore<1>(s, Count(flipped) + 1);
        rec.Bit = s;
        rec.Flipped = flipped;
        rec.OwnScore = v;
        PlayOnBoard(ComputerCode, s, flipped);
        int r = Examine<2>(human & ~flipped, computer | move | flipped, v, rec.Best);
        TakeBackOnBoard(ComputerCode, s, flipped);
        if (r == NothingScored) r = 0;
        if (v - r > rec.Best) {
            rec.Best = v - r;
            chosen = s;
            g_.HintColumn = work_.HintCandidateColumn;
            g_.HintRow = work_.HintCandidateRow;
        }
    }
    if (chosen >= 0) ChooseMove(chosen);
}

} // namespace

void FindComputerMove(GameState& g, Window& w) {
    FastSearch(g, w).Run();
}

} // namespace wexel
