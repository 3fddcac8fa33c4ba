// The computer's look-ahead in its plain form, written ply by ply as the
// rules read: every move is tested with the mailbox collectors, played on
// Board, judged with the plain weights and penalties, and taken back. It is
// slow and meant to stay readable; the engine's fast search must make every
// decision this one makes.
#include "reference/ReferenceSearch.h"

#include "reference/Penalties.h"
#include "game/Rules.h"
#include "seam/Window.h"

namespace wexel::reference {

namespace {

// The lists and ply records, which the engine keeps in its own form.
constexpr int MaxCandidates = 64;
constexpr int MaxPly = 16;

struct Candidate {
    std::int32_t Square;
    std::int32_t PreScore;
};

struct PlyRecord {
    std::int32_t Square;
    std::int32_t Flips;
    std::int32_t Flipped[FlipListSize];
    std::int32_t OwnScore;
    std::int32_t Best;
};

struct PlainWork {
    Candidate Candidates[7][MaxCandidates + 1];
    std::int32_t CandidateCount[7];
    PlyRecord Plies[MaxPly + 1];
};
PlainWork work_;

constexpr int NothingScored = -200;
constexpr int NothingScoredAtRoot = -2000;

// Past move 40 the candidates come in this order: corners first, then the
// squares that usually make good moves, the corners' neighbours last. The
// centre squares close the table: they are empty only after a board setup,
// and must still be offered then.
constexpr int EndgameOrder[64] = {
    88, 81, 18, 11, 86, 83, 68, 61, 38, 31, 16, 13, 66, 63, 36, 33, 85, 84, 58, 51, 48, 41,
    15, 14, 65, 64, 56, 53, 46, 43, 35, 34, 75, 74, 57, 52, 47, 42, 25, 24, 76, 73, 67, 62,
    37, 32, 26, 23, 87, 82, 78, 71, 28, 21, 17, 12, 77, 72, 27, 22, 44, 45, 54, 55,
};

int SideAt(int ply) {
    return ply % 2 == 1 ? ComputerCode : HumanCode;
}

int PositionalUntil(const GameState& g) {
    return g.LevelSchedule[8];
}

// The move number at which the schedule is read: every comparison with a
// schedule element uses it.
int ScheduleNumber(const GameState& g) {
    return g.Search.ScheduleMoveNumber;
}

// Tests `square` for `side`; the result is in FlipCount, BlockedDirections
// and FlipList.
void Collect(GameState& g, int side, int square) {
    g.CurrentSquare = square;
    ++g.Search.CollectorCalls;
    if (side == ComputerCode) {
        CollectFlipsComputer(g);
    } else {
        CollectFlipsHuman(g);
    }
}

int PenaltyAfter(GameState& g, int side) {
    ++g.Search.PenaltyCalls;
    if (side == ComputerCode) {
        PenaltyAfterComputerMove(g);
    } else {
        PenaltyAfterHumanMove(g);
    }
    return g.Penalty;
}

void Play(GameState& g, int side, int square, int flips, const std::int32_t* flipped) {
    g.Board[square] = side;
    for (int i = 1; i <= flips; ++i) g.Board[flipped[i]] = side;
}

void TakeBack(GameState& g, int side, int square, int flips, const std::int32_t* flipped) {
    for (int i = 1; i <= flips; ++i) g.Board[flipped[i]] = 3 - side;
    g.Board[square] = Empty;
}

// Keeps the collector's flipped squares, which the next collector call would
// overwrite.
void CopyFlips(const GameState& g, int flips, std::int32_t* into) {
    for (int i = 1; i <= flips; ++i) into[i] = g.FlipList[i];
}

bool Before20(const GameState& g) {
    return g.MoveNumber < 20;
}

// The own score of a move before any replacement by the penalty.
int OwnScore(const GameState& g, int ply, int square, int gain) {
    const int base = ScheduleNumber(g) > PositionalUntil(g) ? gain : g.SquareWeights[square];
    if (ply <= 4) return Before20(g) ? base - gain : base;
    if (ply <= 9) return base;
    return gain;
}

// Whether the own score at `ply` is replaced by the weight minus the penalty
// of the position after the move.
bool PenaltyReplaces(const GameState& g, int ply) {
    const int n = ScheduleNumber(g);
    switch (ply) {
    case 4:
        return n <= g.LevelSchedule[0];
    case 5:
        return n <= g.LevelSchedule[1];
    case 6:
        return n <= g.LevelSchedule[2];
    case 7:
        return n <= g.LevelSchedule[3];
    case 8:
        return n <= g.LevelSchedule[4];
    case 9:
        return n <= g.LevelSchedule[5];
    case 10:
    case 11:
        return n <= PositionalUntil(g);
    default:
        return false;
    }
}

int PenaltyReplacement(GameState& g, int ply, int square, int flips) {
    int v = g.SquareWeights[square] - PenaltyAfter(g, SideAt(ply));
    if (ply <= 9 && Before20(g)) v -= flips;
    return v;
}

bool IsLastPly(const GameState& g, int ply) {
    return ply == 16 || (ply >= 5 && ScheduleNumber(g) <= g.LevelSchedule[ply - 5]);
}

// Builds the ordered candidate list of plies 1 to 6 for the position at
// hand, so that the likely best moves are tried first and the cut-offs end
// the loops early.
void BuildCandidateList(GameState& g, int ply) {
    const int x = SideAt(ply);
    const int y = 3 - x;
    Candidate* list = work_.Candidates[ply];
    int count = 0;
    std::int32_t ownFlipped[FlipListSize];
    std::int32_t replyFlipped[FlipListSize];
    int bound = NothingScored;
    for (int i = 1; i <= g.EmptyCount; ++i) {
        const int j = g.EmptySquares[i];
        if (g.Board[j] > 0) continue;
        Collect(g, x, j);
        if (g.BlockedDirections == 8) continue;
        const int flips = g.FlipCount - 1;
        CopyFlips(g, flips, ownFlipped);
        Play(g, x, j, flips, ownFlipped);
        int preScore;
        if (ply <= 3) {
            // Two plies: the move against the other side's best reply, each
            // judged by weight and penalty.
            int preOwn = g.SquareWeights[j] - PenaltyAfter(g, x);
            if (Before20(g)) preOwn -= flips;
            int replyBest = NothingScored;
            for (int k = 1; k <= g.EmptyCount; ++k) {
                const int r = g.EmptySquares[k];
                if (g.Board[r] > 0) continue;
                Collect(g, y, r);
                if (g.BlockedDirections == 8) continue;
                const int replyFlips = g.FlipCount - 1;
                CopyFlips(g, replyFlips, replyFlipped);
                Play(g, y, r, replyFlips, replyFlipped);
                int reply = g.SquareWeights[r] - PenaltyAfter(g, y);
                if (Before20(g)) reply -= replyFlips;
                TakeBack(g, y, r, replyFlips, replyFlipped);
                const bool enough = preOwn - reply < bound;
                if (reply > replyBest) replyBest = reply;
                if (enough) break;
            }
            if (replyBest == NothingScored) replyBest = 0;
            if (preOwn - replyBest > bound) bound = preOwn - replyBest;
            preScore = preOwn - replyBest;
        } else {
            // One ply: the move's weight, less what the position gives the
            // other side, plus what it leaves the mover.
            const int own = PenaltyAfter(g, x);
            const int other = PenaltyAfter(g, y);
            preScore = g.SquareWeights[j] - own + other;
            if (Before20(g)) preScore -= flips;
        }
        TakeBack(g, x, j, flips, ownFlipped);
        ++count;
        list[count] = Candidate{j, preScore};
    }
    // Highest pre-score first; equal ones keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 1; i < count; ++i) {
            if (list[i + 1].PreScore > list[i].PreScore) {
                const Candidate t = list[i];
                list[i] = list[i + 1];
                list[i + 1] = t;
                swapped = true;
            }
        }
    }
    work_.CandidateCount[ply] = count;
}

// The squares tried at `ply`: its ordered list, or EmptySquares when the ply
// keeps no list or the list is empty.
int CandidateAt(const GameState& g, int ply, int i) {
    if (ply <= 6 && work_.CandidateCount[ply] > 0) return work_.Candidates[ply][i].Square;
    return g.EmptySquares[i];
}

int CandidateTotal(const GameState& g, int ply) {
    if (ply <= 6 && work_.CandidateCount[ply] > 0) return work_.CandidateCount[ply];
    return g.EmptyCount;
}

// Examines ply k (2..16) for the position on Board. vp is the own score of
// the move just played above, bp the best of the ply above at that moment.
// Returns the best net score of the ply, NothingScored when none.
int ExaminePly(GameState& g, int k, int vp, int bp) {
    SearchWork& work = g.Search;
    if (k > work.DeepestPly) work.DeepestPly = k;
    const bool last = IsLastPly(g, k);
    if (last) work.LastPlies |= 1u << k;
    const int side = SideAt(k);
    PlyRecord& rec = work_.Plies[k];
    rec.Best = NothingScored;
    if (k <= 6) BuildCandidateList(g, k);
    // The hint is the first reply with the highest net score, whatever that
    // score is: the human's best answer as the search sees it.
    bool hintSet = false;
    int hintNet = 0;
    bool anyLegal = false;
    const int total = CandidateTotal(g, k);
    for (int i = 1; i <= total; ++i) {
        const int s = CandidateAt(g, k, i);
        if (g.Board[s] > 0) continue;
        Collect(g, side, s);
        if (g.BlockedDirections == 8) continue;
        anyLegal = true;
        const int gain = g.FlipCount;
        if (last && k >= 12) {
            // So close to the end only the discs count; the move need not be
            // played to know its gain.
            if (gain > rec.Best) rec.Best = gain;
            continue;
        }
        int v = OwnScore(g, k, s, gain);
        rec.Square = s;
        rec.Flips = gain - 1;
        CopyFlips(g, rec.Flips, rec.Flipped);
        Play(g, side, s, rec.Flips, rec.Flipped);
        if (PenaltyReplaces(g, k)) v = PenaltyReplacement(g, k, rec.Square, rec.Flips);
        rec.OwnScore = v;
        if (last) {
            TakeBack(g, side, rec.Square, rec.Flips, rec.Flipped);
            if (v > rec.Best) rec.Best = v;
            if (vp - v < bp) break;
        } else {
            int r = ExaminePly(g, k + 1, v, rec.Best);
            TakeBack(g, side, rec.Square, rec.Flips, rec.Flipped);
            if (r == NothingScored) r = 0;
            const int net = v - r;
            if (net > rec.Best) rec.Best = net;
            if (k == 2 && (!hintSet || net > hintNet)) {
                hintSet = true;
                hintNet = net;
                work.HintCandidateColumn = rec.Square / 10;
                work.HintCandidateRow = rec.Square % 10;
            }
            if (vp - rec.Best <= bp) break;
        }
    }
    if (!anyLegal && k <= 15) {
        // The side to move passes. Before move 30 a computer pass right
        // after the human's reply is a clear loss of initiative.
        const int v = k == 3 && g.MoveNumber < 30 ? -150 : 0;
        int r = ExaminePly(g, k + 1, v, NothingScored);
        if (r == NothingScored) r = 0;
        if (v - r > NothingScored) rec.Best = v - r;
        if (k == 2) {
            work.HintCandidateColumn = 1;
            work.HintCandidateRow = -1;
        }
    }
    return rec.Best;
}

void BuildEmptySquares(GameState& g) {
    g.EmptyCount = 0;
    if (g.MoveNumber > 40) {
        for (const int s : EndgameOrder) {
            if (g.Board[s] == Empty) g.EmptySquares[++g.EmptyCount] = s;
        }
    } else {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int s = SquareOf(x, y);
                if (g.Board[s] == Empty) g.EmptySquares[++g.EmptyCount] = s;
            }
        }
    }
}

} // namespace

void ReferenceFindComputerMove(GameState& g, Window& w) {
    SearchWork& work = g.Search;
    work.CollectorCalls = 0;
    work.PenaltyCalls = 0;
    work.DeepestPly = 1;
    work.LastPlies = 0;
    BuildEmptySquares(g);
    // Repeated exits from a board setup raise MoveNumber without a disc; the
    // schedule is read at no more than the discs on the board less 3.
    int discs = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) discs += g.Board[SquareOf(x, y)] > 0 ? 1 : 0;
    }
    work.ScheduleMoveNumber = g.MoveNumber < discs - 3 ? g.MoveNumber : discs - 3;
    int best = NothingScoredAtRoot;
    if (ScheduleNumber(g) > PositionalUntil(g)) {
        // Disc counting from here on: the weights no longer matter.
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
    g.ComputerPassFlag = 0;
    work.Progress = 0;
    w.setProgress(work.Progress);
    g.MoveSquare = 0;
    work.ChosenFlips = 0;

    BuildCandidateList(g, 1);
    PlyRecord& rec = work_.Plies[1];
    const int total = CandidateTotal(g, 1);
    for (int i = 1; i <= total; ++i) {
        const int s = CandidateAt(g, 1, i);
        work.Progress += 5;
        w.setProgress(work.Progress);
        if (g.Board[s] > 0) continue;
        Collect(g, ComputerCode, s);
        if (g.BlockedDirections == 8) continue;
        const int gain = g.FlipCount;
        const int v = OwnScore(g, 1, s, gain);
        rec.Square = s;
        rec.Flips = gain - 1;
        rec.OwnScore = v;
        CopyFlips(g, rec.Flips, rec.Flipped);
        Play(g, ComputerCode, s, rec.Flips, rec.Flipped);
        int r = ExaminePly(g, 2, v, best);
        TakeBack(g, ComputerCode, rec.Square, rec.Flips, rec.Flipped);
        if (r == NothingScored) r = 0;
        if (v - r > best) {
            best = v - r;
            g.MoveSquare = rec.Square;
            work.ChosenFlips = rec.Flips;
            for (int f = 1; f <= rec.Flips; ++f) work.ChosenFlipped[f] = rec.Flipped[f];
            g.HintColumn = work.HintCandidateColumn;
            g.HintRow = work.HintCandidateRow;
        }
    }
    rec.Best = best;
}

} // namespace wexel::reference
