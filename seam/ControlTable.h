// What each control of the main window is called and says: one row per
// `Control`, in the order of the enumeration. The window builds its
// widgets and menu items from it, screen readers hear it, and the test
// scripts name their commands by it. Where a control sits (its place on
// the form, its menu) is the window's own business.
//
// The texts are the English ones; the window shows them in the language in
// use through the translation catalogue, which must list every one of them.
#pragma once

#include <iterator>

#include "seam/Window.h"

namespace wexel {

enum class ControlKind {
    Label,         // shows a text the game writes
    Button,        // a push button with a caption
    PictureButton, // a push button that shows a picture
    ProgressBar,
    MenuItem,  // a command of a menu or of the menu bar
    CheckItem, // a menu item that carries a check mark
};

struct ControlRow {
    Control control;
    ControlKind kind;
    // The form's name of the control, its object name ("lblhdisc", "Hint1").
    const char* name;
    // The text it shows when the window opens: a label's, a button's, a
    // menu item's; nullptr for a control without one.
    const char* caption = nullptr;
    // nullptr where there is none.
    const char* tooltip = nullptr;
    // For assistive technology; a null name keeps the control's own text
    // (the labels show their values).
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    // The keys that run it, in Qt's portable notation; several are written
    // "Del; Ctrl+Z", the first the one a menu shows. nullptr for none.
    const char* shortcuts = nullptr;
};

// The rows of each kind, with what that kind has.
namespace rows {
constexpr ControlRow Label(Control c, const char* name, const char* caption,
                           const char* description = nullptr) {
    return {.control = c,
            .kind = ControlKind::Label,
            .name = name,
            .caption = caption,
            .accessibleDescription = description};
}
constexpr ControlRow Button(Control c, const char* name, const char* caption, const char* tooltip,
                            const char* accessibleName, const char* accessibleDescription) {
    return {.control = c,
            .kind = ControlKind::Button,
            .name = name,
            .caption = caption,
            .tooltip = tooltip,
            .accessibleName = accessibleName,
            .accessibleDescription = accessibleDescription};
}
// The row as one of another kind.
constexpr ControlRow As(ControlKind kind, ControlRow row) {
    row.kind = kind;
    return row;
}
constexpr ControlRow Picture(Control c, const char* name, const char* tooltip,
                             const char* accessibleName, const char* accessibleDescription) {
    return As(ControlKind::PictureButton,
              Button(c, name, nullptr, tooltip, accessibleName, accessibleDescription));
}
constexpr ControlRow Progress(Control c, const char* name, const char* accessibleName,
                              const char* accessibleDescription) {
    return As(ControlKind::ProgressBar,
              Button(c, name, nullptr, nullptr, accessibleName, accessibleDescription));
}
constexpr ControlRow Item(Control c, const char* name, const char* caption,
                          const char* shortcuts = nullptr) {
    return {.control = c,
            .kind = ControlKind::MenuItem,
            .name = name,
            .caption = caption,
            .shortcuts = shortcuts};
}
constexpr ControlRow Check(Control c, const char* name, const char* caption,
                           const char* shortcuts = nullptr) {
    return As(ControlKind::CheckItem, Item(c, name, caption, shortcuts));
}
} // namespace rows

inline constexpr ControlRow ControlTable[] = {
    // The labels: control, name, first text, description.
    rows::Label(Control::Label2, "Label2", "wexel:"),
    rows::Label(Control::lblhdisc, "lblhdisc", "__", "Discs of wexel"),
    rows::Label(Control::Label3, "Label3", "you:"),
    rows::Label(Control::lblpdisc, "lblpdisc", "__", "Your discs"),
    rows::Label(Control::lblover, "lblover", "", "Result of the game"),
    // The buttons: control, name, caption, tooltip, accessible name and
    // description.
    rows::Button(Control::dxButton1, "dxButton1", "|<", "Go to the first move", "First position",
                 "Shows the first position of the game"),
    rows::Button(Control::dxButton2, "dxButton2", "<", "Take back one move", "Take back",
                 "Takes back the last move"),
    rows::Button(Control::dxButton3, "dxButton3", ">", "Replay the next move", "Forward",
                 "Plays a move taken back again"),
    rows::Button(Control::dxButton4, "dxButton4", ">|", "Go to the last move", "Last position",
                 "Shows the last position of the game"),
    rows::Button(Control::Hintb, "Hintb", "?", "Show the move the computer expects from you",
                 "Hint", "Marks the reply the computer expects from you"),
    rows::Button(Control::btnpass, "btnpass", "PASS", "You have no move: let the computer play",
                 "Pass", "You have no move: the computer moves again"),
    rows::Button(Control::white, "white", "white", "The computer takes white and moves now",
                 "Wexel takes white", "Ends the setup: the computer plays white and moves now"),
    rows::Button(Control::black, "black", "black", "The computer takes black and moves now",
                 "Wexel takes black", "Ends the setup: the computer plays black and moves now"),
    rows::Picture(Control::putwhite, "putwhite", "Place white discs", "White disc",
                  "In setup, a click on a square places a white disc"),
    rows::Picture(Control::putblack, "putblack", "Place black discs", "Black disc",
                  "In setup, a click on a square places a black disc"),
    rows::Picture(Control::putnothing, "putnothing", "Erase squares", "Empty square",
                  "In setup, a click on a square empties it"),
    rows::Progress(Control::moveprogress, "moveprogress", "Computer's search",
                   "How far the computer has searched for its move"),
    // The Game menu: control, name, caption, keys.
    rows::Item(Control::New_game, "New_game", "New game", "Ctrl+N"),
    rows::Item(Control::Change_side, "Change_side", "Switch colors", "Ctrl+S"),
    // The desktop's keys for undo and redo step through the game too.
    rows::Item(Control::tback, "tback", "Take back", "Del; Ctrl+Z; Backspace"),
    rows::Item(Control::forw, "forw", "Forward", "Ins; Ctrl+Shift+Z; Ctrl+Y"),
    rows::Check(Control::Showmoves1, "Showmoves1", "Show moves", "Ctrl+M"),
    rows::Check(Control::Invertdiscs1, "Invertdiscs1", "Invert discs", "Ctrl+D"),
    rows::Item(Control::Hint1, "Hint1", "Hint", "Ctrl+H"),
    rows::Item(Control::Opengame1, "Opengame1", "Open game...", "Ctrl+O"),
    rows::Item(Control::Savegame1, "Savegame1", "Save game...", "Ctrl+Shift+S"),
    rows::Item(Control::Copymoves1, "Copymoves1", "Copy moves", "Ctrl+C"),
    rows::Item(Control::Pastegame1, "Pastegame1", "Paste game", "Ctrl+V"),
    rows::Check(Control::Setupboard, "Setupboard", "Setup Board"),
    // The Level menu; the trailing blanks of two captions are the form's.
    rows::Check(Control::Fun11, "Fun11", "Fun1 "),
    rows::Check(Control::Fun21, "Fun21", "Fun2"),
    rows::Check(Control::Candidatemaster1, "Candidatemaster1", "Amateur", "F1"),
    rows::Check(Control::Master1, "Master1", "Expert", "F2"),
    rows::Check(Control::Gmaster1, "Gmaster1", "Master", "F3"),
    rows::Check(Control::Wexel1, "Wexel1", "Grand Master   ", "F4"),
    // The View menu.
    rows::Check(Control::LastMove1, "LastMove1", "Last move", "Ctrl+L"),
    rows::Check(Control::StatusLine1, "StatusLine1", "Status line", "Ctrl+T"),
    rows::Check(Control::MoveList1, "MoveList1", "Move list", "Ctrl+K"),
    rows::Check(Control::Coordinates1, "Coordinates1", "Coordinates"),
    rows::Check(Control::MoveValues1, "MoveValues1", "Move values"),
    rows::Check(Control::GameChart1, "GameChart1", "Game chart"),
    // The menu bar.
    rows::Item(Control::About1, "About1", "About"),
};

static_assert(std::size(ControlTable) == ControlCount, "one row for every control");

constexpr bool RowsInEnumOrder() {
    for (int i = 0; i < ControlCount; ++i) {
        if (static_cast<int>(ControlTable[i].control) != i) return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "row i describes control i");

constexpr const ControlRow& RowOf(Control control) {
    return ControlTable[static_cast<int>(control)];
}

} // namespace wexel
