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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SettingsFile.h"
#include "support/RecordingFileWindow.h"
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
};
inline constexpr int OpCount = static_cast<int>(Op::About) + 1;

// The control or menu item behind an op, or nothing for clicks, repaints
// and activations.
std::optional<Control> ControlOf(Op op);
std::string_view NameOf(Op op);
std::string_view NameOf(Control c);

struct Command {
    Op op;
    // Client pixel of a click.
    int x = 0;
    int y = 0;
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
    };
    Kind kind = Nothing;
    Control control = Control::Label2;
    int x = 0;
    int y = 0;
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

// SplitMix64: the same bytes for a seed on every platform and library.
class RandomSource : public ByteSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}
    bool exhausted() const override { return false; }
    std::uint8_t next() override;

private:
    std::uint64_t state_;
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
    const GameController& controller() const { return *controller_; }
    const GameState& state() const { return controller_->state(); }
    const RecordingFileWindow& window() const { return window_; }
    RecordingFileWindow& window() { return window_; }
    Schedules schedules() const { return schedules_; }

    // The schedule as the last level command (or start-up) wrote it, before
    // a shallow schedule replaced its first threshold.
    const std::array<int, ScheduleSize>& levelSchedule() const { return levelSchedule_; }
    // How many times this command wrote one of the three result texts.
    int resultWrites() const { return window_.resultWrites; }
    // Forgets the paint and progress logs and the result writes, so that
    // they tell what the next command did.
    void forgetLogs();

private:
    class Window : public RecordingFileWindow {
    public:
        void setText(Control label, std::string_view t) override;
        int resultWrites = 0;
    };

    void keepLevelSchedule();

    Window window_;
    std::unique_ptr<GameController> controller_;
    Schedules schedules_;
    int maxSetupExits_;
    int setupExits_ = 0;
    std::array<int, ScheduleSize> levelSchedule_{};
};

} // namespace wexel::test
