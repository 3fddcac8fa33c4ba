// Small discs for the status line and the move list, cut from the board's
// own disc cells so that they show the very colours of the board.
#pragma once

#include <QPixmap>

namespace wexel {

// The disc of `cell` (a 49 x 49 disc cell at any device pixel ratio), `size`
// logical pixels across, sharp at the ratio `ratio`.
QPixmap DiscIcon(const QPixmap& cell, int size, qreal ratio);

} // namespace wexel
