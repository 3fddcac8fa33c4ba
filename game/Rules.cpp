#include "game/Rules.h"

#include "game/BoardDisplay.h"
#include "game/Record.h"
#include "seam/Window.h"

namespace wexel {

void PlayHumanMove(GameState& g, Window& w) {
    g.HumanMoveDone = 0;
    if (g.MoveNumber > 0 && HumanToMoveAt(g, g.MoveNumber) == 0) return;
    if (g.ClickColumn < 1 || g.ClickColumn > 8 || g.ClickRow < 1 || g.ClickRow > 8) return;
    g.MoveSquare = SquareOf(g.ClickColumn, g.ClickRow);
    if (g.Board[g.MoveSquare] > 0) return;
    g.CurrentSquare = g.MoveSquare;
    CollectFlipsHuman(g);
    if (g.FlipCount == 1) return;
    g.HumanMoveDone = 1;
    g.FlipCount -= 1;
    const int n = g.FlipCount;
    g.ComputerDiscs -= n;
    g.HumanDiscs += n + 1;
    g.Board[g.MoveSquare] = HumanCode;
    for (int i = 1; i <= n; ++i) g.Board[g.FlipList[i]] = HumanCode;
    g.LastMove = g.MoveSquare;
    DrawBoard(g, w);
    RecordPosition(g);
    w.played(Side::Human, g.MoveSquare);
    g.HumanPassFlag = 0;
    g.MoveSquare = 0;
}

void UpdateHumanPassFlag(GameState& g) {
    g.HumanPassFlag = 1;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            g.CurrentSquare = SquareOf(x, y);
            if (g.Board[g.CurrentSquare] <= 0) {
                CollectFlipsHuman(g);
                if (g.FlipCount != 1) g.HumanPassFlag = 0;
            }
        }
    }
}

void ComputeLegalMap(GameState& g) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) g.LegalMap[x][y] = 0;
    }
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            g.CurrentSquare = SquareOf(x, y);
            if (g.Board[g.CurrentSquare] > 0) continue;
            CollectFlipsHuman(g);
            g.LegalMap[x][y] = g.BlockedDirections != 8 ? 1 : 0;
        }
    }
}

bool HasLegalMove(const GameState& g, int code) {
    const int opponent = 3 - code;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int square = SquareOf(x, y);
            if (g.Board[square] > 0) continue;
            for (const int d : Directions) {
                int p = square + d;
                if (g.Board[p] != opponent) continue;
                while (g.Board[p] == opponent) p += d;
                if (g.Board[p] == code) return true;
            }
        }
    }
    return false;
}

} // namespace wexel
