// The keyboard: the cursor keys, Return and Space, and typed square names.
#include "support/GameInvariantsCommon.h"

namespace wexel::test {

using namespace invariants;

void GameInvariants::checkKey(const Action& a) {
    typedColumn_ = 0;
    if (a.key == BoardKeys::Key::Play) {
        if (cursorShown_) {
            checkBoardKey(cursorColumn_, cursorRow_);
            return;
        }
    } else {
        // The first arrow shows the cursor where it stands; the next ones
        // move it, up to the edge of the board.
        if (cursorShown_) {
            const int dx = a.key == BoardKeys::Key::Left    ? -1
                           : a.key == BoardKeys::Key::Right ? 1
                                                            : 0;
            const int dy = a.key == BoardKeys::Key::Up ? -1 : a.key == BoardKeys::Key::Down ? 1 : 0;
            cursorColumn_ = std::clamp(cursorColumn_ + dx, 1, 8);
            cursorRow_ = std::clamp(cursorRow_ + dy, 1, 8);
        }
        cursorShown_ = true;
    }
    expectSame(0);
    expectNothingPainted();
}

void GameInvariants::checkTyped(const Action& a) {
    int column = 0;
    int row = 0;
    for (char ch : a.typed) {
        if (ch >= 'A' && ch <= 'H') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch >= 'a' && ch <= 'h') {
            typedColumn_ = ch - 'a' + 1;
            continue;
        }
        // A digit finishes the name begun; anything else forgets it.
        if (typedColumn_ != 0 && ch >= '1' && ch <= '8') {
            column = typedColumn_;
            row = ch - '0';
        }
        typedColumn_ = 0;
    }
    if (column == 0) {
        expectSame(0);
        expectNothingPainted();
        return;
    }
    cursorColumn_ = column;
    cursorRow_ = row;
    checkBoardKey(column, row);
}

void GameInvariants::checkBoardKey(int column, int row) {
    Action click;
    click.kind = Action::Mouse;
    click.x = CellLeft(column) + CellSize / 2;
    click.y = CellTop(row) + CellSize / 2;
    if (ColumnAt(click.x) != column || RowAt(click.y) != row)
        fail("the middle of ", Cell(column, row));
    if (before_->SetupModeOn == 1) {
        checkSetupClick(click);
        if (script_.state().Board[SquareOf(column, row)] != before_->Board[SquareOf(column, row)]) {
            ++seen_.keyboardEdits;
        }
    } else {
        checkHumanClick(click);
        if (script_.state().MoveNumber != before_->MoveNumber) ++seen_.keyboardMoves;
    }
}

} // namespace wexel::test
