#include "game/LevelSchedules.h"

#include <algorithm>
#include <iterator>

namespace wexel {

bool IsScheduleOfLevel(int number, const std::int32_t (&schedule)[ScheduleSize]) {
    const LevelThresholds* level = nullptr;
    for (const LevelThresholds& l : LevelSchedules) {
        if (l.Number == number) level = &l;
    }
    if (level == nullptr) return false;
    if (!level->OnlyFirstElement) {
        return std::equal(schedule, schedule + ScheduleSize, level->Schedule);
    }
    if (schedule[0] != level->Schedule[0]) return false;
    // The rest is what a level chosen before wrote, or the zeros of a new game
    // (level 8's own rest).
    return std::any_of(std::begin(LevelSchedules), std::end(LevelSchedules),
                       [&](const LevelThresholds& before) {
                           return std::equal(schedule + 1, schedule + ScheduleSize,
                                             before.Schedule + 1);
                       });
}

} // namespace wexel
