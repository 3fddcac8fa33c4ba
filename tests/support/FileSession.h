// A main window's logic on a recording window with dialogs and a clipboard,
// its settings file in a folder of the test's own, at a level that answers
// at once.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "support/BoardFixture.h"
#include "support/RecordingFileWindow.h"
#include "ui/GameController.h"

namespace wexel::test {

struct FileSession {
    explicit FileSession(const std::filesystem::path& folder)
        : controller(std::make_unique<GameController>(w, SettingsFile(folder / "Rizuze.ini"), &w)) {
        // Five plies at every move: quick, and the depth plays no part here.
        controller->trigger(Control::Fun11);
    }
    GameState& g() { return controller->state(); }
    void trigger(Control c) { controller->trigger(c); }
    void clickSquare(int square) {
        controller->mouseclick(CellLeft(square / 10) + 24, CellTop(square % 10) + 24);
    }
    // A square on which the human has a legal move.
    int legalSquare() {
        const std::vector<int> squares = LegalSquares(g(), HumanCode);
        return squares.empty() ? 0 : squares.front();
    }

    RecordingFileWindow w;
    std::unique_ptr<GameController> controller;
};

} // namespace wexel::test
