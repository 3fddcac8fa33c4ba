#!/usr/bin/env python3
"""Writes bench/twenty-empties.txt: positions of exactly 20 empty squares
reached by random legal games from the starting position, with the value the
solver gives each (the final disc difference for the side to move, and its
best move), in the form wexel_solver_bench reads.

    bench/make-twenty-empties.py build/default/cli/wexel-solve > bench/twenty-empties.txt

The games are drawn from Python's random module seeded with SEED, so the
same seed gives the same positions. A game that ends before 20 empty squares
are left, or reaches a position where the side to move must pass, is drawn
again (the benchmark wants positions with a move to choose). Random play
mostly ends far from even, and a lopsided position is quick to solve, so only
positions whose value lies within CLOSEST discs of a draw are kept, the first
COUNT of them in the order drawn.
"""
import random
import subprocess
import sys

SEED = 20
COUNT = 30
EMPTIES = 20
CLOSEST = 24
DIRECTIONS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def flips(board, square, me):
    """The discs a move of `me` on `square` turns over (empty when illegal)."""
    if board[square] != '-':
        return []
    other = 'O' if me == 'X' else 'X'
    row, col = divmod(square, 8)
    turned = []
    for dr, dc in DIRECTIONS:
        run = []
        r, c = row + dr, col + dc
        while 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == other:
            run.append(r * 8 + c)
            r, c = r + dr, c + dc
        if run and 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == me:
            turned += run
    return turned


def moves(board, me):
    return [s for s in range(64) if flips(board, s, me)]


def random_position(rng):
    """A position with EMPTIES empty squares and a move for the side to move, or None."""
    board = ['-'] * 64
    board[27] = board[36] = 'O'  # d4, e5
    board[28] = board[35] = 'X'  # e4, d5
    me = 'X'
    while board.count('-') > EMPTIES:
        legal = moves(board, me)
        if not legal:
            me = 'O' if me == 'X' else 'X'
            if not moves(board, me):
                return None
            continue
        square = rng.choice(legal)
        for s in flips(board, square, me) + [square]:
            board[s] = me
        me = 'O' if me == 'X' else 'X'
    if not moves(board, me):
        return None
    return ''.join(board) + ' ' + me


def main():
    solver = sys.argv[1] if len(sys.argv) > 1 else 'build/default/cli/wexel-solve'
    rng = random.Random(SEED)
    kept = []
    seen = set()
    while len(kept) < COUNT:
        batch = []
        while len(batch) < COUNT:
            p = random_position(rng)
            if p is not None and p not in seen:
                seen.add(p)
                batch.append(p)
        answers = subprocess.run([solver], input='\n'.join(batch) + '\n', capture_output=True,
                                 text=True, check=True).stdout.splitlines()
        for p, a in zip(batch, answers):
            value, best = a.split()[:2]
            if abs(int(value)) <= CLOSEST and len(kept) < COUNT:
                kept.append((p, value, best))
    print('# Positions of exactly 20 empty squares from seeded random legal games, the')
    print('# first %d within %d discs of a draw, with the solver\'s own value for the side' % (COUNT, CLOSEST))
    print('# to move and its best move; made by bench/make-twenty-empties.py (seed %d),' % SEED)
    print('# read like endgame-positions.txt.')
    for number, (p, value, best) in enumerate(kept, start=1):
        print('%s ; %d %s:%s' % (p, number, best, value))


if __name__ == '__main__':
    main()
