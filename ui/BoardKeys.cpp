#include "ui/BoardKeys.h"

#include <algorithm>

#include "seam/Window.h"
#include "ui/GameController.h"

namespace wexel {

bool BoardKeys::press(Key key) {
    typedColumn_ = 0;
    if (key == Key::Play) {
        if (!shown_) return false;
        play(column_, row_);
        return true;
    }
    // The first arrow only shows the cursor where it stands.
    if (shown_) {
        const int dx = key == Key::Left ? -1 : key == Key::Right ? 1 : 0;
        const int dy = key == Key::Up ? -1 : key == Key::Down ? 1 : 0;
        column_ = std::clamp(column_ + dx, 1, 8);
        row_ = std::clamp(row_ + dy, 1, 8);
    }
    shown_ = true;
    return true;
}

bool BoardKeys::type(char c) {
    if (c >= 'A' && c <= 'H') c = char(c - 'A' + 'a');
    if (c >= 'a' && c <= 'h') {
        typedColumn_ = c - 'a' + 1;
        return true;
    }
    const int column = typedColumn_;
    typedColumn_ = 0;
    if (column == 0 || c < '1' || c > '8') return false;
    play(column, c - '0');
    return true;
}

void BoardKeys::mousePressed() {
    shown_ = false;
    typedColumn_ = 0;
}

void BoardKeys::play(int column, int row) {
    column_ = column;
    row_ = row;
    controller_.mouseclick(CellLeft(column) + CellSize / 2, CellTop(row) + CellSize / 2);
}

} // namespace wexel
