// The main window's logic below the window seam: it owns the game state,
// builds the initial game when the window is created, and runs the handler
// of every event the window forwards.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/SettingsFile.h"
#include "game/GameState.h"
#include "seam/Window.h"
#include "ui/GameView.h"
#include "ui/RecentGames.h"

namespace wexel {

class GameController {
public:
    // The window's controls exist; builds the initial game and draws it.
    GameController(Window& window, SettingsFile settings);

    // The click of a button or a menu item (or its shortcut). The window
    // forwards only enabled, visible controls; the handlers guard themselves.
    void trigger(Control control);
    // Opens a game file as "Open game..." does with the file its dialog gave.
    void open(const std::filesystem::path& file);
    // "Open recent": opens entry `index` of recentGames(); a file that no
    // longer exists is taken off the list, with a message.
    void openRecent(std::size_t index);
    // Opens a text dropped onto the window as "Paste game" opens the
    // clipboard's.
    void openText(std::string_view text);
    // A mouse press on the window itself, in client pixels.
    void mouseclick(int x, int y);
    // A repaint request from the system.
    void Bupdate();
    // The window became the program's active window.
    void activated();
    // The program is about to end: the level chosen is stored.
    void closing();

    // The View menu's panels of the window; they follow every command.
    void attachView(ViewPanel& panel);
    // A click on the move list's item for record entry n.
    void showEntry(int n);
    // The computer's search reports progress, while it holds the thread.
    void searchRunning();

    const GameState& state() const { return *state_; }
    GameState& state() { return *state_; }
    const SettingsFile& settings() const { return settings_; }
    const GameView& view() const { return view_; }
    // The games opened or saved lately, as the list file holds them now.
    const RecentGames& recentGames() {
        recent_.reload();
        return recent_;
    }

private:
    Window& window_;
    SettingsFile settings_;
    GameView view_;
    RecentGames recent_;
    std::unique_ptr<GameState> state_;
};

} // namespace wexel
