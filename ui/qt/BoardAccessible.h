// The board for assistive technology: an accessible table of eight rows of
// eight cells, each named by its square and what it shows ("f5, black",
// "e6, empty, legal move", "c4, hint"); the cursor's cell has the focus
// while the board has it, and each cell can be played by its press action.
// What the game has just done is the board's description, and each change
// of it is an event on the board.
#pragma once

namespace wexel {

class BoardView;

// Lets Qt find the board's accessible interface; once is enough.
void InstallBoardAccessibility();

// Events for assistive technology.
void CellChanged(BoardView* board, int column, int row);
void CursorFocused(BoardView* board, int column, int row);
void Announced(BoardView* board);

} // namespace wexel
