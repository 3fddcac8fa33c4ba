// The main window's logic below the window seam: it owns the game state,
// builds the initial game when the window is created, and runs the handler
// of every event the window forwards.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/SettingsFile.h"
#include "game/GameState.h"
#include "seam/Window.h"
#include "ui/Analysis.h"
#include "ui/GameView.h"
#include "ui/RecentGames.h"

namespace wexel {

class GameFileWindow;

class GameController {
public:
    // The window's controls exist; builds the initial game and draws it.
    // `files` gives the file dialogs, the clipboard and the message box of
    // the window; without them (nullptr) the game offers no game files.
    GameController(Window& window, SettingsFile settings, GameFileWindow* files = nullptr);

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

    // A window that keeps handling events while the computer thinks may
    // pass a command on before the last one has returned. Every command
    // above (trigger to showEntry) that arrives while another runs is kept
    // and run once that one has returned, in the order they came, as if it
    // had come after it. `what` given here is kept in that same order while
    // a command runs (else it runs at once): the window's input held back
    // meanwhile, given again; the commands it leads to run as they come.
    void later(std::function<void()> what);
    // The program ends while a command runs: nothing kept runs, and no
    // command runs any more.
    void endNow();
    bool ending() const { return ending_; }

    const GameState& state() const { return *state_; }
    GameState& state() { return *state_; }
    const GameView& view() const { return view_; }
    const Analysis& analysis() const { return analysis_; }
    // The games opened or saved lately, as the list file holds them now.
    const RecentGames& recentGames() {
        recent_.reload();
        return recent_;
    }

private:
    void triggerNow(Control control);
    // Runs `command` now, or keeps it for later while another one runs.
    void run(std::function<void()> command);
    // Runs what was kept, in order, until nothing is left or a kept command
    // is running.
    void runKept();

    Window& window_;
    GameFileWindow* files_;
    SettingsFile settings_;
    GameView view_;
    RecentGames recent_;
    std::unique_ptr<GameState> state_;
    bool running_ = false;
    bool ending_ = false;
    struct Kept {
        std::function<void()> what;
        // A command, run as one; else the window's own, whose commands run
        // as they come.
        bool command;
    };
    std::deque<Kept> kept_;
    // Solves what the View menu's move values and game chart show; stopped
    // while a command runs.
    Analysis analysis_;
};

} // namespace wexel
