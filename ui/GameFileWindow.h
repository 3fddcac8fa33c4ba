// What the commands that keep and share games need of the window, beyond
// the window seam: the two file dialogs, the clipboard and a message box.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/SavedGame.h"
#include "seam/Window.h"

namespace wexel {

class GameFileWindow {
public:
    virtual ~GameFileWindow() = default;

    // The file chosen in the window's dialog; nothing when it was cancelled.
    virtual std::optional<std::filesystem::path> chooseGameToOpen() = 0;
    virtual std::optional<std::filesystem::path> chooseGameToSave() = 0;

    // The row the player chose in a list of games (a database's); nothing
    // when the list was cancelled.
    virtual std::optional<std::size_t> chooseFromList(std::string_view title,
                                                      const std::vector<std::string>& rows) = 0;

    // The clipboard's text; nothing when it holds none.
    virtual std::optional<std::string> clipboardText() = 0;
    virtual void setClipboardText(std::string_view text) = 0;

    // A message box with an OK button; returns when it is closed.
    virtual void showMessage(std::string_view title, std::string_view text) = 0;

    // The players, date, place and result that came with the game on
    // screen, kept for its files until New game or another game replaces
    // them.
    GameTags tags;
};

} // namespace wexel
