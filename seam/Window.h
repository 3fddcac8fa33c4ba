// The seam between the game and the windowing toolkit.
//
// The game logic changes the screen only through these operations. The
// board itself is a record of 64 cells, owned here: for each cell, the image
// cell last painted on it. A front end paints its board from that record;
// cellPainted tells it which cell changed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "seam/Job.h"

namespace wexel {

// Controls and menu items, named as on the main window's form. The names are
// the form's and often say nothing of what the player sees: each entry gives
// its caption (or what it shows) and, for the levels, the level number.
// Each has its row, in this order, in seam/ControlTable.h: its name, its
// texts and its keys.
enum class Control {
    // labels
    Label2,   // "wexel:"
    lblhdisc, // the computer's disc count
    Label3,   // "you:"
    lblpdisc, // the human's disc count
    lblover,  // the result ("wexel wins ", "you win    ", "it's a draw") or blanks
    // buttons
    dxButton1,    // "|<", the first position
    dxButton2,    // "<", take back
    dxButton3,    // ">", forward
    dxButton4,    // ">|", the last position
    Hintb,        // "?", hint
    btnpass,      // "PASS"
    white,        // "white": board setup ends, the computer plays white
    black,        // "black": board setup ends, the computer plays black
    putwhite,     // board setup: the picture of a white disc, to place white
    putblack,     // board setup: the picture of a black disc, to place black
    putnothing,   // board setup: the picture of an empty square, to clear
    moveprogress, // the search's progress bar
    // menu items of the Game menu
    New_game,     // "New game"
    Change_side,  // "Switch colors"
    tback,        // "Take back"
    forw,         // "Forward"
    Showmoves1,   // "Show moves"
    Invertdiscs1, // "Invert discs"
    Hint1,        // "Hint"
    Opengame1,    // "Open game..."
    Savegame1,    // "Save game..."
    Copymoves1,   // "Copy moves"
    Pastegame1,   // "Paste game"
    Setupboard,   // "Setup Board"
    // menu items of the Level menu, one radio group
    Fun11,            // "Fun1", level 8
    Fun21,            // "Fun2", level 9
    Candidatemaster1, // "Amateur", level 4
    Master1,          // "Expert" (not "Master"), level 5
    Gmaster1,         // "Master", level 6
    Wexel1,           // "Grand Master", level 7
    // check items of the View menu
    LastMove1,    // "Last move"
    StatusLine1,  // "Status line"
    MoveList1,    // "Move list"
    Coordinates1, // "Coordinates"
    MoveValues1,  // "Move values"
    GameChart1,   // "Game chart"
    // the command on the menu bar
    About1, // the about box
};
inline constexpr int ControlCount = static_cast<int>(Control::About1) + 1;

inline constexpr bool IsLevelItem(Control c) {
    return c >= Control::Fun11 && c <= Control::Wexel1;
}

// The two sides of a game.
enum class Side { Computer, Human };

// Image cells of the board's image list.
enum ImageCell : int {
    EmptyCell = 0,
    LightDisc = 1,
    DarkDisc = 2,
    MoveMarker = 3,
    HintMarker = 4,
    // The two discs with the marker of the last move on them.
    LightDiscLastMove = 5,
    DarkDiscLastMove = 6,
};

// The disc `disc` (LightDisc or DarkDisc) marked as the last move.
inline constexpr int MarkedDisc(int disc) {
    return disc + LightDiscLastMove - LightDisc;
}

// Cell geometry: the cell of column x, row y (1..8) has its top left corner
// at client pixel (48x - 43, 48y - 32); cells are 49 pixels wide and overlap
// by their one-pixel frame.
inline constexpr int CellLeft(int column) {
    return 48 * column - 43;
}
inline constexpr int CellTop(int row) {
    return 48 * row - 32;
}
inline constexpr int CellSize = 49;
inline constexpr int ClientWidth = 396;
inline constexpr int ClientHeight = 460;

// What the board shows: the image cell last painted on each of the 64 cells.
class BoardPicture {
public:
    int at(int column, int row) const { return cells_[index(column, row)]; }
    void set(int column, int row, int image) { cells_[index(column, row)] = image; }

private:
    static int index(int column, int row) { return (column - 1) * 8 + (row - 1); }
    std::array<int, 64> cells_{};
};

class Window {
public:
    virtual ~Window() = default;

    // Paints image cell `image` with its top left corner at client pixel
    // (px, py). Only the 64 board cells are ever painted; a position that is
    // not one of them lies outside the board and shows nothing.
    void paintCell(int image, int px, int py);
    const BoardPicture& picture() const { return picture_; }

    // Whether the board marks the disc of the last move ("Last move" in the
    // View menu); off, the board shows only the five plain cells.
    void setMarksLastMove(bool on) { marksLastMove_ = on; }
    bool marksLastMove() const { return marksLastMove_; }

    virtual void setText(Control label, std::string_view text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    // A disabled control or menu item, and its shortcut, run no handler.
    virtual void setEnabled(Control control, bool enabled) = 0;
    // Checking a level item unchecks the other level items.
    virtual void setChecked(Control item, bool checked) = 0;
    virtual bool isChecked(Control item) const = 0;
    // Shows the position at once, also while the search keeps the thread
    // busy; positions above 100 show as a full bar.
    virtual void setProgress(int position) = 0;
    // Returns when the about box has been closed.
    virtual void showAboutModal() = 0;
    // `side` has just played on `square`, or passed when it is 0: for the
    // window to tell assistive technology. Nothing is drawn.
    virtual void played(Side /*side*/, int /*square*/) {}
    // Runs the computer's search `job` and returns once it has ended, true
    // when it ran to its end. Here it runs at once on the calling thread; a
    // window may run it on a thread of its own and stay live meanwhile, as
    // long as no command of the game runs before this returns. False: the
    // program is ending and called the job off; what it did is to be dropped
    // and the caller returns at once.
    virtual bool runJob(Job& job) {
        RunInPlace(job);
        return true;
    }
    // Starts `job` off the window's thread and returns at once, while the
    // window goes on handling events; its values are received on the
    // window's thread, then `ended` runs there, with true when the job ran to
    // its end. One such job at a time, beside the computer's search. Here it
    // runs at once on the calling thread, ended included.
    virtual void startBackground(Job& job, std::function<void(bool ran)> ended) {
        RunInPlace(job);
        ended(true);
    }
    // Asks the background job to stop; its `ended` still follows.
    virtual void stopBackground() {}

protected:
    // The cell (column, row) of picture() has just been painted.
    virtual void cellPainted(int column, int row) = 0;

private:
    BoardPicture picture_;
    bool marksLastMove_ = false;
};

} // namespace wexel
