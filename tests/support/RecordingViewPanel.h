// View panels that record what the game's view shows on them, for tests
// without a screen.
#pragma once

#include <vector>

#include "ui/ViewPanel.h"

namespace wexel::test {

class RecordingViewPanel : public ViewPanel {
public:
    void arrange(const ViewOptions& o) override {
        options = o;
        ++arranged;
    }
    void showStatus(const StatusLine& line) override {
        status = line;
        statuses.push_back(line);
    }
    void showMoveList(const MoveList& list) override { moves = list; }
    void showMoveValues(const MoveValues& v) override {
        values = v;
        valuesSeen.push_back(v);
    }
    void showChart(const GameChart& c) override { chart = c; }

    ViewOptions options;
    int arranged = 0;
    StatusLine status;
    std::vector<StatusLine> statuses;
    MoveList moves;
    MoveValues values;
    std::vector<MoveValues> valuesSeen;
    GameChart chart;
};

} // namespace wexel::test
