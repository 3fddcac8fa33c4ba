// The seam between the game and the windowing toolkit.
//
// The game logic changes the screen only through these operations. The
// board itself is a record of 64 cells, owned here: for each cell, the image
// cell last painted on it. A front end paints its board from that record;
// cellPainted tells it which cell changed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "seam/Job.h"

namespace wexel {

// Controls and menu items, named as on the main window's form.
enum class Control {
    // labels
    Label2,
    lblhdisc,
    Label3,
    lblpdisc,
    lblover,
    // buttons
    dxButton1,
    dxButton2,
    dxButton3,
    dxButton4,
    Hintb,
    btnpass,
    white,
    black,
    putwhite,
    putblack,
    putnothing,
    moveprogress,
    // menu items of the Game menu
    New_game,
    Change_side,
    tback,
    forw,
    Showmoves1,
    Invertdiscs1,
    Hint1,
    Opengame1,
    Savegame1,
    Copymoves1,
    Pastegame1,
    Setupboard,
    // menu items of the Level menu, one radio group
    Fun11,
    Fun21,
    Candidatemaster1,
    Master1,
    Gmaster1,
    Wexel1,
    // check items of the View menu
    LastMove1,
    StatusLine1,
    MoveList1,
    Coordinates1,
    // the command on the menu bar
    About1,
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

protected:
    // The cell (column, row) of picture() has just been painted.
    virtual void cellPainted(int column, int row) = 0;

private:
    BoardPicture picture_;
    bool marksLastMove_ = false;
};

} // namespace wexel
