// A position in the common one-line form: 64 characters for a1, b1, ...,
// h1, a2, ..., h8 ('X' or '*' black, 'O' white, '-' or '.' empty), blanks,
// the side to move ('X' or '*' black, 'O' white); anything after a blank or
// a ';' behind the side to move is passed over, as are blanks before the
// squares.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/solver/Solver.h"

namespace wexel::solver {

// The position from the side to move's point of view, or what is wrong.
std::optional<SolvePosition> ReadPosition(std::string_view line, std::string& error);

} // namespace wexel::solver
