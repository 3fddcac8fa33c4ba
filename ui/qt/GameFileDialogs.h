// The dialogs, the clipboard and the message boxes of the commands that keep
// and share games. The file dialog is Qt's own widget-based one rather than
// the desktop's: it looks the same on every desktop, and a test can type a
// path into it.
#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QDateTime;
class QWidget;

namespace wexel {

enum class GameDialog { Open, Save };

// The name "Save game..." suggests for a game saved at `when`:
// "Wexel 2026-12-21 08-40.wexel".
QString SuggestedGameName(const QDateTime& when);

// The file chosen, or nothing when the dialog was cancelled. `folder` is
// where the dialog starts (for saving, the documents folder while it is
// empty), and becomes the folder of the chosen file. Saving suggests the
// name of a game saved now.
std::optional<std::filesystem::path> AskForGameFile(QWidget* parent, GameDialog kind,
                                                    QString& folder);

// The row chosen in a list of games (Return or a double click on a row, or
// OK), or nothing when the list was cancelled. The first row is chosen at
// first.
std::optional<std::size_t> ChooseFromList(QWidget* parent, std::string_view title,
                                          const std::vector<std::string>& rows);

// The clipboard's text, or nothing when it holds none.
std::optional<std::string> ClipboardText();
void SetClipboardText(std::string_view text);

// A warning with an OK button; returns when it is closed.
void ShowGameMessage(QWidget* parent, std::string_view title, std::string_view text);

} // namespace wexel
