#include "support/BoardFixture.h"

#include <stdexcept>

#include "game/SquareWeights.h"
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

void PlaySquare(GameState& g, int code, int s) {
    g.CurrentSquare = s;
    code == ComputerCode ? CollectFlipsComputer(g) : CollectFlipsHuman(g);
    g.Board[s] = code;
    for (int f = 1; f < g.FlipCount; ++f) g.Board[g.FlipList[f]] = code;
    g.ComputerDiscs = CountCode(g, ComputerCode);
    g.HumanDiscs = CountCode(g, HumanCode);
}

std::unique_ptr<GameState> RandomGame(std::mt19937& rng, int plies, int maxDiscs) {
    auto g = StartGame();
    int side = HumanCode;
    int passes = 0;
    for (int i = 0; i < plies && passes < 2 && g->ComputerDiscs + g->HumanDiscs < maxDiscs;
         ++i, side = 3 - side) {
        const std::vector<int> moves = LegalSquares(*g, side);
        if (moves.empty()) {
            ++passes;
            continue;
        }
        passes = 0;
        PlaySquare(*g, side, moves[rng() % moves.size()]);
        g->MoveNumber += 1;
    }
    return g;
}

int MarkersOnScreen(const Window& w) {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) n += w.picture().at(x, y) == MoveMarker ? 1 : 0;
    }
    return n;
}

} // namespace wexel::test
