// The six playing levels: each is a level number and a schedule of eleven
// move-number thresholds for the search.
#pragma once

#include "game/GameState.h"
#include "game/LevelSchedules.h"
#include "seam/Window.h"

namespace wexel {

class SettingsFile;

struct Level {
    int Number;
    Control Item;
    const char* Caption;
    // The key shown in the menu, in Qt's notation ("F1"); empty for none.
    const char* Shortcut;
    // Level 8 writes element 0 alone; the others write all eleven.
    bool OnlyFirstElement;
    // ScheduleSize thresholds, from LevelSchedules.
    const std::int32_t (&Schedule)[ScheduleSize];
};

// In the order of the Level menu.
extern const Level Levels[6];

// The level with this number, or nullptr outside 4..9.
const Level* FindLevel(int number);

// The level handlers: write the schedule, set LevelNumber, check the item.
// Their names are the form's and do not follow the captions.
void candid(GameState& g, Window& w);      // "Amateur" (Candidatemaster1), level 4
void master(GameState& g, Window& w);      // "Expert" (Master1), level 5
void Gmaster(GameState& g, Window& w);     // "Master" (Gmaster1), level 6
void Wexel1Click(GameState& g, Window& w); // "Grand Master" (Wexel1), level 7
void Fun11Click(GameState& g, Window& w);  // "Fun1" (Fun11), level 8
void Fun21Click(GameState& g, Window& w);  // "Fun2" (Fun21), level 9

// Start-up: clears the settings folder of stale temporary files, reads the
// level from the file (4 when missing, not an integer or outside 4..9),
// writes it back at once and selects it.
void ReadLevelAtStartUp(GameState& g, Window& w, const SettingsFile& settings);

// New game: stores LevelNumber in the file.
void WriteLevel(const GameState& g, const SettingsFile& settings);

} // namespace wexel
