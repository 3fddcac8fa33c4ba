#include "game/SavedGame.h"

#include <cstring>

namespace wexel {

SavedGame::SavedGame() : state_(std::make_unique<GameState>()) {
    ClearGameState(*state_);
}

SavedGame::SavedGame(const GameState& g, const WindowMarks& marks)
    : window(marks), state_(std::make_unique<GameState>()) {
    CopyGameState(*state_, g);
}

void CopyGameState(GameState& to, const GameState& from) {
    std::memcpy(&to, &from, sizeof to);
}

} // namespace wexel
