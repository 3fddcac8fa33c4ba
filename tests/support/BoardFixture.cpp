#include "support/BoardFixture.h"

#include <stdexcept>

#include "engine/Weights.h"
#include "game/Rules.h"

namespace wexel::test {

std::unique_ptr<GameState> EmptyGame() {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    for (int s = 0; s < BoardSize; ++s) g->Board[s] = IsPlayingSquare(s) ? Empty : Border;
    g->ComputerImage = 1;
    g->HumanImage = 2;
    return g;
}

std::unique_ptr<GameState> StartGame() {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    g->ShowMovesOn = 1;
    g->HintBlocked = 1;
    SetUpStartPosition(*g, false);
    return g;
}

void SetBoard(GameState& g, std::string_view picture) {
    std::string cells;
    for (const char c : picture) {
        if (c == '.' || c == 'C' || c == 'H') cells.push_back(c);
    }
    if (cells.size() != 64) throw std::invalid_argument("a board picture needs 64 squares");
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const char c = cells[(y - 1) * 8 + (x - 1)];
            g.Board[SquareOf(x, y)] = c == 'C' ? ComputerCode : c == 'H' ? HumanCode : Empty;
        }
    }
    g.ComputerDiscs = CountCode(g, ComputerCode);
    g.HumanDiscs = CountCode(g, HumanCode);
}

std::string BoardPicture(const GameState& g) {
    std::string out;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int code = g.Board[SquareOf(x, y)];
            out.push_back(code == ComputerCode ? 'C' : code == HumanCode ? 'H' : '.');
        }
        if (y < 8) out.push_back('\n');
    }
    return out;
}

int CountCode(const GameState& g, int code) {
    int n = 0;
    for (int s = 0; s < BoardSize; ++s) n += IsPlayingSquare(s) && g.Board[s] == code ? 1 : 0;
    return n;
}

std::vector<int> LegalSquares(GameState& g, int code) {
    std::vector<int> squares;
    for (int s = 11; s <= 88; ++s) {
        if (!IsPlayingSquare(s) || g.Board[s] != Empty) continue;
        g.CurrentSquare = s;
        code == ComputerCode ? CollectFlipsComputer(g) : CollectFlipsHuman(g);
        if (g.BlockedDirections != 8) squares.push_back(s);
    }
    return squares;
}

int MarkersOnScreen(const Window& w) {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) n += w.picture().at(x, y) == MoveMarker ? 1 : 0;
    }
    return n;
}

} // namespace wexel::test
