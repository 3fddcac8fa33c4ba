// Where a window opens on a screen: centred in the screen's available area
// (the part that panels and docks leave free) along each direction in which
// it fits, and at the area's left or top edge along a direction in which it
// does not, so that the title bar, the menu bar and the window's top left
// are always on the screen, whatever size the window has.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace wexel {

// The top left corner for a window whose outer size, frame included, is
// `frame`.
QPoint PlacedOn(const QRect& available, const QSize& frame);

// Where a shown window whose outer rectangle is `frame` goes when it has
// grown: back inside the available area where it crossed an edge, at the
// area's top left where it no longer fits; a window that fits stays where
// the user put it.
QPoint KeptOn(const QRect& available, const QRect& frame);

} // namespace wexel
