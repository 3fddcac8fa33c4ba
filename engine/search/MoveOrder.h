// The order in which the fast search's plies take their moves: the walk of
// the empty-square list, the own score of a move, and the pre-scored
// candidate lists of plies 1 to 6.
//
// Part of the fast search: template members of FastSearch, included by
// FastSearch.cpp only.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/search/FastSearch.h"

namespace wexel::WEXEL_SEARCH_VARIANT {

// Highest pre-score first; equal ones keep their order.
inline void SortByPreScore(Candidate* list, int count) {
    for (int i = 2; i <= count; ++i) {
        const Candidate c = list[i];
        int p = i - 1;
        while (p >= 1 && list[p].PreScore < c.PreScore) {
            list[p + 1] = list[p];
            --p;
        }
        list[p + 1] = c;
    }
}

// The key of a move with `preScore` at `rank` (0, 1, ...) in its list: the
// higher pre-score first, the earlier rank among equal ones. Pre-scores lie
// within a few thousand either way.
inline std::int32_t KeyOfRank(int preScore, int rank) {
    return preScore * 256 + (255 - rank);
}

// The position (1..count) of the move of the largest of keys[0..count - 1],
// that key taken out.
inline int TakeHighest(std::int32_t* keys, int count) {
    int top = 0;
    for (int i = 1; i < count; ++i) top = keys[i] > keys[top] ? i : top;
    keys[top] = INT32_MIN;
    return top + 1;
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
    // In the list's order: the set's bits become the bits of their ranks in
    // the list, which then count upwards, so that the walk costs the set's
    // size, not the list's.
    Bits ranks = 0;
    for (; set != 0; set &= set - 1) ranks |= Bits{1} << listRank_[std::countr_zero(set)];
    for (; ranks != 0; ranks &= ranks - 1) {
        if (visit(listedBit_[std::countr_zero(ranks) + 1])) return;
    }
}

template <int K> int FastSearch::OwnScore(int bit, int gain) const {
    const int base = discCounting_ ? gain : bitWeight_[bit];
    if constexpr (K <= 4) return before20_ ? base - gain : base;
    if constexpr (K <= 9) return base;
    return gain;
}

// The pre-score of the move on `bit` that flips `flipped`, the mover's
// penalty after it being `moverPenalty`. `bound` is the best two-ply
// pre-score so far, by which the replies of plies 1 to 3 stop.
template <int K>
int FastSearch::PreScore(Bits own, Bits opp, int bit, Bits flipped, int moverPenalty, int& bound) {
    const Bits move = Bits{1} << bit;
    const Bits ownAfter = own | move | flipped;
    const Bits oppAfter = opp & ~flipped;
    const int flips = Count(flipped);
    if constexpr (K <= 3) {
        // Two plies: the move against the other side's best reply, each
        // judged by weight and penalty.
        int preOwn = bitWeight_[bit] - moverPenalty;
        if (before20_) preOwn -= flips;
        int replyBest = NothingScored;
        const Bits replies = LegalMoves(oppAfter, ownAfter, EmptyOf(own, opp) & ~move);
        InListOrder(replies, [&](int r) {
            const Bits answer = Bits{1} << r;
            ++scratch_->CollectorCalls;
            const Bits replyFlipped = FlipsOf(r, oppAfter, ownAfter);
            int reply =
                bitWeight_[r] - Penalty(oppAfter | answer | replyFlipped, ownAfter & ~replyFlipped);
            if (before20_) reply -= Count(replyFlipped);
            if (reply > replyBest) replyBest = reply;
            return preOwn - reply < bound;
        });
        if (replyBest == NothingScored) replyBest = 0;
        if (preOwn - replyBest > bound) bound = preOwn - replyBest;
        return preOwn - replyBest;
    } else {
        // One ply: the move's weight, less what the position gives the
        // other side, plus what it leaves the mover.
        int preScore = bitWeight_[bit] - moverPenalty + Penalty(oppAfter, ownAfter);
        if (before20_) preScore -= flips;
        return preScore;
    }
}

template <int K> void FastSearch::BuildCandidateList(Bits own, Bits opp, Bits legal) {
    Candidate* list = scratch_->Candidates[K];
    int count = 0;
    int bound = NothingScored;
    InListOrder(legal, [&](int j) {
        ++scratch_->CollectorCalls;
        const Bits flipped = FlipsOf(j, own, opp);
        const int moverPenalty = Penalty(own | (Bits{1} << j) | flipped, opp & ~flipped);
        const int preScore = PreScore<K>(own, opp, j, flipped, moverPenalty, bound);
        list[++count] = Candidate{j, preScore, flipped, moverPenalty, Unknown};
        return false;
    });
    SortByPreScore(list, count);
    scratch_->CandidateCount[K] = count;
}

} // namespace wexel::WEXEL_SEARCH_VARIANT
