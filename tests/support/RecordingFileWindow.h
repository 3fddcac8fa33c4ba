// A recording window that also offers file dialogs, a clipboard and message
// boxes, for the commands that keep and share games: the dialogs answer
// what the test put in, and every message is kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/RecordingWindow.h"
#include "ui/GameFileWindow.h"

namespace wexel::test {

class RecordingFileWindow : public RecordingWindow, public GameFileWindow {
public:
    std::optional<std::filesystem::path> chooseGameToOpen() override {
        ++dialogsShown;
        return openAnswer;
    }
    std::optional<std::filesystem::path> chooseGameToSave() override {
        ++dialogsShown;
        return saveAnswer;
    }
    std::optional<std::size_t> chooseFromList(std::string_view title,
                                              const std::vector<std::string>& rows) override {
        listTitle = std::string(title);
        listRows = rows;
        return listAnswer;
    }
    std::optional<std::string> clipboardText() override { return clipboard; }
    void setClipboardText(std::string_view text) override { clipboard = std::string(text); }
    void showMessage(std::string_view title, std::string_view text) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }

    // What the dialogs give: a file, or nothing as when they are cancelled.
    std::optional<std::filesystem::path> openAnswer;
    std::optional<std::filesystem::path> saveAnswer;
    int dialogsShown = 0;
    // What the list of games gives, and what it was shown.
    std::optional<std::size_t> listAnswer;
    std::string listTitle;
    std::vector<std::string> listRows;
    std::optional<std::string> clipboard;
    std::vector<std::string> messages;
};

} // namespace wexel::test
