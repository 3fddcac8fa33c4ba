// The rules of a move, written once more as plainly as possible and apart
// from the game's own collectors, so that checks built on them can catch a
// fault in the game's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace wexel::test {

// The discs that a move of side `own` on `square` flips, into out[0..n-1];
// returns n. A square that is not empty flips nothing.
inline int PlainFlips(const std::int32_t* board, int square, int own, int* out) {
    if (board[square] != Empty) return 0;
    const int other = 3 - own;
    int n = 0;
    for (const int d : {1, 11, -9, -10, 10, 9, -1, -11}) {
        int run = 0;
        int p = square + d;
        while (p >= 0 && p < BoardSize && IsPlayingSquare(p) && board[p] == other) {
            ++run;
            p += d;
        }
        if (run == 0 || p < 0 || p >= BoardSize || !IsPlayingSquare(p) || board[p] != own) {
            continue;
        }
        for (int i = 1; i <= run; ++i) out[n++] = square + i * d;
    }
    return n;
}

inline bool PlainLegal(const std::int32_t* board, int square, int own) {
    int flips[64];
    return PlainFlips(board, square, own, flips) > 0;
}

inline bool PlainHasMove(const std::int32_t* board, int own) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (PlainLegal(board, SquareOf(x, y), own)) return true;
        }
    }
    return false;
}

// The empty squares on which side `own` has a legal move, columns from the
// left and rows from the top.
inline std::vector<int> PlainMoves(const std::int32_t* board, int own) {
    std::vector<int> moves;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (PlainLegal(board, SquareOf(x, y), own)) moves.push_back(SquareOf(x, y));
        }
    }
    return moves;
}

// Plays side `own`'s move on `square`: the disc and the discs it flips.
// Returns how many it flipped (0: the move is not legal and nothing changed).
inline int PlainPlay(std::int32_t* board, int square, int own) {
    int flips[64];
    const int n = PlainFlips(board, square, own, flips);
    if (n == 0) return 0;
    board[square] = own;
    for (int i = 0; i < n; ++i) board[flips[i]] = own;
    return n;
}

// A whole board of square codes, to copy and play on.
using PlainBoard = std::array<std::int32_t, BoardSize>;

inline PlainBoard BoardOf(const std::int32_t* squares) {
    PlainBoard b;
    std::copy(squares, squares + BoardSize, b.begin());
    return b;
}

// The final disc difference for `own`, the empty squares to the winner.
inline int PlainFinal(const PlainBoard& b, int own) {
    int mine = 0, theirs = 0, empty = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = b[SquareOf(x, y)];
            mine += code == own;
            theirs += code == 3 - own;
            empty += code == 0;
        }
    }
    const int diff = mine - theirs;
    return diff > 0 ? diff + empty : diff < 0 ? diff - empty : 0;
}

// The exact value for `own` to move under perfect play: every move of both
// sides, no pruning (a few seconds from 12 empty squares on).
inline int PlainValue(const PlainBoard& b, int own, bool passed = false) {
    const std::vector<int> moves = PlainMoves(b.data(), own);
    if (moves.empty()) return passed ? PlainFinal(b, own) : -PlainValue(b, 3 - own, true);
    int best = -65;
    for (const int square : moves) {
        PlainBoard after = b;
        PlainPlay(after.data(), square, own);
        best = std::max(best, -PlainValue(after, 3 - own));
    }
    return best;
}

// The value for `own` of its move on `square`.
inline int PlainMoveValue(PlainBoard b, int square, int own) {
    PlainPlay(b.data(), square, own);
    return -PlainValue(b, 3 - own);
}

} // namespace wexel::test
