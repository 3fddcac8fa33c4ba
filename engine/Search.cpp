// Placeholder until the search lands: the computer finds no move.
#include "engine/Search.h"

namespace wexel {
void FindComputerMove(GameState& g, Window&) {
    g.ComputerPassFlag = 0;
    g.MoveSquare = 0;
}
} // namespace wexel
