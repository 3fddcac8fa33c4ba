// The plies of the fast search: Examine (the table of known values around a
// ply), Evaluate (one ply, in named steps) and Pass.
//
// Part of the fast search: template members of FastSearch, included by
// FastSearch.cpp only, which compiles every ply.
#pragma once

#include <bit>

#include "engine/search/FastSearch.h"
#include "engine/search/KnownValues.h"
#include "engine/search/LastPly.h"
#include "engine/search/MoveOrder.h"

namespace wexel::WEXEL_SEARCH_VARIANT {

struct FastSearch::PlyFrame {
    Bits Own;
    Bits Opp;
    int Vp;
    int Bp;
    int Low;
    // From ply 5 on, with a floor of at least 0 (see Examine).
    bool Floored;
    PlyRecord& Rec;
    // A reply that fell to a floor leaves this ply's best unsure.
    bool Unsure = false;
    // The hint is the first reply with the highest net score, whatever that
    // score is: the human's best answer as the search sees it.
    bool HintSet = false;
    int HintNet = 0;
};

// The side to move at ply K has no move and passes: the other side moves at
// the next ply in the same position.
template <int K> int FastSearch::Pass(Bits own, Bits opp, int vp, int bp, Kind& kind) {
    if constexpr (K < MaxPly) {
        // Early in the game a computer pass right after the human's reply is
        // a clear loss of initiative.
        const int v = K == 3 && computerPassCostly_ ? -ComputerPassCost : 0;
        const int childLow = K >= 4 ? v - (vp - bp) : NoFloor;
        int r = Examine<K + 1>(opp, own, v, NothingScored, childLow);
        // A reply cut off by the floor makes this value one that rules the
        // line out above, not the real one.
        if (childLow >= 0 && r <= childLow) kind = Kind::Unsound;
        if (r == NothingScored) r = 0;
        if constexpr (K == 2) {
            hint_->HintCandidateColumn = PassHintColumn;
            hint_->HintCandidateRow = PassHintRow;
        }
        if (v - r > NothingScored) return v - r;
    }
    return NothingScored;
}

// Ply K (2..16) for the position in which `own` is to move. vp is the own
// score of the move just played above, bp the best of the ply above at that
// moment. Returns the best net score of the ply, NothingScored when none.
// `known` holds the moves of the side to move when the ply above has already
// worked them out.
//
// `low`, from ply 5 on, is a floor: where the ply's value is at or below it,
// the ply two above cuts off whatever the exact value is, so the value only
// has to be exact above it. The ply above (K - 1) cuts off once its best
// reaches vp' - bp'; its move's net is vp - (this value, -200 counting as 0);
// so a value at or below low = vp - (vp' - bp') makes that net at least
// vp' - bp', provided low is at least 0: then -200, which counts as 0 above,
// lies below the floor too. A negative floor is no floor.
//
// With a floor the ply hands its moves max(best, low) as their bp: a reply
// cut off there has a net at or below that, which either changes nothing
// (at or below best) or leaves the best at or below the floor, where its
// exact value does not matter. A move whose net lies above both is never cut
// off that way, so a value above the floor is exact. Such values, and those
// of a ply cut off after a move whose reply fell to its own floor, are kept
// out of the table: they are neither exact nor sure lower bounds. Plies 1 to
// 4 take no floor, so that ply 3 sees exactly the values of the rules.
template <int K> int FastSearch::Examine(Bits own, Bits opp, int vp, int bp, int low, Bits known) {
    Kind kind = Kind::Exact;
    if constexpr (K < 4) {
        return Evaluate<K>(own, opp, vp, bp, NoFloor, known, kind);
    } else {
        if (CalledOff<K>()) return NothingScored;
        if constexpr (K >= 12) {
            // Most nodes are last plies that count discs: worked out here,
            // without the calls around a ply.
            if (last_[K]) return DiscCountingLastPlyInPlace<K>(own, opp, vp, bp);
        }
        // Near the last ply looking a value up costs more than working it
        // out: the table is used only with tablePliesBelow_ plies or more
        // below this one. (The last ply is the first whose last_ is set; the
        // plies after it are only reached through passes.)
        if (K > lastPly_ - tablePliesBelow_) return Evaluate<K>(own, opp, vp, bp, low, known, kind);
        return ThroughTable<K>(own, opp, vp, bp, low, known);
    }
}

// A job called off stops at once; what it hands up from here on is never
// used.
template <int K> bool FastSearch::CalledOff() {
    if constexpr (K <= 12) {
        if (cancel_->load(std::memory_order_relaxed) || stop_->load(std::memory_order_relaxed)) {
            aborted_ = true;
        }
    }
    return aborted_;
}

// From ply 4 on a ply's value only has to be exact where it changes the ply
// above (see Examine), so a value known from elsewhere serves: an exact one
// always, a lower bound when it already shows that the ply above stays as
// it is. What the ply works out is kept unless a floor shaped it, or as
// the upper bound below.
//
// A ply that runs through all its moves without reaching its floor's line
// and ends at or below the floor has a real value at or below that floor:
// each move's net is exact, or (where the reply was cut off against the
// floor) at most the floor in truth as well; and no reply fell to its own
// floor, or the ply would have been cut off. So the floor is kept as an
// upper bound, which serves wherever a later floor is at or above it: any
// value at or below a floor does as well as the real one.
template <int K>
int FastSearch::ThroughTable(Bits own, Bits opp, int vp, int bp, int low, Bits known) {
    const Known entry = KnownValueFor(*known_, own, opp, K, knownShared_);
    if (entry.Found && (entry.Exact || vp - entry.Value <= bp)) return entry.Value;
    if (entry.Capped && low >= 0 && entry.Cap <= low) return entry.Cap;
    Kind kind = Kind::Exact;
    const std::uint64_t before = scratch_->CollectorCalls;
    const int value = Evaluate<K>(own, opp, vp, bp, low, known, kind);
    if (kind != Kind::Unsound && !aborted_) {
        KeepKnownValue(*known_, own, opp, K, kind == Kind::AtMost ? low : value, kind,
                       scratch_->CollectorCalls - before, knownShared_);
    }
    return value;
}

// Built into Examine and ThroughTable, which call it on every node: one call
// fewer per node.
template <int K>
[[gnu::always_inline]] inline int FastSearch::Evaluate(Bits own, Bits opp, int vp, int bp, int low,
                                                      Bits known, Kind& kind) {
    const bool last = last_[K];
    NoteReached(K, last);
    PlyRecord& rec = scratch_->Plies[K];
    rec.Best = NothingScored;
    if constexpr (K >= 12) {
        if (last) return DiscCountingLastPly<K>(own, opp, vp, bp, kind);
    }

    ++scratch_->CollectorCalls;
    const Bits legal = known != Unknown ? known : LegalMoves(own, opp, EmptyOf(own, opp));
    if (legal == 0) return NoMove<K>(own, opp, vp, bp, low, kind);
    if constexpr (K >= 5 && K <= 11) {
        // Last plies are never kept in the table.
        if (last) return rec.Best = LastPly<K>(own, opp, legal, vp, bp, low);
    }
    PlyFrame ply{own, opp, vp, bp, low, K >= 5 && low >= 0, rec};
    bool cut;
    if constexpr (K <= 6) {
        cut = ExamineCandidateList<K>(ply, legal);
    } else if constexpr (K < MaxPly) {
        // One ply above the last, the two plies in one piece; plies 12 and
        // deeper count discs when they are the last. (Ply MaxPly is always
        // a last ply.)
        if (!last_[K + 1]) {
            cut = ExamineMostPromisingFirst<K>(ply, legal);
        } else if constexpr (K >= 11) {
            cut = ExamineAboveDiscCounting<K>(ply, legal);
        } else {
            cut = ExamineAboveLastPly<K>(ply, legal);
        }
    } else {
        cut = ExamineMostPromisingFirst<K>(ply, legal);
    }
    kind = KindOf(ply, cut);
    return rec.Best;
}

// What the value of a ply that examined its moves says.
inline Kind FastSearch::KindOf(const PlyFrame& ply, bool cut) {
    if (cut) return ply.Unsure ? Kind::Unsound : Kind::AtLeast;
    return ply.Floored && ply.Rec.Best <= ply.Low ? Kind::AtMost : Kind::Exact;
}

// So close to the end only the discs count: the best is the largest gain,
// whatever the order. It needs to be no more exact than any other value
// below ply 3, so the ply stops at a gain that already rules the line out
// above.
template <int K>
int FastSearch::DiscCountingLastPly(Bits own, Bits opp, int vp, int bp, Kind& kind) {
    PlyRecord& rec = scratch_->Plies[K];
    const int enough = vp - bp;
    bool any = false;
    for (Bits e = EmptyOf(own, opp); e != 0; e &= e - 1) {
        ++scratch_->CollectorCalls;
        const Bits flipped = FlipsOf(std::countr_zero(e), own, opp);
        if (flipped == 0) continue;
        any = true;
        const int gain = Count(flipped) + 1;
        if (gain > rec.Best) rec.Best = gain;
        if (gain >= enough) break;
    }
    if (any) return rec.Best;
    return rec.Best = Pass<K>(own, opp, vp, bp, kind);
}

// The same where the ply's record and its kind are not needed (the last ply
// is never kept in the table); only a pass leaves this code.
template <int K>
[[gnu::always_inline]] inline int FastSearch::DiscCountingLastPlyInPlace(Bits own, Bits opp,
                                                                         int vp, int bp) {
    NoteReached(K, true);
    const int enough = vp - bp;
    int best = NothingScored;
    for (Bits e = EmptyOf(own, opp); e != 0; e &= e - 1) {
        ++scratch_->CollectorCalls;
        const Bits flipped = FlipsOf(std::countr_zero(e), own, opp);
        if (flipped == 0) continue;
        const int gain = Count(flipped) + 1;
        if (gain > best) best = gain;
        if (gain >= enough) break;
    }
    if (best != NothingScored) return best;
    Kind kind = Kind::Exact;
    return Pass<K>(own, opp, vp, bp, kind);
}

// A last ply that counts discs has no move: kept out of line, so that the
// plies above it stay small (a pass is rare).
template <int K>
[[gnu::noinline]] int FastSearch::PassAtDiscCounting(Bits own, Bits opp, int vp, int bp) {
    Kind kind = Kind::Exact;
    return Pass<K>(own, opp, vp, bp, kind);
}

// NoMove, kept out of line where the ply above is built in one piece.
template <int K>
[[gnu::noinline]] int FastSearch::NoMoveOutOfLine(Bits own, Bits opp, int vp, int bp, int low) {
    Kind kind = Kind::Exact;
    return NoMove<K>(own, opp, vp, bp, low, kind);
}

// The side to move has no legal move at ply K.
template <int K> int FastSearch::NoMove(Bits own, Bits opp, int vp, int bp, int low, Kind& kind) {
    PlyRecord& rec = scratch_->Plies[K];
    rec.Best = Pass<K>(own, opp, vp, bp, kind);
    if constexpr (K == 3) {
        if (job_ != nullptr) RecordAtPly3(rec.Best);
    }
    if (K >= 5 && low >= 0 && rec.Best <= low) kind = Kind::Unsound;
    return rec.Best;
}

// One candidate of ply K; true ends the ply.
template <int K>
bool FastSearch::ExamineMove(PlyFrame& ply, int s, Bits flipped, int moverPenalty, Bits replies) {
    PlyRecord& rec = ply.Rec;
    const Bits ownAfter = ply.Own | (Bits{1} << s) | flipped;
    const Bits oppAfter = ply.Opp & ~flipped;
    const int v = MoveScore<K>(s, Count(flipped) + 1, ownAfter, oppAfter, moverPenalty);
    if constexpr (K < MaxPly) {
        const int net = NetAfter<K>(ply, v, ownAfter, oppAfter, replies);
        if (aborted_) return true;
        if (net > rec.Best) rec.Best = net;
        if constexpr (K == 2) NoteHint(ply, s, net);
    }
    if constexpr (K == 3) {
        // A job records ply 3's best after every move and stops where the
        // best reply found so far at ply 2 stops it.
        if (job_ != nullptr) return RecordAtPly3(rec.Best);
    }
    return ply.Vp - rec.Best <= ply.Bp;
}

// The own score of the move on `s` with `gain` discs, or where the penalty
// replaces it the weight less the penalty after the move (`moverPenalty`
// where the ply has it already).
template <int K>
int FastSearch::MoveScore(int s, int gain, Bits ownAfter, Bits oppAfter, int moverPenalty) {
    if (!replaced_[K]) return OwnScore<K>(s, gain);
    if (moverPenalty == NotWorkedOut) moverPenalty = Penalty(ownAfter, oppAfter);
    int v = bitWeight_[s] - moverPenalty;
    if (K <= 9 && before20_) v -= gain - 1;
    return v;
}

// The net score of a move with own score `v`: v less the best of the next
// ply (-200 counting as 0).
template <int K>
int FastSearch::NetAfter(PlyFrame& ply, int v, Bits ownAfter, Bits oppAfter, Bits replies) {
    const int best = ply.Rec.Best;
    const int childBp = ply.Floored && ply.Low > best ? ply.Low : best;
    const int childLow = K >= 4 ? v - (ply.Vp - ply.Bp) : NoFloor;
    int r = Examine<K + 1>(oppAfter, ownAfter, v, childBp, childLow, replies);
    if ((childLow >= 0 && r <= childLow) || (childBp > best && v - r <= childBp)) {
        ply.Unsure = true;
    }
    if (r == NothingScored) r = 0;
    return v - r;
}

// At ply 2 the hint pair follows the first reply with the highest net.
inline void FastSearch::NoteHint(PlyFrame& ply, int s, int net) {
    if (ply.HintSet && net <= ply.HintNet) return;
    ply.HintSet = true;
    ply.HintNet = net;
    const int square = SquareOfBit(s);
    hint_->HintCandidateColumn = square / 10;
    hint_->HintCandidateRow = square % 10;
}

// The deepest ply reached, and the plies examined as last plies.
inline void FastSearch::NoteReached(int k, bool last) {
    if (k > scratch_->DeepestPly) scratch_->DeepestPly = k;
    if (last) scratch_->LastPlies |= 1u << k;
}

// Plies 2 to 6: the candidates in the order of their pre-scores, as the
// rules have it up to ply 3.
template <int K> bool FastSearch::ExamineCandidateList(PlyFrame& ply, Bits legal) {
    BuildCandidateList<K>(ply.Own, ply.Opp, legal);
    const Candidate* list = scratch_->Candidates[K];
    const int count = scratch_->CandidateCount[K];
    if constexpr (K == 3) {
        // A job's ply 3 shares its later moves once the first one has given
        // it a best (SpreadSearch.cpp).
        if (pieces_ != nullptr && count > 1) {
            if (ExamineMove<K>(ply, list[1].Bit, list[1].Flipped, list[1].MoverPenalty,
                               list[1].Replies)) {
                return true;
            }
            return SplitPly3(ply.Own, ply.Opp, ply.Rec, list, count);
        }
    }
    for (int i = 1; i <= count; ++i) {
        if (ExamineMove<K>(ply, list[i].Bit, list[i].Flipped, list[i].MoverPenalty,
                           list[i].Replies)) {
            return true;
        }
    }
    return false;
}

// One ply above a last ply that counts discs, both plies in one piece: the
// heavier squares first (they tend to score best, and ordering them costs
// next to nothing), each reply's best gain counted in place, as
// DiscCountingLastPlyInPlace counts it, with the same bounds. Only a
// reply's pass leaves this code. (No ply after ply 12 looks at the cancel
// flags, so nothing here can call the job off.)
template <int K>
[[gnu::flatten]] bool FastSearch::ExamineAboveDiscCounting(PlyFrame& ply, Bits legal) {
    static_assert(K >= 11 && K < MaxPly);
    // The ply has a move, so the next ply is reached.
    NoteReached(K + 1, true);
    PlyRecord& rec = ply.Rec;
    const Bits own = ply.Own;
    const Bits opp = ply.Opp;
    const Bits empty = EmptyOf(own, opp);
    const int line = ply.Vp - ply.Bp;
    bool cut = false;
    for (int c = 0; c < weightGroups_ && !cut; ++c) {
        InListOrder(legal & groupSquares_[c], [&](int s) {
            ++scratch_->CollectorCalls;
            const Bits move = Bits{1} << s;
            const Bits flipped = FlipsOf(s, own, opp);
            const Bits ownAfter = own | move | flipped;
            const Bits oppAfter = opp & ~flipped;
            const int v = MoveScore<K>(s, Count(flipped) + 1, ownAfter, oppAfter, NotWorkedOut);
            const int best = rec.Best;
            const int childBp = ply.Floored && ply.Low > best ? ply.Low : best;
            const int childLow = v - line;
            // The reply: the largest gain, or a stop at one that rules this
            // move out.
            const int enough = v - childBp;
            int r = NothingScored;
            for (Bits e = empty & ~move; e != 0; e &= e - 1) {
                ++scratch_->CollectorCalls;
                const Bits replyFlipped = FlipsOf(std::countr_zero(e), oppAfter, ownAfter);
                if (replyFlipped == 0) continue;
                const int gain = Count(replyFlipped) + 1;
                if (gain > r) r = gain;
                if (gain >= enough) break;
            }
            if (r == NothingScored) r = PassAtDiscCounting<K + 1>(oppAfter, ownAfter, v, childBp);
            if ((childLow >= 0 && r <= childLow) || (childBp > best && v - r <= childBp)) {
                ply.Unsure = true;
            }
            if (r == NothingScored) r = 0;
            const int net = v - r;
            if (net > rec.Best) rec.Best = net;
            cut = ply.Vp - rec.Best <= ply.Bp;
            return cut;
        });
    }
    return cut;
}

// One ply above a last ply before ply 12, both in one piece: the heavier
// squares first, as ExamineAboveDiscCounting takes them, and each reply's
// last ply as Examine and Evaluate run it (a last ply is never looked up in
// the table), without the calls around it. Only a reply without a move
// leaves this code.
template <int K>
[[gnu::flatten]] bool FastSearch::ExamineAboveLastPly(PlyFrame& ply, Bits legal) {
    static_assert(K >= 4 && K < 11);
    PlyRecord& rec = ply.Rec;
    const Bits own = ply.Own;
    const Bits opp = ply.Opp;
    const int line = ply.Vp - ply.Bp;
    bool cut = false;
    for (int c = 0; c < weightGroups_ && !cut; ++c) {
        InListOrder(legal & groupSquares_[c], [&](int s) {
            ++scratch_->CollectorCalls;
            const Bits flipped = FlipsOf(s, own, opp);
            const Bits ownAfter = own | (Bits{1} << s) | flipped;
            const Bits oppAfter = opp & ~flipped;
            const int v = MoveScore<K>(s, Count(flipped) + 1, ownAfter, oppAfter, NotWorkedOut);
            const int best = rec.Best;
            const int childBp = ply.Floored && ply.Low > best ? ply.Low : best;
            const int childLow = v - line;
            int r = LastPlyReply<K + 1>(oppAfter, ownAfter, v, childBp, childLow);
            if (aborted_) return cut = true;
            if ((childLow >= 0 && r <= childLow) || (childBp > best && v - r <= childBp)) {
                ply.Unsure = true;
            }
            if (r == NothingScored) r = 0;
            const int net = v - r;
            if (net > rec.Best) rec.Best = net;
            return cut = ply.Vp - rec.Best <= ply.Bp;
        });
    }
    return cut;
}

// The last ply K (before ply 12) as Examine and Evaluate run it.
template <int K>
[[gnu::always_inline]] inline int FastSearch::LastPlyReply(Bits own, Bits opp, int vp, int bp,
                                                          int low) {
    static_assert(K >= 5 && K <= 11);
    if (CalledOff<K>()) return NothingScored;
    NoteReached(K, true);
    PlyRecord& rec = scratch_->Plies[K];
    rec.Best = NothingScored;
    ++scratch_->CollectorCalls;
    const Bits legal = LegalMoves(own, opp, EmptyOf(own, opp));
    if (legal == 0) return NoMoveOutOfLine<K>(own, opp, vp, bp, low);
    return rec.Best = LastPly<K>(own, opp, legal, vp, bp, low);
}

// From ply 4 on the value a ply hands up is exact whenever it can change the
// ply above, and otherwise only needs to stay on the side that changes
// nothing, whatever the order of its moves (the hint at ply 2 needs ply 3
// exact, so plies 1 to 3 keep their order). Here the moves that look best
// are tried first, so that the cut-offs come sooner: in the positional phase
// the highest own score, when only discs count the move that leaves the
// other side fewest moves.
template <int K> bool FastSearch::ExamineMostPromisingFirst(PlyFrame& ply, Bits legal) {
    const bool byMobility = !replaced_[K] && (discCounting_ || K >= 10);
    // Two or three plies above the last, ordering costs more than it saves
    // (three above: 5 % fewer instructions and about as much less time,
    // unordered, on sixteen-ply searches; four above cost time again): the
    // moves come in the list's order, as a sort of equal keys leaves them.
    const bool worthOrdering = !last_[K + 3 <= MaxPly ? K + 3 : K + 2];
    if (byMobility && !worthOrdering) {
        bool cut = false;
        InListOrder(legal, [&](int s) {
            ++scratch_->CollectorCalls;
            cut = ExamineMove<K>(ply, s, FlipsOf(s, ply.Own, ply.Opp), NotWorkedOut, Unknown);
            return cut;
        });
        return cut;
    }
    Candidate* list = scratch_->Candidates[K];
    std::int32_t* keys = scratch_->Bounds[K];
    int count = 0;
    InListOrder(legal, [&](int s) {
        const Candidate c = byMobility ? ByMobility(ply.Own, ply.Opp, s, true)
                                       : ByOwnScore<K>(ply.Own, ply.Opp, s);
        keys[count] = KeyOfRank(c.PreScore, count);
        list[++count] = c;
        return false;
    });
    // Most moves cut off after one or two, so the next is picked when it is
    // needed instead of sorting them all: highest pre-score first, equal ones
    // in their order.
    for (int left = count; left > 0; --left) {
        const Candidate& c = list[TakeHighest(keys, count)];
        if (ExamineMove<K>(ply, c.Bit, c.Flipped, c.MoverPenalty, c.Replies)) return true;
    }
    return false;
}

// The move on `s` keyed by the other side's moves after it, fewest first,
// where that is worth working out.
inline Candidate FastSearch::ByMobility(Bits own, Bits opp, int s, bool worthOrdering) {
    ++scratch_->CollectorCalls;
    const Bits flipped = FlipsOf(s, own, opp);
    Bits replies = Unknown;
    int key = 0;
    if (worthOrdering) {
        const Bits ownAfter = own | (Bits{1} << s) | flipped;
        const Bits oppAfter = opp & ~flipped;
        ++scratch_->CollectorCalls;
        replies = LegalMoves(oppAfter, ownAfter, EmptyOf(ownAfter, oppAfter));
        key = -64 * Count(replies) + Count(flipped);
    }
    return Candidate{s, key, flipped, NotWorkedOut, replies};
}

// The move on `s` keyed by its own score, or where the penalty replaces it
// by the weight less the penalty (kept for the ply).
template <int K> [[gnu::flatten]] Candidate FastSearch::ByOwnScore(Bits own, Bits opp, int s) {
    ++scratch_->CollectorCalls;
    const Bits flipped = FlipsOf(s, own, opp);
    int penalty = NotWorkedOut;
    int key = OwnScore<K>(s, Count(flipped) + 1);
    if (replaced_[K]) {
        penalty = Penalty(own | (Bits{1} << s) | flipped, opp & ~flipped);
        key = bitWeight_[s] - penalty;
        if (K <= 9 && before20_) key -= Count(flipped);
    }
    return Candidate{s, key, flipped, penalty, Unknown};
}

} // namespace wexel::WEXEL_SEARCH_VARIANT
