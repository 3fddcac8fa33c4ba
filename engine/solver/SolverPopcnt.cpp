// The solver's search for processors that count bits in one instruction;
// Solver.cpp calls it only where the processor has it.
#define WEXEL_SOLVER_VARIANT popcnt
#include "engine/solver/SolverSearch.inc"
