// The main window's logic on a recording window, with a settings file of its
// own, as the tests of commands and setup mode need it: a Session, at a level
// that answers at once.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/ScratchFolder.h"
#include "support/Session.h"
#include "ui/GameController.h"

namespace wexel::test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() = default;
    GameState& g() { return session_.g(); }
    void trigger(Control c) { session_.trigger(c); }
    // A press in the middle of the cell of column x, row y.
    void clickSquare(int x, int y) { session_.clickSquare(x, y); }
    void clickPixel(int x, int y) { controller->mouseclick(x, y); }
    // The settings file the game was given.
    const SettingsFile& settings() const { return session_.settings(); }

    // What the board shows, in the form of a board picture: 'W' a white
    // disc, 'B' a black one, '.' an empty square, '+' a move marker, 'h' the
    // hint plus.
    std::string screen() const {
        std::string out;
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) out.push_back(".WB+h"[w.picture().at(x, y)]);
            if (y < 8) out.push_back('\n');
        }
        return out;
    }

private:
    ScratchFolder folder_;
    Session<RecordingWindow> session_{SettingsFile(folder_.path() / "Rizuze.ini")};

protected:
    RecordingWindow& w = *session_.w;
    std::unique_ptr<GameController>& controller = session_.controller;
};

} // namespace wexel::test
