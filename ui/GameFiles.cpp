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
#include "game/GgfText.h"
#include "game/Text.h"
#include "seam/Window.h"
#include "ui/GameFileWindow.h"
#include "ui/Setup.h"
#include "ui/WthorFiles.h"

namespace fs = std::filesystem;

namespace wexel {

namespace {

std::string Quoted(const fs::path& file) {
    return wexel::Quoted(file.string(), PathQuoting);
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
// more than the limit asked for.
} // namespace

std::optional<std::string> ReadFileBytes(const fs::path& file, std::size_t limit,
                                         std::string& why) {
    FileRead read = ReadRegularFile(file, limit);
    switch (read.outcome) {
    case FileRead::Read:
        if (read.bytes.size() > limit) {
            why = "it is larger than " + std::to_string(limit >> 20) + " MiB";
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
    if (fault.line > 0 && fault.column > 0)
        text += "Line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column) +
                ": " + fault.error + ".";
    else if (fault.line > 0)
        text += "Line " + std::to_string(fault.line) + ": " + fault.error + ".";
    else
        text += Sentence(fault.error);
    f.showMessage(title, text);
}

SavedGame CurrentGame(const GameState& g, const Window& w, const GameFileWindow& f) {
    WindowMarks marks;
    marks.StartOptions = g.Shown.StartOptions;
    marks.InvertChecked = w.isChecked(Control::Invertdiscs1) ? 1 : 0;
    marks.PassShown = g.Shown.PassShown;
    marks.Result = g.Shown.Result;
    SavedGame game(g, marks);
    game.tags = f.tags;
    return game;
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
    OfferStartOptions(g, w, marks.StartOptions == 1);
    w.setChecked(Control::Invertdiscs1, marks.InvertChecked == 1);
    ShowPass(g, w, marks.PassShown == 1);
    const bool known = marks.Result >= 0 && marks.Result < ResultLabelCount;
    ShowResult(g, w, known ? static_cast<ResultLabel>(marks.Result) : ResultLabel::Nothing);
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
    f.tags = read.game->tags;
    if (!read.notice.empty()) f.showMessage(title, read.notice);
    return true;
}

bool OpenGameFile(GameState& g, Window& w, GameFileWindow& f, const fs::path& file) {
    if (IsWthorName(file)) return OpenWthorFile(g, w, f, file);
    const std::string heading = "Cannot open " + Quoted(file);
    ReadResult fault;
    const std::optional<std::string> bytes = ReadFileBytes(file, MaxGameTextSize, fault.error);
    if (!bytes) {
        Complain(f, "Open game", heading, fault);
        return false;
    }
    return OpenGameText(g, w, f, *bytes, "Open game", heading);
}

bool IsGgfName(const fs::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ggf";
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

std::optional<fs::path> opengame(GameState& g, Window& w, GameFileWindow& f) {
    const std::optional<fs::path> file = f.chooseGameToOpen();
    if (!file || !OpenGameFile(g, w, f, *file)) return std::nullopt;
    return file;
}

std::optional<fs::path> savegame(const GameState& g, const Window& w, GameFileWindow& f) {
    const std::optional<fs::path> file = f.chooseGameToSave();
    if (!file) return std::nullopt;
    std::error_code ec;
    const bool earlier = fs::is_regular_file(*file, ec);
    const SavedGame game = CurrentGame(g, w, f);
    const std::string failure =
        SaveGameTo(*file, IsGgfName(*file) ? GgfOf(game) : WriteGameText(game));
    if (failure.empty()) return file;
    f.showMessage("Save game", "Cannot save " + Quoted(*file) + ": " + failure + "." +
                                   (earlier ? "\nAn earlier file of that name is left as it was."
                                            : ""));
    return std::nullopt;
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
