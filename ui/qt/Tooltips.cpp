#include "ui/qt/Tooltips.h"

namespace wexel {

const char* TooltipOf(Control control) {
    switch (control) {
    case Control::dxButton1:
        return "Go to the first move";
    case Control::dxButton2:
        return "Take back one move";
    case Control::dxButton3:
        return "Replay the next move";
    case Control::dxButton4:
        return "Go to the last move";
    case Control::Hintb:
        return "Show the move the computer expects from you";
    case Control::btnpass:
        return "You have no move: let the computer play";
    case Control::white:
        return "The computer takes white and moves now";
    case Control::black:
        return "The computer takes black and moves now";
    case Control::putwhite:
        return "Place white discs";
    case Control::putblack:
        return "Place black discs";
    case Control::putnothing:
        return "Erase squares";
    default:
        return nullptr;
    }
}

} // namespace wexel
