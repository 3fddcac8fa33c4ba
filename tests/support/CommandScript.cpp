#include "support/CommandScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/Levels.h"
#include "game/GameFile.h"
#include "seam/ControlTable.h"
#include "support/PlainRules.h"
#include "ui/GameFiles.h"

namespace wexel::test {

namespace {

struct OpInfo {
    Op op;
    std::optional<Control> control;
    // Empty for the name of its control.
    std::string_view name = {};
};

constexpr OpInfo Ops[OpCount] = {
    {Op::AimedClick, std::nullopt, "aimed click"},
    {Op::CellClick, std::nullopt, "cell click"},
    {Op::PixelClick, std::nullopt, "pixel click"},
    {Op::Repaint, std::nullopt, "repaint"},
    {Op::Activate, std::nullopt, "activation"},
    {Op::NewGame, Control::New_game},
    {Op::SwitchColors, Control::Change_side},
    {Op::TakeBackMenu, Control::tback},
    {Op::TakeBackButton, Control::dxButton2},
    {Op::ForwardMenu, Control::forw},
    {Op::ForwardButton, Control::dxButton3},
    {Op::FirstPosition, Control::dxButton1},
    {Op::LastPosition, Control::dxButton4},
    {Op::ShowMoves, Control::Showmoves1},
    {Op::InvertDiscs, Control::Invertdiscs1},
    {Op::HintMenu, Control::Hint1},
    {Op::HintButton, Control::Hintb},
    {Op::SetupBoard, Control::Setupboard},
    {Op::PutWhite, Control::putwhite},
    {Op::PutBlack, Control::putblack},
    {Op::PutNothing, Control::putnothing},
    {Op::White, Control::white},
    {Op::Black, Control::black},
    {Op::Pass, Control::btnpass},
    {Op::Fun1, Control::Fun11},
    {Op::Fun2, Control::Fun21},
    {Op::Amateur, Control::Candidatemaster1},
    {Op::Expert, Control::Master1},
    {Op::Master, Control::Gmaster1},
    {Op::GrandMaster, Control::Wexel1},
    {Op::About, Control::About1},
    {Op::LastMove, Control::LastMove1},
    {Op::StatusLine, Control::StatusLine1},
    {Op::MoveList, Control::MoveList1},
    {Op::Coordinates, Control::Coordinates1},
    {Op::ListClick, std::nullopt, "move list click"},
    {Op::CopyMoves, Control::Copymoves1},
    {Op::PasteGame, Control::Pastegame1},
    {Op::PasteGarbage, Control::Pastegame1, "Paste game of no game"},
    {Op::SaveGame, Control::Savegame1},
    {Op::OpenGame, Control::Opengame1},
    {Op::ArrowKey, std::nullopt, "arrow key"},
    {Op::PlayKey, std::nullopt, "Return"},
    {Op::TypeSquare, std::nullopt, "square typed"},
    {Op::TypeChar, std::nullopt, "character typed"},
};

constexpr BoardKeys::Key Arrows[4] = {BoardKeys::Key::Left, BoardKeys::Key::Right,
                                      BoardKeys::Key::Up, BoardKeys::Key::Down};
constexpr const char* ArrowNames[4] = {"left", "right", "up", "down"};

// The board widget lies over the 64 cells; a press there also hides the
// keyboard cursor.
bool OnBoard(int x, int y) {
    return x >= CellLeft(1) && x <= CellLeft(8) + 48 && y >= CellTop(1) && y <= CellTop(8) + 48;
}

// A text for the clipboard from which no game can be read, of the kinds a
// user may have there: nothing, blanks and comments, words, moves the rules
// refuse, squares that are none, a position of the wrong size or with a
// stray character, a game file cut short or with a value out of range.
std::string Garbage(int kind, ByteSource& in, const std::string& gameFile) {
    switch (kind) {
    case 0:
        return "  \n# nothing here\n\t\n";
    case 1: {
        // No form begins with 'z'; the rest stays on the first line.
        std::string t = "z";
        const int n = in.next() % 12;
        for (int i = 0; i < n; ++i) t += static_cast<char>(0x21 + in.next() % 0x5e);
        return t;
    }
    case 2: {
        static const char* const Refused[] = {"f5f5", "a1", "d3 pass", "c4 e3 f9", "f5 d6 x"};
        return Refused[in.next() % 5];
    }
    case 3:
        return std::string(63, '-') + " X";
    case 4:
        return std::string(27, '-') + "OXQ" + std::string(34, '-') + " O";
    case 5: {
        // Cut before its last line, "End".
        const std::size_t end = gameFile.rfind("End");
        std::size_t cut = gameFile.find('\n');
        const int lines = 1 + in.next() % 40;
        for (int i = 0; i < lines; ++i) {
            const std::size_t next = gameFile.find('\n', cut + 1);
            if (next == std::string::npos || next >= end) break;
            cut = next;
        }
        return gameFile.substr(0, cut + 1);
    }
    default: {
        std::string t = gameFile;
        const std::size_t at = t.find("\nMoveNumber ");
        const std::size_t eol = t.find('\n', at + 1);
        if (eol == std::string::npos) return "MoveNumber 16777217";
        return t.replace(at, eol - at, "\nMoveNumber 16777217");
    }
    }
}

std::string Printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
        if (out.size() > 60) return out + "...";
    }
    return out;
}

// The buttons on the window, as laid out on the form. Where two touch, the
// one created later lies on top; the list is in creation order and the last
// hit wins.
struct ButtonPlace {
    Control control;
    int left, top, width, height;
};
constexpr ButtonPlace Buttons[] = {
    {Control::dxButton1, 8, 416, 33, 25},    {Control::dxButton2, 40, 416, 33, 25},
    {Control::dxButton3, 72, 416, 33, 25},   {Control::dxButton4, 104, 416, 33, 25},
    {Control::Hintb, 136, 416, 33, 25},      {Control::btnpass, 184, 408, 57, 41},
    {Control::white, 240, 408, 49, 25},      {Control::black, 240, 432, 49, 25},
    {Control::putwhite, 288, 408, 49, 25},   {Control::putblack, 288, 432, 49, 25},
    {Control::putnothing, 336, 432, 49, 25},
};

std::optional<Control> ButtonAt(const RecordingWindow& w, int x, int y) {
    std::optional<Control> hit;
    for (const ButtonPlace& b : Buttons) {
        if (!w.visible(b.control)) continue;
        if (x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height) {
            hit = b.control;
        }
    }
    return hit;
}

int Word(ByteSource& in) {
    const int high = in.next();
    return high << 8 | in.next();
}

} // namespace

std::optional<Control> ControlOf(Op op) {
    return Ops[static_cast<int>(op)].control;
}

std::string_view NameOf(Op op) {
    const OpInfo& info = Ops[static_cast<int>(op)];
    return info.name.empty() ? NameOf(*info.control) : info.name;
}

namespace {

// What a script calls a control: a menu item by its caption (without the
// trailing blanks of some), a button by its caption, quoted when it is signs
// alone ("<"), a picture button by its name; what runs no command is "a
// label".
std::string ScriptName(const ControlRow& row) {
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::ProgressBar:
        return "a label";
    case ControlKind::PictureButton:
        return row.name;
    case ControlKind::Button: {
        const std::string caption = row.caption;
        const bool words = std::any_of(caption.begin(), caption.end(),
                                       [](unsigned char c) { return std::isalpha(c) != 0; });
        return words ? caption : '"' + caption + '"';
    }
    case ControlKind::MenuItem:
    case ControlKind::CheckItem:
        break;
    }
    std::string caption = row.caption;
    caption.erase(caption.find_last_not_of(' ') + 1);
    return caption;
}

} // namespace

std::string_view NameOf(Control c) {
    static const std::array<std::string, ControlCount> names = [] {
        std::array<std::string, ControlCount> all;
        for (int i = 0; i < ControlCount; ++i) all[i] = ScriptName(ControlTable[i]);
        return all;
    }();
    return names[static_cast<int>(c)];
}

std::string Describe(const Command& c) {
    std::string out(NameOf(c.op));
    switch (c.op) {
    case Op::AimedClick:
    case Op::CellClick:
    case Op::PixelClick:
        out += " at " + std::to_string(c.x) + "," + std::to_string(c.y);
        break;
    case Op::ListClick:
        out += c.x < 0 ? " on a pass" : " on entry " + std::to_string(c.x);
        break;
    case Op::ArrowKey:
        out += std::string(" ") + ArrowNames[c.x & 3];
        break;
    case Op::TypeSquare:
    case Op::TypeChar:
        out += " \"" + c.text + "\"";
        break;
    case Op::PasteGarbage:
        out += c.x == 1 ? ": no text" : ": \"" + Printable(c.text) + "\"";
        break;
    case Op::SaveGame:
    case Op::OpenGame:
        if (c.x == 1) out += ", cancelled";
        break;
    default:
        break;
    }
    return out;
}

std::string Describe(const Action& a) {
    switch (a.kind) {
    case Action::Nothing:
        return "nothing (control hidden or disabled)";
    case Action::Press:
        if (a.setsClipboard) {
            return "press Paste game with " +
                   (a.clipboard ? "\"" + Printable(*a.clipboard) + "\"" : std::string("no text")) +
                   " on the clipboard";
        }
        return "press " + std::string(NameOf(a.control)) + (a.cancelled ? ", cancel" : "");
    case Action::Mouse:
        return "mouseclick " + std::to_string(a.x) + "," + std::to_string(a.y);
    case Action::Repaint:
        return "repaint";
    case Action::Activate:
        return "activation";
    case Action::ShowEntry:
        return "show entry " + std::to_string(a.x);
    case Action::Key:
        for (int i = 0; i < 4; ++i) {
            if (Arrows[i] == a.key) return std::string("key ") + ArrowNames[i];
        }
        return "key Return";
    case Action::Type:
        return "type \"" + a.typed + "\"";
    }
    return "?";
}

std::uint8_t RandomSource::next() {
    if (left_ == 0) {
        word_ = words_.next();
        left_ = 8;
    }
    --left_;
    const auto b = static_cast<std::uint8_t>(word_);
    word_ >>= 8;
    return b;
}

CommandMix::CommandMix(std::initializer_list<Weight> weights) {
    int at = 0;
    for (const Weight& w : weights) {
        for (int i = 0; i < w.slots && at < 256; ++i) table_[at++] = w.op;
    }
    while (at < 256) table_[at++] = Op::AimedClick;
}

CommandMix CommandMix::without(std::initializer_list<Op> ops) const {
    CommandMix mix = *this;
    for (Op& op : mix.table_) {
        for (const Op left : ops) {
            if (op == left) op = Op::AimedClick;
        }
    }
    return mix;
}

const CommandMix& CommandMix::Everything() {
    static const CommandMix mix({
        {Op::CellClick, 20},
        {Op::PixelClick, 24},
        {Op::Repaint, 4},
        {Op::Activate, 3},
        {Op::NewGame, 3},
        {Op::SwitchColors, 4},
        {Op::TakeBackMenu, 4},
        {Op::TakeBackButton, 4},
        {Op::ForwardMenu, 4},
        {Op::ForwardButton, 4},
        {Op::FirstPosition, 3},
        {Op::LastPosition, 3},
        {Op::ShowMoves, 4},
        {Op::InvertDiscs, 4},
        {Op::HintMenu, 3},
        {Op::HintButton, 3},
        {Op::SetupBoard, 6},
        {Op::PutWhite, 3},
        {Op::PutBlack, 3},
        {Op::PutNothing, 3},
        {Op::White, 2},
        {Op::Black, 2},
        {Op::Pass, 12},
        {Op::Fun1, 2},
        {Op::Fun2, 2},
        {Op::Amateur, 2},
        {Op::Expert, 2},
        {Op::Master, 2},
        {Op::GrandMaster, 2},
        {Op::About, 2},
        // Up to here the slots mean what they meant before the View menu,
        // the game files and the keyboard came, and so do the seeds of the
        // fuzz corpus, whose clicks are aimed from slot 139 on.
        {Op::AimedClick, 78},
        {Op::LastMove, 2},
        {Op::StatusLine, 2},
        {Op::MoveList, 2},
        {Op::ListClick, 6},
        {Op::CopyMoves, 2},
        {Op::PasteGame, 3},
        {Op::PasteGarbage, 2},
        {Op::SaveGame, 2},
        {Op::OpenGame, 2},
        {Op::ArrowKey, 4},
        {Op::PlayKey, 3},
        {Op::TypeSquare, 6},
        {Op::TypeChar, 3},
        {Op::Coordinates, 1},
    });
    return mix;
}

void CommandScript::Window::setText(Control label, std::string_view t) {
    if (label == Control::lblover &&
        (t == "wexel wins " || t == "you win    " || t == "it's a draw")) {
        ++resultWrites;
    }
    RecordingWindow::setText(label, t);
}

CommandScript::CommandScript(SettingsFile settings, Schedules schedules, int maxSetupExits)
    : session_(std::move(settings),
               {.quickLevel = false, .panel = true, .tellsSearchRunning = true}),
      keys_(std::make_unique<BoardKeys>(*controller_)), schedules_(schedules),
      maxSetupExits_(maxSetupExits) {
    keepLevelSchedule();
    forgetLogs();
}

void CommandScript::keepLevelSchedule() {
    GameState& g = controller_->state();
    for (int i = 0; i < ScheduleSize; ++i) levelSchedule_[i] = g.LevelSchedule[i];
    if (schedules_ == Schedules::Shallow) g.LevelSchedule[0] = ShallowUntil;
}

std::string CommandScript::gameFileText() const {
    SavedGame saved = CurrentGame(state(), window_, window_);
    saved.game().LevelSchedule[0] = levelSchedule_[0];
    return WriteGameFile(saved);
}

void CommandScript::forgetLogs() {
    window_.clearPaintLog();
    window_.progress.clear();
    window_.resultWrites = 0;
    panel_.statuses.clear();
}

Command CommandScript::next(ByteSource& in, const CommandMix& mix) {
    Command c{mix.pick(in.next())};
    const GameState& g = state();
    switch (c.op) {
    case Op::AimedClick: {
        // In setup mode: a cell that the chosen piece changes (the piece is
        // a colour, and its disc belongs to the side that shows it).
        const int piece = g.SetupPiece;
        const int placed = piece == 0 ? Empty : piece == g.ComputerImage ? ComputerCode : HumanCode;
        int cells[64];
        int count = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int s = SquareOf(x, y);
                const bool aim =
                    g.SetupModeOn == 1 ? g.Board[s] != placed : PlainLegal(g.Board, s, HumanCode);
                if (aim) cells[count++] = s;
            }
        }
        if (count == 0) {
            for (int s = 0; s < 64; ++s) cells[count++] = SquareOf(s / 8 + 1, s % 8 + 1);
        }
        const int square = cells[in.next() % count];
        // Any pixel that belongs to the cell: the 48 x 48 pixels from its
        // corner, the last column and row being the next cell's.
        c.x = CellLeft(square / 10) + in.next() % 48;
        c.y = CellTop(square % 10) + in.next() % 48;
        break;
    }
    case Op::CellClick: {
        const int cell = in.next() % 64;
        c.x = CellLeft(cell / 8 + 1) + in.next() % CellSize;
        c.y = CellTop(cell % 8 + 1) + in.next() % CellSize;
        break;
    }
    case Op::PixelClick:
        c.x = Word(in) % ClientWidth;
        c.y = Word(in) % ClientHeight;
        break;
    case Op::White:
    case Op::Black:
        if (setupExits_ >= maxSetupExits_) c.op = Op::SetupBoard;
        break;
    case Op::ListClick: {
        const MoveList& list = panel_.moves;
        c.x = list.empty() ? -1 : list[in.next() % list.size()].Entry;
        break;
    }
    case Op::PasteGarbage: {
        const int kind = in.next() % 8;
        c.x = kind == 7 ? 1 : 0;
        if (kind < 7) {
            const std::string file =
                kind >= 5 ? WriteGameFile(CurrentGame(g, window_, window_)) : std::string();
            c.text = Garbage(kind, in, file);
        }
        break;
    }
    case Op::SaveGame:
    case Op::OpenGame:
        c.x = in.next() % 8 == 0 ? 1 : 0;
        break;
    case Op::ArrowKey:
        c.x = in.next() % 4;
        break;
    case Op::TypeSquare: {
        // Half of the names are of the human's legal squares (in setup mode
        // of any square), so that the keyboard plays games too.
        const std::uint8_t how = in.next();
        int square = 0;
        if (how & 1) {
            const std::vector<int> moves = PlainMoves(g.Board, HumanCode);
            if (!moves.empty() && g.SetupModeOn == 0) square = moves[in.next() % moves.size()];
        }
        if (square == 0) {
            const int cell = in.next() % 64;
            square = SquareOf(cell / 8 + 1, cell % 8 + 1);
        }
        c.text = {static_cast<char>((how & 2 ? 'A' : 'a') + square / 10 - 1),
                  static_cast<char>('0' + square % 10)};
        break;
    }
    case Op::TypeChar: {
        static constexpr std::string_view Typed = "abcdefghijzABCDEFGHIZ0123456789";
        c.text = std::string(1, Typed[in.next() % Typed.size()]);
        break;
    }
    default:
        break;
    }
    return c;
}

Action CommandScript::resolve(const Command& c) const {
    Action a;
    switch (c.op) {
    case Op::AimedClick:
    case Op::CellClick:
    case Op::PixelClick:
        if (const std::optional<Control> button = ButtonAt(window_, c.x, c.y)) {
            // A press on a disabled button does nothing; it does not fall
            // through to the window below it.
            if (window_.enabled(*button)) {
                a.kind = Action::Press;
                a.control = *button;
            }
        } else {
            a.kind = Action::Mouse;
            a.x = c.x;
            a.y = c.y;
        }
        return a;
    case Op::Repaint:
        a.kind = Action::Repaint;
        return a;
    case Op::Activate:
        a.kind = Action::Activate;
        return a;
    case Op::ListClick:
        if (!panel_.options.MoveList || c.x < 0) return a;
        for (const MoveListItem& item : panel_.moves) {
            if (item.Entry == c.x && item.Reachable) {
                a.kind = Action::ShowEntry;
                a.x = c.x;
            }
        }
        return a;
    case Op::ArrowKey:
        a.kind = Action::Key;
        a.key = Arrows[c.x & 3];
        return a;
    case Op::PlayKey:
        a.kind = Action::Key;
        a.key = BoardKeys::Key::Play;
        return a;
    case Op::TypeSquare:
    case Op::TypeChar:
        a.kind = Action::Type;
        a.typed = c.text;
        return a;
    default: {
        const Control control = *ControlOf(c.op);
        if (window_.visible(control) && window_.enabled(control)) {
            a.kind = Action::Press;
            a.control = control;
            if (c.op == Op::PasteGarbage) {
                a.setsClipboard = true;
                if (c.x != 1) a.clipboard = c.text;
            }
            a.cancelled =
                (c.op == Op::SaveGame || c.op == Op::OpenGame) && (c.x == 1 || gameFile_.empty());
        }
        return a;
    }
    }
}

void CommandScript::perform(const Action& a) {
    GameController& controller = *controller_;
    switch (a.kind) {
    case Action::Nothing:
        return;
    case Action::Press: {
        if (a.setsClipboard) window_.clipboard = a.clipboard;
        const std::optional<std::filesystem::path> file =
            a.cancelled ? std::nullopt : std::optional(gameFile_);
        if (a.control == Control::Savegame1) window_.saveAnswer = file;
        if (a.control == Control::Opengame1) window_.openAnswer = file;
        const std::size_t messages = window_.messages.size();
        // A game file holds the level's own schedule, and an opened one
        // brings it.
        GameState& g = controller.state();
        const std::int32_t searched = g.LevelSchedule[0];
        if (a.control == Control::Savegame1) g.LevelSchedule[0] = levelSchedule_[0];
        controller.trigger(a.control);
        if (a.control == Control::Savegame1) g.LevelSchedule[0] = searched;
        if (a.control == Control::Opengame1 && file && window_.messages.size() == messages) {
            keepLevelSchedule();
        } else if (a.control == Control::About1) {
            // Closing the modal box makes the main window active again.
            controller.activated();
        } else if (IsLevelItem(a.control)) {
            keepLevelSchedule();
        } else if (a.control == Control::white || a.control == Control::black) {
            ++setupExits_;
        } else if (a.control == Control::New_game) {
            setupExits_ = 0;
        }
        return;
    }
    case Action::Mouse:
        if (OnBoard(a.x, a.y)) keys_->mousePressed();
        controller.mouseclick(a.x, a.y);
        return;
    case Action::ShowEntry:
        controller.showEntry(a.x);
        return;
    case Action::Key:
        keys_->press(a.key);
        return;
    case Action::Type:
        for (const char ch : a.typed) keys_->type(ch);
        return;
    case Action::Repaint:
        controller.Bupdate();
        return;
    case Action::Activate:
        controller.activated();
        return;
    }
}

} // namespace wexel::test
