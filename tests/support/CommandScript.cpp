#include "support/CommandScript.h"

#include <cstdio>

#include "support/PlainRules.h"

namespace wexel::test {

namespace {

struct OpInfo {
    Op op;
    std::optional<Control> control;
    std::string_view name;
};

constexpr OpInfo Ops[OpCount] = {
    {Op::AimedClick, std::nullopt, "aimed click"},
    {Op::CellClick, std::nullopt, "cell click"},
    {Op::PixelClick, std::nullopt, "pixel click"},
    {Op::Repaint, std::nullopt, "repaint"},
    {Op::Activate, std::nullopt, "activation"},
    {Op::NewGame, Control::New_game, "New game"},
    {Op::SwitchColors, Control::Change_side, "Switch colors"},
    {Op::TakeBackMenu, Control::tback, "Take back"},
    {Op::TakeBackButton, Control::dxButton2, "\"<\""},
    {Op::ForwardMenu, Control::forw, "Forward"},
    {Op::ForwardButton, Control::dxButton3, "\">\""},
    {Op::FirstPosition, Control::dxButton1, "\"|<\""},
    {Op::LastPosition, Control::dxButton4, "\">|\""},
    {Op::ShowMoves, Control::Showmoves1, "Show moves"},
    {Op::InvertDiscs, Control::Invertdiscs1, "Invert discs"},
    {Op::HintMenu, Control::Hint1, "Hint"},
    {Op::HintButton, Control::Hintb, "\"?\""},
    {Op::SetupBoard, Control::Setupboard, "Setup Board"},
    {Op::PutWhite, Control::putwhite, "putwhite"},
    {Op::PutBlack, Control::putblack, "putblack"},
    {Op::PutNothing, Control::putnothing, "putnothing"},
    {Op::White, Control::white, "white"},
    {Op::Black, Control::black, "black"},
    {Op::Pass, Control::btnpass, "PASS"},
    {Op::Fun1, Control::Fun11, "Fun1"},
    {Op::Fun2, Control::Fun21, "Fun2"},
    {Op::Amateur, Control::Candidatemaster1, "Amateur"},
    {Op::Expert, Control::Master1, "Expert"},
    {Op::Master, Control::Gmaster1, "Master"},
    {Op::GrandMaster, Control::Wexel1, "Grand Master"},
    {Op::About, Control::About1, "About"},
};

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
    return Ops[static_cast<int>(op)].name;
}

std::string_view NameOf(Control c) {
    for (const OpInfo& info : Ops) {
        if (info.control == c) return info.name;
    }
    return "a label";
}

std::string Describe(const Command& c) {
    std::string out(NameOf(c.op));
    if (c.op == Op::AimedClick || c.op == Op::CellClick || c.op == Op::PixelClick) {
        out += " at " + std::to_string(c.x) + "," + std::to_string(c.y);
    }
    return out;
}

std::string Describe(const Action& a) {
    switch (a.kind) {
    case Action::Nothing:
        return "nothing (control hidden or disabled)";
    case Action::Press:
        return "press " + std::string(NameOf(a.control));
    case Action::Mouse:
        return "mouseclick " + std::to_string(a.x) + "," + std::to_string(a.y);
    case Action::Repaint:
        return "repaint";
    case Action::Activate:
        return "activation";
    }
    return "?";
}

std::uint8_t RandomSource::next() {
    if (left_ == 0) {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word_ = z ^ (z >> 31);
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

const CommandMix& CommandMix::Everything() {
    static const CommandMix mix({
        {Op::CellClick, 20},    {Op::PixelClick, 24},    {Op::Repaint, 4},
        {Op::Activate, 3},      {Op::NewGame, 3},        {Op::SwitchColors, 4},
        {Op::TakeBackMenu, 4},  {Op::TakeBackButton, 4}, {Op::ForwardMenu, 4},
        {Op::ForwardButton, 4}, {Op::FirstPosition, 3},  {Op::LastPosition, 3},
        {Op::ShowMoves, 4},     {Op::InvertDiscs, 4},    {Op::HintMenu, 3},
        {Op::HintButton, 3},    {Op::SetupBoard, 6},     {Op::PutWhite, 3},
        {Op::PutBlack, 3},      {Op::PutNothing, 3},     {Op::White, 2},
        {Op::Black, 2},         {Op::Pass, 12},          {Op::Fun1, 2},
        {Op::Fun2, 2},          {Op::Amateur, 2},        {Op::Expert, 2},
        {Op::Master, 2},        {Op::GrandMaster, 2},    {Op::About, 2},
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
    : controller_(std::make_unique<GameController>(window_, std::move(settings))),
      schedules_(schedules), maxSetupExits_(maxSetupExits) {
    keepLevelSchedule();
    forgetLogs();
}

void CommandScript::keepLevelSchedule() {
    GameState& g = controller_->state();
    for (int i = 0; i < ScheduleSize; ++i) levelSchedule_[i] = g.LevelSchedule[i];
    if (schedules_ == Schedules::Shallow) g.LevelSchedule[0] = ShallowUntil;
}

void CommandScript::forgetLogs() {
    window_.clearPaintLog();
    window_.progress.clear();
    window_.resultWrites = 0;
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
    default: {
        const Control control = *ControlOf(c.op);
        if (window_.visible(control) && window_.enabled(control)) {
            a.kind = Action::Press;
            a.control = control;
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
    case Action::Press:
        controller.trigger(a.control);
        if (a.control == Control::About1) {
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
    case Action::Mouse:
        controller.mouseclick(a.x, a.y);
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
