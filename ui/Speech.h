// The game in words, for assistive technology: the names of the squares,
// what a cell shows, what a side has just done. What each control is
// called is in seam/ControlTable.h.
#pragma once

#include <string>
#include <string_view>

#include "seam/Window.h"

namespace wexel {

// "f5" for column 6, row 5: the letter of the column from the left, the
// digit of the row from the top.
std::string SquareName(int column, int row);

// What image cell `image` shows: "white", "black", "empty", "empty, legal
// move", "hint".
std::string CellContent(int image);

// "f5, black".
std::string CellText(int column, int row, int image);

// What a screen reader hears of a move value on its square: "value +6",
// "value -4, best move"; and a cell's text with it: "e6, empty, legal move,
// value +6".
std::string ValueSpeech(int value, bool best);
// "win", "draw", "loss" by the sign of `value`, and ", best move".
std::string WinDrawLossSpeech(int value, bool best);
std::string CellWithValue(const std::string& cell, const std::string& value);

// "You played d3", "Wexel passes".
std::string PlayedText(Side side, int square);

// The result written in lblover, as a sentence; empty for the blanks that
// wipe it.
std::string ResultText(std::string_view lblover);

inline constexpr const char* MustPassText = "You have no move: press PASS";

} // namespace wexel
