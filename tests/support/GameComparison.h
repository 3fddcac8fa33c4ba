// Compares two games as far as any command can tell them apart: every field
// of the state but the working fields that the rules and the search write
// before they read them, and the record entries outside the line of play,
// which are never shown again. New fields of the state take part by
// themselves, so that a field a game file forgets shows up here.
#pragma once

#include <memory>
#include <string>

#include "game/GameState.h"
#include "game/SavedGame.h"
#include "support/RecordingWindow.h"

namespace wexel::test {

// A copy of g with the working fields and the entries outside the line
// cleared.
std::unique_ptr<GameState> KeptPart(const GameState& g);

// Empty when the two games are alike; else the fields that differ.
std::string Differences(const GameState& a, const GameState& b);
std::string Differences(const SavedGame& a, const SavedGame& b);

// Empty when the two windows show the same: every control's visibility,
// enabled state, check mark and text, and the 64 cells of the board.
std::string WindowDifferences(const RecordingWindow& a, const RecordingWindow& b);

} // namespace wexel::test
