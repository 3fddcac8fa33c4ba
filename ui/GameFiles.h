// The commands that keep and share a game: "Open game...", "Save game...",
// "Copy moves" and "Paste game". Opening is all or nothing: a text that is
// not a game in one of the three forms is reported in a message box and the
// game on screen stays exactly as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameState.h"
#include "game/SavedGame.h"

namespace wexel {

class GameFileWindow;
class Window;

// Each gives the file it opened or saved; nothing when it did not.
std::optional<std::filesystem::path> opengame(GameState& g, Window& w, GameFileWindow& f);
std::optional<std::filesystem::path> savegame(const GameState& g, const Window& w,
                                              GameFileWindow& f);
void copymoves(const GameState& g, GameFileWindow& f);
void pastegame(GameState& g, Window& w, GameFileWindow& f);

// Opens `file` as "Open game..." does once its dialog has given it; false
// (after the message box) when it holds no game.
bool OpenGameFile(GameState& g, Window& w, GameFileWindow& f, const std::filesystem::path& file);

// Opens a text; when it holds no game, says so in a message box of this
// title whose text starts with `heading`.
bool OpenGameText(GameState& g, Window& w, GameFileWindow& f, std::string_view text,
                  std::string_view title, std::string_view heading);

// The bytes of a regular file of at most `limit` bytes, or why they cannot
// be had (a clause). A pipe or a device is not opened.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, std::size_t limit,
                                         std::string& why);

// A message box of this title: the heading, then the fault with its line
// and column.
void Complain(GameFileWindow& f, std::string_view title, std::string_view heading,
              const ReadResult& fault);

// The game on screen with what the window shows of it.
SavedGame CurrentGame(const GameState& g, const Window& w, const GameFileWindow& f);

// Puts an opened game in place of the one on screen and shows it.
void ShowOpenedGame(GameState& g, Window& w, const SavedGame& game);

// Whether "Save game..." writes GGF to this file: its name ends in ".ggf",
// in either case; any other name gets the Wexel game file.
bool IsGgfName(const std::filesystem::path& file);

// Writes `text` to `file` in one step (a fresh file in the same folder,
// renamed over the old one; a symbolic link is followed and its target
// replaced). Empty on success, else what went wrong; an earlier file is
// then left as it was.
std::string SaveGameTo(const std::filesystem::path& file, std::string_view text);

} // namespace wexel
