// The main window's logic on a recording window, with a settings file of its
// own, as the tests of commands and setup mode need it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"
#include "support/ScratchFolder.h"
#include "ui/GameController.h"

namespace wexel::test {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        controller =
            std::make_unique<GameController>(w, SettingsFile(folder_.path() / "Rizuze.ini"));
        // Five plies at every move: quick, and depth plays no part here.
        controller->trigger(Control::Fun11);
    }
    GameState& g() { return controller->state(); }
    void trigger(Control c) { controller->trigger(c); }
    // A press in the middle of the cell of column x, row y.
    void clickSquare(int x, int y) { controller->mouseclick(CellLeft(x) + 24, CellTop(y) + 24); }
    void clickPixel(int x, int y) { controller->mouseclick(x, y); }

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

protected:
    RecordingWindow w;
    std::unique_ptr<GameController> controller;
};

} // namespace wexel::test
