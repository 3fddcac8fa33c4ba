// Playing the board from the keyboard. The arrow keys move a cursor over
// the 64 squares (it shows with the first arrow key and goes at the next
// mouse press on the board); Return or Space plays the square under it; a
// square's name, a letter a..h for the column from the left and a digit
// 1..8 for the row from the top, plays that square at once. Every play is
// a press in the middle of the square, so it takes the path of a mouse
// click: a move, or in setup mode the chosen piece.
#pragma once

namespace wexel {

class GameController;

class BoardKeys {
public:
    enum class Key { Left, Right, Up, Down, Play };

    explicit BoardKeys(GameController& controller) : controller_(controller) {}

    // Each returns false for a key that means nothing at that moment.
    bool press(Key key);
    // A typed character: a letter or a digit of a square's name.
    bool type(char c);
    // A mouse press on the board: the cursor goes, a half-typed name too.
    void mousePressed();

    // Plays the square as a press in its middle would, and puts the cursor
    // there.
    void play(int column, int row);

    bool cursorShown() const { return shown_; }
    int cursorColumn() const { return column_; }
    int cursorRow() const { return row_; }

private:
    GameController& controller_;
    bool shown_ = false;
    // The cursor starts on d4, a centre square, where it first shows.
    int column_ = 4;
    int row_ = 4;
    // The column of a name whose digit is still to come; 0 when none.
    int typedColumn_ = 0;
};

} // namespace wexel
