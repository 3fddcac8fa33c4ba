#include "ui/GameFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "game/BoardDisplay.h"
#include "game/GameFile.h"
#include "game/GameText.h"
#include "seam/Window.h"
#include "ui/GameFileWindow.h"
#include "ui/Setup.h"

namespace fs = std::filesystem;

namespace wexel {

namespace {

// What lblover shows for each ResultLabel.
const char* const ResultTexts[ResultLabelCount] = {
    "", "           ", "            ", ComputerWinsText, HumanWinsText, DrawText,
};

ResultLabel ResultOfText(std::string_view text) {
    for (int i = 0; i < ResultLabelCount; ++i) {
        if (text == ResultTexts[i]) return static_cast<ResultLabel>(i);
    }
    return ResultLabel::Nothing;
}

std::string Quoted(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// A clause of a reader's message as a sentence.
std::string Sentence(std::string clause) {
    if (!clause.empty()) {
        clause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clause[0])));
    }
    return clause + ".";
}

// The bytes of a game file, or why they cannot be had. Only a regular file
// is read (a pipe or a device could keep the window waiting), and never
// more than the largest game text.
std::optional<std::string> ReadGameBytes(const fs::path& file, std::string& why) {
    FileRead read = ReadRegularFile(file, MaxGameTextSize);
    switch (read.outcome) {
    case FileRead::Read:
        if (read.bytes.size() > MaxGameTextSize) {
            why = "it is larger than 1 MiB";
            return std::nullopt;
        }
        return std::move(read.bytes);
    case FileRead::Missing:
        why = "it does not exist";
        return std::nullopt;
    case FileRead::Folder:
        why = "it is a folder";
        return std::nullopt;
    case FileRead::NotRegular:
        why = "it is not a regular file";
        return std::nullopt;
    case FileRead::Failed:
        break;
    }
    why = std::string("it cannot be read: ") + std::strerror(read.error != 0 ? read.error : EIO);
    return std::nullopt;
}

void Complain(GameFileWindow& f, std::string_view title, std::string_view heading,
              const ReadResult& fault) {
    std::string text(heading);
    text += ".\n";
    if (fault.line > 0)
        text += "Line " + std::to_string(fault.line) + ": " + fault.error + ".";
    else
        text += Sentence(fault.error);
    f.showMessage(title, text);
}

} // namespace

SavedGame CurrentGame(const GameState& g, const Window& w, const GameFileWindow& f) {
    WindowMarks marks;
    marks.StartOptions = f.controlEnabled(Control::Change_side) ? 1 : 0;
    marks.InvertChecked = w.isChecked(Control::Invertdiscs1) ? 1 : 0;
    marks.PassShown = f.controlShown(Control::btnpass) ? 1 : 0;
    marks.Result = static_cast<std::int32_t>(ResultOfText(f.labelText(Control::lblover)));
    return SavedGame(g, marks);
}

void ShowOpenedGame(GameState& g, Window& w, const SavedGame& game) {
    CopyGameState(g, game.game());
    const WindowMarks& marks = game.window;
    if (g.SetupModeOn == 1) {
        StartSetupMode(g, w);
    } else {
        EndSetupMode(g, w);
    }
    w.setChecked(Control::Showmoves1, g.ShowMovesOn == 1);
    w.setEnabled(Control::Hint1, g.HintBlocked == 0);
    w.setEnabled(Control::Hintb, g.HintBlocked == 0);
    w.setEnabled(Control::Invertdiscs1, marks.StartOptions == 1);
    w.setEnabled(Control::Change_side, marks.StartOptions == 1);
    w.setChecked(Control::Invertdiscs1, marks.InvertChecked == 1);
    w.setVisible(Control::btnpass, marks.PassShown == 1);
    const bool known = marks.Result >= 0 && marks.Result < ResultLabelCount;
    w.setText(Control::lblover, ResultTexts[known ? marks.Result : 0]);
    if (const Level* level = FindLevel(g.LevelNumber)) w.setChecked(level->Item, true);
    Bupdate(g, w);
}

bool OpenGameText(GameState& g, Window& w, GameFileWindow& f, std::string_view text,
                  std::string_view title, std::string_view heading) {
    const ReadResult read = ReadGameText(text, CurrentGame(g, w, f));
    if (!read.game) {
        Complain(f, title, heading, read);
        return false;
    }
    ShowOpenedGame(g, w, *read.game);
    return true;
}

bool OpenGameFile(GameState& g, Window& w, GameFileWindow& f, const fs::path& file) {
    const std::string heading = "Cannot open " + Quoted(file);
    ReadResult fault;
    const std::optional<std::string> bytes = ReadGameBytes(file, fault.error);
    if (!bytes) {
        Complain(f, "Open game", heading, fault);
        return false;
    }
    return OpenGameText(g, w, f, *bytes, "Open game", heading);
}

std::string SaveGameTo(const fs::path& file, std::string_view text) {
    const std::optional<fs::path> target = FinalTarget(file);
    if (!target) return "the symbolic link cannot be followed";
    // The folder was there when the dialog showed it; one that has gone
    // since is not made anew behind the user's back.
    const fs::path folder = target->parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        return "the folder " + Quoted(folder) + " does not exist";
    }
    return ReplaceRegularFileWith(*target, text);
}

void opengame(GameState& g, Window& w, GameFileWindow& f) {
    if (const std::optional<fs::path> file = f.chooseGameToOpen()) OpenGameFile(g, w, f, *file);
}

void savegame(const GameState& g, const Window& w, GameFileWindow& f) {
    const std::optional<fs::path> file = f.chooseGameToSave();
    if (!file) return;
    std::error_code ec;
    const bool earlier = fs::is_regular_file(*file, ec);
    const std::string failure = SaveGameTo(*file, WriteGameFile(CurrentGame(g, w, f)));
    if (failure.empty()) return;
    f.showMessage("Save game", "Cannot save " + Quoted(*file) + ": " + failure + "." +
                                   (earlier ? "\nAn earlier file of that name is left as it was."
                                            : ""));
}

void copymoves(const GameState& g, GameFileWindow& f) {
    f.setClipboardText(CopyMovesText(g));
}

void pastegame(GameState& g, Window& w, GameFileWindow& f) {
    const std::string heading = "Cannot paste a game from the clipboard";
    const std::optional<std::string> text = f.clipboardText();
    if (!text) {
        ReadResult fault;
        fault.error = "it holds no text";
        Complain(f, "Paste game", heading, fault);
        return;
    }
    OpenGameText(g, w, f, *text, "Paste game", heading);
}

} // namespace wexel
