// "Open game..." on a WTHOR database (a .wtb file): its games in a list to
// choose one, named from the .jou and .trn files beside it, and the one
// chosen opened as its transcript would open.
#pragma once

#include <filesystem>

#include "game/GameState.h"

namespace wexel {

class GameFileWindow;
class Window;

// Whether "Open game..." reads this file as a WTHOR database: its name ends
// in ".wtb", in either case.
bool IsWthorName(const std::filesystem::path& file);

// The players' (".jou") or tournaments' (".trn") file for a database: in its
// folder, the one of the same name, else the one named "WTHOR", else the only
// one there, in either case; empty when there is none.
std::filesystem::path WthorNamesFile(const std::filesystem::path& database,
                                     std::string_view extension);

// Shows the database's games, opens the one chosen; false (after a message
// box when something is wrong) when none is opened.
bool OpenWthorFile(GameState& g, Window& w, GameFileWindow& f, const std::filesystem::path& file);

} // namespace wexel
