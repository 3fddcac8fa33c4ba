// A main window's logic on a recording window with dialogs and a clipboard,
// its settings file in a folder of the test's own, at a level that answers
// at once: a Session on a RecordingFileWindow.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "support/BoardFixture.h"
#include "support/RecordingFileWindow.h"
#include "support/Session.h"
#include "ui/GameController.h"

namespace wexel::test {

struct FileSession {
    explicit FileSession(const std::filesystem::path& folder)
        : session(SettingsFile(folder / "Rizuze.ini")) {}
    GameState& g() { return session.g(); }
    void trigger(Control c) { session.trigger(c); }
    void clickSquare(int square) { session.clickSquare(square); }
    // A square on which the human has a legal move.
    int legalSquare() { return session.legalSquare(); }

    Session<RecordingFileWindow> session;
    RecordingFileWindow& w = *session.w;
    std::unique_ptr<GameController>& controller = session.controller;
};

} // namespace wexel::test
