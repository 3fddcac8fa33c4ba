#include "engine/Levels.h"

#include "engine/SettingsFile.h"

namespace wexel {

namespace {
constexpr int SettingsDefaultLevel = 4;
constexpr const char* SettingsSection = "Level";
constexpr const char* SettingsKey = "Number";

// Each level's number and thresholds from the game's table, in menu order.
constexpr Level Of(int i, Control item, const char* caption, const char* shortcut) {
    return {LevelSchedules[i].Number, item, caption, shortcut, LevelSchedules[i].OnlyFirstElement,
            LevelSchedules[i].Schedule};
}
} // namespace

const Level Levels[6] = {
    Of(0, Control::Fun11, "Fun1 ", ""),
    Of(1, Control::Fun21, "Fun2", ""),
    Of(2, Control::Candidatemaster1, "Amateur", "F1"),
    Of(3, Control::Master1, "Expert", "F2"),
    Of(4, Control::Gmaster1, "Master", "F3"),
    Of(5, Control::Wexel1, "Grand Master   ", "F4"),
};

const Level* FindLevel(int number) {
    for (const Level& level : Levels) {
        if (level.Number == number) return &level;
    }
    return nullptr;
}

namespace {

void select(GameState& g, Window& w, const Level& level) {
    const int count = level.OnlyFirstElement ? 1 : ScheduleSize;
    for (int i = 0; i < count; ++i) g.LevelSchedule[i] = level.Schedule[i];
    g.LevelNumber = level.Number;
    w.setChecked(level.Item, true);
}

void select(GameState& g, Window& w, int number) {
    select(g, w, *FindLevel(number));
}

} // namespace

void candid(GameState& g, Window& w) {
    select(g, w, 4);
}
void master(GameState& g, Window& w) {
    select(g, w, 5);
}
void Gmaster(GameState& g, Window& w) {
    select(g, w, 6);
}
void Wexel1Click(GameState& g, Window& w) {
    select(g, w, 7);
}
void Fun11Click(GameState& g, Window& w) {
    select(g, w, 8);
}
void Fun21Click(GameState& g, Window& w) {
    select(g, w, 9);
}

void ReadLevelAtStartUp(GameState& g, Window& w, const SettingsFile& settings) {
    settings.removeStaleTemporaries();
    const std::optional<int> stored = settings.readInteger(SettingsSection, SettingsKey);
    // A number outside the table would select no level and leave every
    // threshold at 0: a sixteen-ply search from the first move.
    int number = stored.value_or(SettingsDefaultLevel);
    if (FindLevel(number) == nullptr) number = SettingsDefaultLevel;
    g.LevelNumber = number;
    settings.writeInteger(SettingsSection, SettingsKey, number);
    select(g, w, number);
}

void WriteLevel(const GameState& g, const SettingsFile& settings) {
    settings.writeInteger(SettingsSection, SettingsKey, g.LevelNumber);
}

} // namespace wexel
