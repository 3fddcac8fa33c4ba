// The main window's logic with its View panels on recording doubles, a
// settings folder of its own that outlives a restart of the game, and a
// window that, like the real one, tells the game when the search reports
// progress: a Session with all its options on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/BoardFixture.h"
#include "support/ProgressHook.h"
#include "support/RecordingViewPanel.h"
#include "support/RecordingWindow.h"
#include "support/ScratchFolder.h"
#include "support/Session.h"
#include "ui/GameController.h"

namespace wexel::test {

// Positions for startFrom. Here the human takes c1; the computer then has no
// move and passes, and the human's e1 ends the game.
constexpr const char* ComputerPassesAfterC1 = "HC.C...."
                                              "........"
                                              "........"
                                              "........"
                                              "........"
                                              "........"
                                              "........"
                                              "........";
// Handed to the computer in board setup, this one is answered with c1; the
// human then has no move, and after PASS the computer's e1 ends the game.
constexpr const char* HumanPassesAfterC1 = "CH.H...."
                                           "........"
                                           "........"
                                           "........"
                                           "........"
                                           "........"
                                           "........"
                                           "........";

using ProgressWindow = ProgressHook<RecordingWindow>;

class ViewFixture : public ::testing::Test {
public:
    // Open to the tables of cases that drive a test.
    ViewFixture() = default;

    // Starts the game afresh on the same folder, as a new run would.
    void start() { session.start(); }

    std::filesystem::path settingsPath() const { return folder.path() / "Rizuze.ini"; }
    std::filesystem::path viewPath() const { return folder.path() / "View.ini"; }

    GameState& g() { return session.g(); }
    void trigger(Control c) { session.trigger(c); }
    void clickSquare(int x, int y) { session.clickSquare(x, y); }
    void clickSquare(int square) { session.clickSquare(square); }
    // The human's first legal square in column order.
    int firstLegalSquare() { return session.legalSquare(); }
    void playFirstLegalMove() { clickSquare(firstLegalSquare()); }

    // Puts `picture` on the board of a game at move number 0, the human to
    // move, and draws it.
    void startFrom(std::string_view picture) {
        trigger(Control::New_game);
        SetBoard(g(), picture);
        controller->Bupdate();
    }

    // The cells that show a marked disc, as squares.
    std::vector<int> markedSquares() const {
        std::vector<int> squares;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int image = w->picture().at(x, y);
                if (image == LightDiscLastMove || image == DarkDiscLastMove) {
                    squares.push_back(SquareOf(x, y));
                }
            }
        }
        return squares;
    }

    ScratchFolder folder;
    Session<ProgressWindow> session{SettingsFile(settingsPath()),
                                    {.quickLevel = true, .panel = true, .tellsSearchRunning = true}};
    std::unique_ptr<ProgressWindow>& w = session.w;
    std::unique_ptr<RecordingViewPanel>& panel = session.panel;
    std::unique_ptr<GameController>& controller = session.controller;
};

} // namespace wexel::test
