// The thresholds each playing level writes into LevelSchedule, and which
// pairs of LevelNumber and LevelSchedule the level commands can leave.
#pragma once

#include <cstdint>

#include "game/GameState.h"

namespace wexel {

struct LevelThresholds {
    int Number;
    // Level 8 writes element 0 alone; the others write all eleven.
    bool OnlyFirstElement;
    std::int32_t Schedule[ScheduleSize];
};

// In the order of the Level menu: Fun1, Fun2, Amateur, Expert, Master,
// Grand Master.
inline constexpr LevelThresholds LevelSchedules[6] = {
    {8, true, {70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {9, false, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},
    {4, false, {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
    {5, false, {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}},
    {6, false, {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70}},
    {7, false, {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44}},
};

// Whether choosing levels, in some order from a new game on, can leave level
// `number` with `schedule`: a level's own thresholds, and for level 8 its
// first one with the others of any level chosen before (0 when none was).
// Any other schedule could ask for searches of a depth no level asks for.
bool IsScheduleOfLevel(int number, const std::int32_t (&schedule)[ScheduleSize]);

} // namespace wexel
