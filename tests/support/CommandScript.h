// Drives the game the way a user does: turns a stream of bytes (from a file,
// the fuzzer or a seeded random generator) into presses, clicks, shortcuts,
// repaints and activations, and hands them to the controller exactly as the
// real window would: a hidden or disabled control runs nothing, and a press
// on a visible button goes to the button, not to the board.
//
// Shared by the randomized command-sequence test and the fuzz target, so it
// depends on nothing but the game and the recording window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SettingsFile.h"
#include "support/RecordingFileWindow.h"
#include "support/ProgressHook.h"
#include "support/RecordingViewPanel.h"
#include "support/Session.h"
#include "support/SplitMix64.h"
#include "ui/BoardKeys.h"
#include "ui/GameController.h"

namespace wexel::test {

// Everything a user can do to the main window.
enum class Op : std::uint8_t {
    // A press inside one of the human's legal squares (in setup mode and
    // when there is none, inside any cell), so that games get somewhere.
    AimedClick,
    // A press on any pixel of one of the 64 cells, grid lines included.
    CellClick,
    // A press on any pixel of the client area: the board, the margins, the
    // labels, the buttons.
    PixelClick,
    Repaint,
    Activate,
    NewGame,
    SwitchColors,
    TakeBackMenu,
    TakeBackButton,
    ForwardMenu,
    ForwardButton,
    FirstPosition,
    LastPosition,
    ShowMoves,
    InvertDiscs,
    HintMenu,
    HintButton,
    SetupBoard,
    PutWhite,
    PutBlack,
    PutNothing,
    White,
    Black,
    Pass,
    Fun1,
    Fun2,
    Amateur,
    Expert,
    Master,
    GrandMaster,
    About,
    // The View menu's check items.
    LastMove,
    StatusLine,
    MoveList,
    Coordinates,
    // A click on an item of the move list, while it shows. Like the list
    // itself, the window passes on only the entries that navigation can
    // reach; a pass or an unreachable entry does nothing.
    ListClick,
    // "Copy moves", and "Paste game" of whatever the clipboard holds.
    CopyMoves,
    PasteGame,
    // "Paste game" of a text that holds no game (or of no text at all),
    // put on the clipboard first, as another program would.
    PasteGarbage,
    // "Save game..." and "Open game..." of the one file the script keeps
    // games in; now and then the dialog is cancelled instead.
    SaveGame,
    OpenGame,
    // Keys on the board: an arrow key; Return while the board has the focus
    // (which an arrow key gives it); a square's name typed (a letter and a
    // digit); a single letter or digit typed, which may finish a name begun
    // before or begin one.
    ArrowKey,
    PlayKey,
    TypeSquare,
    TypeChar,
};
inline constexpr int OpCount = static_cast<int>(Op::TypeChar) + 1;

// The control or menu item behind an op, or nothing for clicks, repaints
// and activations.
std::optional<Control> ControlOf(Op op);
std::string_view NameOf(Op op);
std::string_view NameOf(Control c);

struct Command {
    Op op;
    // Client pixel of a click. ListClick: the entry clicked (-1 for a pass).
    // ArrowKey: the key, 0..3 for left, right, up, down. PasteGarbage: 1
    // when the clipboard holds no text at all. SaveGame, OpenGame: 1 when
    // the dialog is cancelled.
    int x = 0;
    int y = 0;
    // PasteGarbage: the text; TypeSquare, TypeChar: the characters.
    std::string text = {};
};
std::string Describe(const Command& c);

// What reaches the controller.
struct Action {
    enum Kind : std::uint8_t {
        // The window ran nothing: the control is hidden or disabled.
        Nothing,
        // A button or menu item (or its shortcut) ran its handler. For
        // About this includes the activation when the modal box closes.
        Press,
        // A press on the window itself, handled by mouseclick.
        Mouse,
        Repaint,
        Activate,
        // A click on the move list's item for record entry x.
        ShowEntry,
        // A key on the board, and characters typed.
        Key,
        Type,
    };
    Kind kind = Nothing;
    Control control = Control::Label2;
    int x = 0;
    int y = 0;
    // A press of "Paste game" that first puts `clipboard` on the clipboard.
    bool setsClipboard = false;
    std::optional<std::string> clipboard;
    // A press of "Save game..." or "Open game..." whose dialog is cancelled.
    bool cancelled = false;
    BoardKeys::Key key = BoardKeys::Key::Play;
    std::string typed;
};
std::string Describe(const Action& a);

// A source of bytes; once exhausted it gives zeros.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual bool exhausted() const = 0;
    virtual std::uint8_t next() = 0;
};

class BufferSource : public ByteSource {
public:
    BufferSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool exhausted() const override { return at_ >= size_; }
    std::uint8_t next() override { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The bytes of SplitMix64's words, low byte first: the same bytes for a seed
// on every platform and library.
class RandomSource : public ByteSource {
public:
    explicit RandomSource(std::uint64_t seed) : words_(seed) {}
    bool exhausted() const override { return false; }
    std::uint8_t next() override;

private:
    SplitMix64 words_;
    std::uint64_t word_ = 0;
    int left_ = 0;
};

// How often each op comes: a table of 256 slots, one byte picks the slot.
class CommandMix {
public:
    struct Weight {
        Op op;
        int slots;
    };
    // The slots not given to any op go to aimed clicks.
    explicit CommandMix(std::initializer_list<Weight> weights);
    Op pick(std::uint8_t b) const { return table_[b]; }
    // The same mix with the slots of `ops` given to aimed clicks.
    CommandMix without(std::initializer_list<Op> ops) const;

    // Every op, with clicks on legal squares as the bulk so that games are
    // played through; the mix of the fuzz target.
    static const CommandMix& Everything();

private:
    std::array<Op, 256> table_{};
};

// The search depth: the level's own schedule, or the same schedule held at
// five plies for every move number (the first threshold raised out of
// reach), where only the flow of the game matters and not the depth.
enum class Schedules { Real, Shallow };
inline constexpr int ShallowUntil = 1 << 20;

// A headless main window with its controller, driven by commands.
class CommandScript {
public:
    // settings: an empty path runs without a settings file.
    // maxSetupExits: above this many "white"/"black" presses since the last
    // New game, a "white" or "black" command is read as the Setup Board menu
    // item instead. Each such exit adds a move number, and with a real
    // schedule high move numbers on a half-empty board mean a full-width
    // search many plies deep.
    CommandScript(SettingsFile settings, Schedules schedules, int maxSetupExits = 1 << 30);

    // Reads the next command; clicks are aimed at the current position.
    Command next(ByteSource& in, const CommandMix& mix);
    // What the window makes of the command in its current state.
    Action resolve(const Command& c) const;
    // Runs the action as the window would.
    void perform(const Action& a);

    GameController& controller() { return *controller_; }
    // The settings file the game was given (View.ini lies beside it).
    const SettingsFile& settings() const { return session_.settings(); }
    const GameController& controller() const { return *controller_; }
    const GameState& state() const { return controller_->state(); }
    const RecordingFileWindow& window() const { return window_; }
    RecordingFileWindow& window() { return window_; }
    // The status line and the move list, as the game's view last showed
    // them, and the options it arranged them for.
    const RecordingViewPanel& panel() const { return panel_; }
    RecordingViewPanel& panel() { return panel_; }
    const BoardKeys& keys() const { return *keys_; }
    BoardKeys& keys() { return *keys_; }
    Schedules schedules() const { return schedules_; }

    // The file that "Save game..." and "Open game..." give in their dialogs;
    // without one both dialogs are cancelled.
    void keepGamesIn(std::filesystem::path file) { gameFile_ = std::move(file); }
    const std::filesystem::path& gameFile() const { return gameFile_; }

    // The game as "Save game..." writes it: with the level's own schedule,
    // the only kind a game file holds, in place of a shallow one.
    std::string gameFileText() const;
    // After a game was opened from outside the commands: the level's schedule
    // it brought, made shallow as the commands' own.
    void openedGame() { keepLevelSchedule(); }

    // The schedule as the last level command (or start-up) wrote it, before
    // a shallow schedule replaced its first threshold.
    const std::array<int, ScheduleSize>& levelSchedule() const { return levelSchedule_; }
    // How many times this command wrote one of the three result texts.
    int resultWrites() const { return window_.resultWrites; }
    // Forgets the paint and progress logs, the result writes and the status
    // lines shown, so that they tell what the next command did.
    void forgetLogs();

private:
    // Counts the result writes; the session has it tell the game, like the
    // real window, that its search is running.
    class Window : public ProgressHook<RecordingFileWindow> {
    public:
        void setText(Control label, std::string_view t) override;
        int resultWrites = 0;
    };

    void keepLevelSchedule();

    Session<Window> session_;
    Window& window_ = *session_.w;
    RecordingViewPanel& panel_ = *session_.panel;
    std::unique_ptr<GameController>& controller_ = session_.controller;
    std::unique_ptr<BoardKeys> keys_;
    std::filesystem::path gameFile_;
    Schedules schedules_;
    int maxSetupExits_;
    int setupExits_ = 0;
    std::array<int, ScheduleSize> levelSchedule_{};
};

} // namespace wexel::test
