// What the window adds to the board for the View menu's options: the status
// line, the move list, and room for them. The game's view (GameView) tells
// it what to show; a window without these panels needs none.
#pragma once

#include "ui/MoveList.h"
#include "ui/StatusLine.h"
#include "ui/ViewOptions.h"

namespace wexel {

class ViewPanel {
public:
    virtual ~ViewPanel() = default;

    // Shows or hides the status line and the move list; the window grows by
    // what they take and shrinks back without them.
    virtual void arrange(const ViewOptions& options) = 0;
    virtual void showStatus(const StatusLine& line) = 0;
    virtual void showMoveList(const MoveList& list) = 0;
};

} // namespace wexel
