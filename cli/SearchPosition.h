// A position as wexel-search reads it from a line: the board in column
// order, MoveNumber, the weights grid by name, the hint pair the search
// carries and the schedule; and the game state it stands for. Shared by the
// tool and the search guard's table of cases, which is written in the same
// lines.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameState.h"

namespace wexel::tool {

struct SearchPosition {
    // 64 characters, squares 11, 12, ..., 18, 21, ..., 88: '.' empty, 'C'
    // computer, 'H' human.
    std::string Board;
    int MoveNumber = 0;
    // I (opening grid), E (endgame grid) or Z (all zero).
    char Weights = 'I';
    int HintColumn = 0;
    int HintRow = 0;
    int Schedule[ScheduleSize] = {};
};

// Reads one position, or says what is wrong with the line: 5 + ScheduleSize
// fields separated by blanks, MoveNumber in -64..127, the hint pair in
// -99..99, the schedule values in 0..127.
std::optional<SearchPosition> ParseSearchPosition(std::string_view line, std::string& error);

// Writes the grid named I, E or Z into the weights of `g`.
void SetWeightGrid(GameState& g, char name);
// Which of the three grids the weights of `g` are, 'X' for any other.
char WeightGridOf(const GameState& g);

// The state the computer's turn starts from on position p: computer white,
// human black, the board, MoveNumber, schedule, grid and hint pair of p.
std::unique_ptr<GameState> StateOf(const SearchPosition& p);

// The position of a state just before the computer's turn (Weights 'X'
// where they are none of the three grids), and its line.
SearchPosition PositionOf(const GameState& g);
std::string LineOf(const SearchPosition& p);

} // namespace wexel::tool
