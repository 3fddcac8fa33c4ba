// The game on screen right after start-up, as the commands that open games
// see it: the start position at Amateur, with Show moves on and the start
// options offered.
#pragma once

#include <string_view>

#include "engine/Levels.h"
#include "game/GameText.h"
#include "game/SavedGame.h"
#include "support/BoardFixture.h"

namespace wexel::test {

inline SavedGame StartOfPlay() {
    const std::unique_ptr<GameState> g = StartGame();
    const Level& amateur = *FindLevel(4);
    g->LevelNumber = amateur.Number;
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = amateur.Schedule[i];
    WindowMarks marks;
    marks.StartOptions = 1;
    return SavedGame(*g, marks);
}

// Reads a game text as "Open game..." reads it in that game.
inline ReadResult ReadAtStartOfPlay(std::string_view text) {
    return ReadGameText(text, StartOfPlay());
}

} // namespace wexel::test
