// What the window adds to the board for the View menu's options: the status
// line, the move list, the move values, the game chart, and room for them.
// The game's view (GameView) tells it what to show; a window without these
// panels needs none.
#pragma once

#include "ui/Analysis.h"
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
    // The values of the legal squares on the board ("Move values"); none
    // takes them off.
    virtual void showMoveValues(const MoveValues& values) = 0;
    // The game chart's points ("Game chart").
    virtual void showChart(const GameChart& chart) = 0;
};

} // namespace wexel
