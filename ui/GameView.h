// The View menu and what it adds to the window: the marker of the last move
// on the board, the status line and the move list. It keeps the options in
// their file, checks the menu items, and brings the panels up to date with
// the game after every command.
#pragma once

#include "engine/SettingsFile.h"
#include "game/GameState.h"
#include "ui/ViewOptions.h"

namespace wexel {

class ViewPanel;
class Window;

class GameView {
public:
    // Reads the options from the file beside the settings file and sets
    // the window up for them.
    GameView(Window& window, const SettingsFile& settings);

    const ViewOptions& options() const { return options_; }
    const SettingsFile& file() const { return file_; }

    // The window's panels; the view pushes the options and the game's state
    // at once.
    void attach(ViewPanel& panel, const GameState& g);

    // One of the View items: switches its option and stores it.
    void toggle(Control item, GameState& g);

    // A command has run: the panels follow the game.
    void refresh(const GameState& g);

    // The computer's search has reported progress: the status line says so
    // while the search still holds the thread.
    void searchRunning(const GameState& g);

private:
    Window& window_;
    SettingsFile file_;
    ViewOptions options_;
    ViewPanel* panel_ = nullptr;
    bool thinkingShown_ = false;
};

} // namespace wexel
