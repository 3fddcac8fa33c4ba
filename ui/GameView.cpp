#include "ui/GameView.h"

#include "game/BoardDisplay.h"
#include "seam/Window.h"
#include "ui/ViewPanel.h"

namespace wexel {

GameView::GameView(Window& window, const SettingsFile& settings)
    : window_(window), file_(ViewOptionsFileBeside(settings)), options_() {
    // What writes of the file killed in the middle left, before it is read.
    file_.removeStaleTemporaries();
    options_ = ReadViewOptions(file_);
    window_.setMarksLastMove(options_.LastMove);
    for (const Control item : ViewItems) window_.setChecked(item, OptionOf(options_, item));
    for (const Control item : AnalysisItems) window_.setChecked(item, OptionOf(options_, item));
}

void GameView::attach(ViewPanel& panel, const GameState& g) {
    panel_ = &panel;
    panel_->arrange(options_);
    refresh(g);
}

void GameView::toggle(Control item, GameState& g) {
    bool& option = OptionOf(options_, item);
    option = !option;
    window_.setChecked(item, option);
    // A file that cannot be written costs only the memory of the choice.
    WriteViewOption(file_, options_, item);
    if (item == Control::LastMove1) {
        window_.setMarksLastMove(option);
        PaintLastMove(g, window_);
    }
    if (panel_) panel_->arrange(options_);
}

void GameView::refresh(const GameState& g) {
    thinkingShown_ = false;
    if (!panel_) return;
    if (options_.StatusLine) panel_->showStatus(StatusOf(g, false));
    if (options_.MoveList) panel_->showMoveList(MoveListOf(g));
}

void GameView::searchRunning(const GameState& g) {
    if (!panel_ || !options_.StatusLine || thinkingShown_) return;
    thinkingShown_ = true;
    panel_->showStatus(StatusOf(g, true));
}

} // namespace wexel
