// The options of the View menu and the small file that keeps them
// between runs, "View.ini" beside Rizuze.ini. It is read and written like
// Rizuze.ini (one step per write, the user's other lines kept); whatever it
// holds, an option reads as on only for the value 1, so a missing, damaged
// or foreign file gives the window exactly as it always was.
#pragma once

#include <optional>

#include "engine/SettingsFile.h"
#include "seam/Window.h"

namespace wexel {

struct ViewOptions {
    bool LastMove = false;
    bool StatusLine = false;
    bool MoveList = false;
    // a..h above and below the board, 1..8 beside it.
    bool Coordinates = false;
    // The exact value of each legal move near the end of the game.
    bool MoveValues = false;
    // The discs and values of the line of play in a chart below the board.
    bool GameChart = false;

    bool operator==(const ViewOptions&) const = default;
};

inline constexpr const char* ViewOptionsFileName = "View.ini";

// The View menu's items of what the window shows, in the order of the menu.
inline constexpr Control ViewItems[] = {Control::LastMove1, Control::StatusLine1,
                                        Control::MoveList1, Control::Coordinates1};
// Its items of the analysis, after them.
inline constexpr Control AnalysisItems[] = {Control::MoveValues1, Control::GameChart1};

// The option of a View item (one of ViewItems or AnalysisItems).
bool& OptionOf(ViewOptions& options, Control item);
bool OptionOf(const ViewOptions& options, Control item);

// The view options file in the folder of the settings file; empty (no file)
// when the settings file has no path.
SettingsFile ViewOptionsFileBeside(const SettingsFile& settings);

ViewOptions ReadViewOptions(const SettingsFile& file);

// Writes the option of `item`; false when the file could not be written.
bool WriteViewOption(const SettingsFile& file, const ViewOptions& options, Control item);

// The size of the board the window was last closed with, as a scale of
// its default size in thousandths (1000 the default, 250..8000); nothing
// when the file holds no such size.
std::optional<int> ReadBoardScale(const SettingsFile& file);
bool WriteBoardScale(const SettingsFile& file, int thousandths);
inline constexpr int BoardScaleMin = 250;
inline constexpr int BoardScaleMax = 8000;

} // namespace wexel
