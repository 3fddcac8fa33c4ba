#include "ui/GameController.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/Levels.h"
#include "game/BoardDisplay.h"
#include "game/Navigation.h"
#include "game/Text.h"
#include "ui/Commands.h"
#include "ui/GameFileWindow.h"
#include "ui/GameFiles.h"
#include "ui/MoveList.h"
#include "ui/Setup.h"

namespace wexel {

GameController::GameController(Window& window, SettingsFile settings, GameFileWindow* files)
    : window_(window), files_(files), settings_(std::move(settings)), view_(window_, settings_),
      recent_(RecentGames::Beside(settings_)), state_(std::make_unique<GameState>()),
      analysis_(window_, *state_, view_.options()) {
    GameState& g = *state_;
    Window& w = window_;
    ClearGameState(g);
    // The controls as the window is built: the start options offered, the
    // result label empty.
    g.Shown.StartOptions = 1;
    g.Shown.Result = static_cast<std::int32_t>(ResultLabel::Nothing);
    ShowPass(g, w, false);
    g.ShowMovesOn = 1;
    w.setChecked(Control::Showmoves1, true);
    w.setEnabled(Control::Hint1, false);
    w.setEnabled(Control::Hintb, false);
    g.HintBlocked = 1;
    g.SetupModeOn = 0;
    EndSetupMode(g, w);
    w.setChecked(Control::Invertdiscs1, false);
    ReadLevelAtStartUp(g, w, settings_);
    SetUpStartPosition(g, false);
    DrawBoard(g, w);
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
    MarkLegalMoves(g, w);
}

void GameController::run(std::function<void()> command) {
    if (ending_) return;
    if (running_) {
        kept_.push_back({std::move(command), true});
        return;
    }
    running_ = true;
    analysis_.commandStarts();
    command();
    running_ = false;
    runKept();
    if (!ending_ && !running_) analysis_.follow();
}

void GameController::runKept() {
    while (!kept_.empty() && !ending_ && !running_) {
        Kept next = std::move(kept_.front());
        kept_.pop_front();
        running_ = next.command;
        if (next.command) analysis_.commandStarts();
        next.what();
        running_ = false;
        if (next.command && !ending_ && !running_) analysis_.follow();
    }
}

void GameController::later(std::function<void()> what) {
    if (ending_) return;
    if (running_) {
        kept_.push_back({std::move(what), false});
        return;
    }
    what();
    runKept();
}

void GameController::endNow() {
    ending_ = true;
    kept_.clear();
    analysis_.end();
}

void GameController::trigger(Control control) {
    run([this, control] { triggerNow(control); });
}

void GameController::triggerNow(Control control) {
    GameState& g = *state_;
    Window& w = window_;
    GameFileWindow* files = files_;
    switch (control) {
    case Control::New_game:
        newgame(g, w, settings_);
        if (files) files->tags = {};
        break;
    case Control::Change_side:
        chmove(g, w);
        break;
    case Control::tback:
    case Control::dxButton2:
        takeback(g, w);
        break;
    case Control::forw:
    case Control::dxButton3:
        forward(g, w);
        break;
    case Control::dxButton1:
        startpositionClick(g, w);
        break;
    case Control::dxButton4:
        endpositionClick(g, w);
        break;
    case Control::Showmoves1:
        showmoves(g, w);
        break;
    case Control::Invertdiscs1:
        invert(g, w);
        break;
    case Control::Hint1:
    case Control::Hintb:
        hinton(g, w);
        break;
    case Control::Opengame1:
        if (files) {
            if (const std::optional<std::filesystem::path> file = opengame(g, w, *files))
                recent_.add(*file);
        }
        break;
    case Control::Savegame1:
        if (files) {
            if (const std::optional<std::filesystem::path> file = savegame(g, w, *files))
                recent_.add(*file);
        }
        break;
    case Control::Copymoves1:
        if (files) copymoves(g, *files);
        break;
    case Control::Pastegame1:
        if (files) pastegame(g, w, *files);
        break;
    case Control::Setupboard:
        SetupboardClick(g, w);
        break;
    case Control::btnpass:
        passmove(g, w);
        break;
    case Control::white:
        whiteClick(g, w);
        break;
    case Control::black:
        blackClick(g, w);
        break;
    case Control::putwhite:
        putwhiteClick(g, w);
        break;
    case Control::putblack:
        putblackClick(g, w);
        break;
    case Control::putnothing:
        putnothingClick(g, w);
        break;
    case Control::Fun11:
        Fun11Click(g, w);
        break;
    case Control::Fun21:
        Fun21Click(g, w);
        break;
    case Control::Candidatemaster1:
        candid(g, w);
        break;
    case Control::Master1:
        master(g, w);
        break;
    case Control::Gmaster1:
        Gmaster(g, w);
        break;
    case Control::Wexel1:
        Wexel1Click(g, w);
        break;
    case Control::About1:
        about(w);
        break;
    case Control::LastMove1:
    case Control::StatusLine1:
    case Control::MoveList1:
    case Control::Coordinates1:
    case Control::MoveValues1:
    case Control::GameChart1:
        view_.toggle(control, g);
        break;
    case Control::Label2:
    case Control::lblhdisc:
    case Control::Label3:
    case Control::lblpdisc:
    case Control::lblover:
    case Control::moveprogress:
        break;
    }
    if (!ending_) view_.refresh(g);
}

void GameController::open(const std::filesystem::path& file) {
    run([this, file] {
        if (GameFileWindow* files = files_) {
            if (OpenGameFile(*state_, window_, *files, file)) recent_.add(file);
        }
        view_.refresh(*state_);
    });
}

void GameController::openRecent(std::size_t index) {
    run([this, index] {
        GameFileWindow* files = files_;
        recent_.reload();
        if (files == nullptr || index >= recent_.files().size()) return;
        const std::filesystem::path file = recent_.files()[index];
        std::error_code ec;
        if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found) {
            recent_.remove(file);
            files->showMessage("Open recent",
                               "Cannot open " + Quoted(file.string(), PathQuoting) +
                                   ".\nIt no longer exists and is taken off the list.");
            return;
        }
        if (OpenGameFile(*state_, window_, *files, file)) recent_.add(file);
        view_.refresh(*state_);
    });
}

void GameController::openText(std::string_view text) {
    run([this, text = std::string(text)] {
        if (GameFileWindow* files = files_) {
            OpenGameText(*state_, window_, *files, text, "Paste game",
                         "Cannot open a game from the dropped text");
        }
        view_.refresh(*state_);
    });
}

void GameController::mouseclick(int x, int y) {
    run([this, x, y] {
        wexel::mouseclick(*state_, window_, x, y);
        if (!ending_) view_.refresh(*state_);
    });
}
void GameController::Bupdate() {
    run([this] { wexel::Bupdate(*state_, window_); });
}
void GameController::activated() {
    run([this] { hinton(*state_, window_); });
}
void GameController::closing() {
    analysis_.end();
    WriteLevel(*state_, settings_);
}

void GameController::attachView(ViewPanel& panel) {
    view_.attach(panel, *state_);
    analysis_.attach(panel);
}
void GameController::showEntry(int n) {
    run([this, n] {
        ShowEntry(*state_, window_, n);
        view_.refresh(*state_);
    });
}
void GameController::searchRunning() {
    view_.searchRunning(*state_);
}

} // namespace wexel
