// Whole games seeded for the search: the computer plays its fast search,
// the human random legal moves, each game to its end. Shared by the search
// guard and the benchmark, which time and compare the search on the same
// kind of positions.
#pragma once

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "game/GameState.h"
#include "game/Rules.h"
#include "seam/NullWindow.h"

namespace wexel::test {

// Shows nothing, but notes the end of the game.
class GameOverWindow : public NullWindow {
public:
    void setText(Control label, std::string_view) override {
        if (label == Control::lblover) over = true;
    }
    bool over = false;
};

// The states in which seeded games at a level asked the computer for a
// move, just before its turn: game i is played with the seed `seed` + i.
inline std::vector<std::unique_ptr<GameState>> NaturalPositions(int levelNumber, int games,
                                                         unsigned seed) {
    std::vector<std::unique_ptr<GameState>> positions;
    const Level* level = FindLevel(levelNumber);
    for (int game = 0; game < games; ++game) {
        auto g = std::make_unique<GameState>();
        ClearGameState(*g);
        g->HintBlocked = 1;
        SetUpStartPosition(*g, false);
        for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = level->Schedule[i];
        g->LevelNumber = levelNumber;
        std::mt19937 rng(seed + static_cast<unsigned>(game));
        GameOverWindow w;
        while (!w.over) {
            std::vector<int> moves;
            for (int s = 11; s <= 88; ++s) {
                if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
                g->CurrentSquare = s;
                CollectFlipsHuman(*g);
                if (g->FlipCount > 1) moves.push_back(s);
            }
            if (!moves.empty()) {
                const int s = moves[rng() % moves.size()];
                g->ClickColumn = s / 10;
                g->ClickRow = s % 10;
                HumanToMoveAt(*g, g->MoveNumber) = 1;
                PlayHumanMove(*g, w);
            } else {
                g->HumanPassFlag = 1;
            }
            const bool over = (g->HumanPassFlag == 1 && g->ComputerPassFlag == 1) ||
                              g->ComputerDiscs + g->HumanDiscs == 64 || g->ComputerDiscs == 0 ||
                              g->HumanDiscs == 0;
            if (over) break;
            positions.push_back(std::make_unique<GameState>(*g));
            ComputerMove(*g, w);
        }
    }
    return positions;
}

} // namespace wexel::test
