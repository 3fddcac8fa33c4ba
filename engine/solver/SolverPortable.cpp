// The solver's search in plain C++.
#define WEXEL_SOLVER_VARIANT portable
#include "engine/solver/SolverSearch.inc"
