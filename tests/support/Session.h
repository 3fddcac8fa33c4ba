// The one session of the headless tests: the main window's logic on a
// recording window (with file dialogs when the window has them), a settings
// file of the session's own, and on request the View panels recorded, the
// window telling the game that its search runs, and a level that answers at
// once. The fixtures of commands, setup, View and game files and the
// CommandScript build on it.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/SettingsFile.h"
#include "support/BoardFixture.h"
#include "support/RecordingViewPanel.h"
#include "support/RecordingWindow.h"
#include "ui/GameController.h"
#include "ui/GameFileWindow.h"

namespace wexel::test {

struct SessionOptions {
    // Fun1 chosen at the start: five plies at every move, quick, for tests
    // in which the depth plays no part.
    bool quickLevel = true;
    // A RecordingViewPanel attached, which records the status line and the
    // move list.
    bool panel = false;
    // Like the real window, the window tells the game at each position of
    // the search that the search is running (W is a ProgressHook).
    bool tellsSearchRunning = false;
};

template <typename W = RecordingWindow> class Session {
public:
    explicit Session(SettingsFile settings, SessionOptions options = {})
        : settings_(std::move(settings)), options_(options) {
        start();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // A fresh window and controller on the same settings file, as a new run
    // of the program would start.
    void start() {
        controller.reset();
        w = std::make_unique<W>();
        panel.reset();
        GameFileWindow* files = nullptr;
        if constexpr (std::is_base_of_v<GameFileWindow, W>) files = w.get();
        controller = std::make_unique<GameController>(*w, settings_, files);
        if (options_.tellsSearchRunning) {
            if constexpr (requires(W& window) { window.onProgress; }) {
                w->onProgress = [this](int) { controller->searchRunning(); };
            }
        }
        if (options_.panel) {
            panel = std::make_unique<RecordingViewPanel>();
            controller->attachView(*panel);
        }
        if (options_.quickLevel) controller->trigger(Control::Fun11);
    }

    // The settings file the game was given (View.ini lies beside it).
    const SettingsFile& settings() const { return settings_; }

    GameState& g() { return controller->state(); }
    void trigger(Control c) { controller->trigger(c); }
    // A press in the middle of the cell of column x, row y, or of a square.
    void clickSquare(int x, int y) { controller->mouseclick(CellLeft(x) + 24, CellTop(y) + 24); }
    void clickSquare(int square) { clickSquare(square / 10, square % 10); }
    // The human's first legal square in column order; 0 for none.
    int legalSquare() {
        const std::vector<int> squares = LegalSquares(g(), HumanCode);
        return squares.empty() ? 0 : squares.front();
    }

    std::unique_ptr<W> w;
    std::unique_ptr<RecordingViewPanel> panel;
    std::unique_ptr<GameController> controller;

private:
    SettingsFile settings_;
    SessionOptions options_;
};

} // namespace wexel::test
