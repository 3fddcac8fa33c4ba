// The Wexel game file: a small versioned text that keeps everything needed
// to go on with a game exactly where it was. Its first line names the
// format and its version ("Wexel game file 1"); then one line per field of
// the game ("MoveNumber 23"), then one block per record entry of the line of
// play ("Entry 5" and the entry's fields), then "End". The fields and their
// ranges are a table in GameFile.cpp; every value is range-checked on
// reading, so that nothing a file holds can index outside an array.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameText.h"
#include "game/SavedGame.h"

namespace wexel {

inline constexpr std::string_view GameFileName = "Wexel game file";
// The newest version this Wexel reads and writes; a game that needs nothing
// of version 2 (move numbers past 61) is written as version 1.
inline constexpr int GameFileVersion = 2;

// Whether the first meaningful line of a text names the game file format.
bool StartsGameFile(std::string_view firstLine);

std::string WriteGameFile(const SavedGame& game);

// Reads a game file; `lines` starts with the line that names the format.
ReadResult ReadGameFile(const std::vector<TextLine>& lines);

} // namespace wexel
