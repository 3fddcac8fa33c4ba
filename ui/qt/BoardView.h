// The board's own widget. It lies over the 64 cells, which the client area
// paints below it, and is what the keyboard and assistive technology see of
// the board: it holds the keyboard focus while the board is played from the
// keyboard, and it is the accessible table of the cells. Mouse presses pass
// through it to the client area, as they always did.
//
// Which keys reach the board: the arrow keys and the square names (a..h
// then 1..8) wherever the focus is in the client area, since the buttons
// have no use for them; an arrow key also brings the focus to the board.
// Return and Space play the cursor's square only while the board has the
// focus: on a focused button they press the button, as everywhere.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "seam/Window.h"
#include "ui/Analysis.h"
#include "ui/BoardKeys.h"
#include "ui/qt/BoardPainter.h"

class QKeyEvent;

namespace wexel {

class BoardView : public QWidget {
    Q_OBJECT
public:
    // `client` is the client area, `window` the one whose picture it shows.
    BoardView(const Window& window, QWidget* client);

    // The game exists: keys can play it.
    void attach(BoardKeys& keys);
    // Arrow keys pressed on `control` go to the board.
    void takeArrowsFrom(QWidget* control);

    const BoardPicture& picture() const { return window_.picture(); }
    std::optional<BoardPainter::Cursor> cursor() const;
    // The cell of (column, row) in this widget's coordinates.
    QRect squareRect(int column, int row) const;
    // The client area is shown `scale` times its design size.
    void setScale(double scale);

    // A key for the board; false when it is none of the board's keys.
    bool takeKey(QKeyEvent* event);
    // A mouse press on the board's cells.
    void mousePressed();
    // Plays the square as a click on it would.
    void play(int column, int row);

    // The game painted the cell of (column, row).
    void cellPainted(int column, int row);
    // Something the game did, told to assistive technology once the
    // command that did it has ended, with whatever else it did.
    void announce(const std::string& text);
    // While the computer thinks nothing is told: the command goes on.
    void holdTelling(bool hold);
    // The last thing told.
    const QString& announcement() const { return announcement_; }

    // The move values shown on the squares: each cell's name tells its own.
    void setMoveValues(const MoveValues& values);
    // What a screen reader hears of the cell of (column, row).
    QString cellText(int column, int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void afterKey(bool wasShown, int column, int row);
    void tellPending();

    const Window& window_;
    BoardKeys* keys_ = nullptr;
    double scale_ = 1;
    // The image of each cell as assistive technology last heard of it.
    std::array<int, 64> told_{};
    QString pending_;
    bool holdTelling_ = false;
    QString announcement_;
    // The value text of each cell ("value +6, best move"), empty for none.
    std::array<std::string, 64> values_;
};

} // namespace wexel
