#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Rules.h"
#include "support/GameFixture.h"
#include "ui/BoardKeys.h"
#include "ui/Speech.h"

namespace wexel {
namespace {

class KeyboardPlay : public test::GameFixture {
protected:
    KeyboardPlay() : keys(*controller) {}

    // Presses the keys of `sequence`: '<' '>' '^' 'v' the arrows, '!' Return,
    // '#' a mouse press on the board (off any square's middle, where it
    // plays nothing), anything else typed. Returns what each key did.
    std::string press(const std::string& sequence) {
        std::string taken;
        for (char c : sequence) {
            bool t = true;
            switch (c) {
            case '<':
                t = keys.press(BoardKeys::Key::Left);
                break;
            case '>':
                t = keys.press(BoardKeys::Key::Right);
                break;
            case '^':
                t = keys.press(BoardKeys::Key::Up);
                break;
            case 'v':
                t = keys.press(BoardKeys::Key::Down);
                break;
            case '!':
                t = keys.press(BoardKeys::Key::Play);
                break;
            case '#':
                keys.mousePressed();
                break;
            default:
                t = keys.type(c);
            }
            taken += t ? '1' : '0';
        }
        return taken;
    }

    BoardKeys keys;
};

struct KeyCase {
    const char* keys;
    // The square the human played (0: none), and the keys that meant
    // something ('1') or nothing ('0').
    int played;
    const char* taken;
    // Where the cursor stands afterwards, and whether it shows.
    int cursor;
    bool shown;
};

TEST_F(KeyboardPlay, KeySequencesPlayTheSquaresTheyName) {
    // From the start position, where the human (black) can play d3, c4, f5
    // and e6.
    const KeyCase cases[] = {
        {"f5", 65, "11", 65, false},
        {"F5", 65, "11", 65, false},
        {"ff5", 65, "111", 65, false}, // a second letter takes the place of the first
        {"fe6", 56, "111", 56, false},
        {"d3", 43, "11", 43, false},
        {"!", 0, "0", 44, false},              // no cursor yet: Return means nothing
        {">", 0, "1", 44, true},               // the first arrow only shows the cursor, on d4
        {">>", 0, "11", 54, true},             // the second moves it
        {"^^!", 43, "111", 43, true},          // d3
        {"<<!", 34, "111", 34, true},          // c4
        {">>>v!", 65, "11111", 65, true},      // f5
        {">!", 0, "11", 44, true},             // d4 is taken
        {"<<<<<<<<", 0, "11111111", 14, true}, // stops at the left edge
        {"^^^^^^^^^", 0, "111111111", 41, true},
        {">>#", 0, "111", 54, false}, // a mouse press on the board hides it
        {"f9", 0, "10", 44, false},
        {"z5", 0, "00", 44, false},
        {"5", 0, "0", 44, false},
        {"f#5", 0, "110", 44, false}, // a mouse press forgets the letter
        {"f>5", 0, "110", 44, true},  // so does an arrow
        {"d4", 0, "11", 44, false},   // occupied: refused as a click would be
        {"a1", 0, "11", 11, false},   // flips nothing: refused
        {"", 0, "", 44, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        trigger(Control::New_game);
        keys.mousePressed();
        keys.play(4, 4); // the cursor back on d4, playing nothing there
        ASSERT_EQ(g().MoveNumber, 0);
        EXPECT_EQ(press(c.keys), c.taken);
        if (c.played) {
            EXPECT_EQ(g().Board[c.played], HumanCode);
            EXPECT_EQ(g().MoveNumber, 2) << "the move and the computer's reply";
        } else {
            EXPECT_EQ(g().MoveNumber, 0);
        }
        EXPECT_EQ(keys.cursorColumn() * 10 + keys.cursorRow(), c.cursor);
        EXPECT_EQ(keys.cursorShown(), c.shown);
    }
}

TEST_F(KeyboardPlay, InSetupModeKeysPlaceTheChosenPiece) {
    trigger(Control::Setupboard);
    trigger(Control::putblack);
    EXPECT_EQ(press("a1"), "11");
    EXPECT_EQ(g().Board[11], HumanCode);
    trigger(Control::putwhite);
    EXPECT_EQ(press("><<<^^^!"), "11111111"); // a1 again, from d4
    EXPECT_EQ(g().Board[11], ComputerCode);
    trigger(Control::putnothing);
    EXPECT_EQ(press("d4"), "11");
    EXPECT_EQ(g().Board[44], Empty);
    EXPECT_EQ(g().MoveNumber, 0) << "one disc added, one removed";
}

// A position in which the human has no move but the computer has.
constexpr const char* HumanMustPass =
    "C......H H....... ........ ........ ........ ........ ........ ........";

TEST_F(KeyboardPlay, KeysWhileTheHumanMustPassPlayNothing) {
    test::SetBoard(g(), HumanMustPass);
    g().MoveNumber = 20;
    HumanToMoveAt(g(), 20) = 0;
    EXPECT_EQ(press("a3"), "11");
    EXPECT_EQ(press(">>!"), "111");
    EXPECT_EQ(g().MoveNumber, 20);
    EXPECT_EQ(g().Board[13], Empty);
}

struct SpeechCase {
    int column, row, image;
    const char* text;
};

TEST(Speech, CellsAreNamedBySquareAndContent) {
    const SpeechCase cases[] = {
        {6, 5, DarkDisc, "f5, black"},
        {4, 4, LightDisc, "d4, white"},
        {5, 6, MoveMarker, "e6, empty, legal move"},
        {3, 4, HintMarker, "c4, hint"},
        {1, 1, EmptyCell, "a1, empty"},
        {8, 8, EmptyCell, "h8, empty"},
        {3, 5, LightDiscLastMove, "c5, white, last move"},
        {7, 2, DarkDiscLastMove, "g2, black, last move"},
    };
    for (const SpeechCase& c : cases) EXPECT_EQ(CellText(c.column, c.row, c.image), c.text);
}

TEST(Speech, PlaysPassesAndResultsInWords) {
    EXPECT_EQ(PlayedText(Side::Human, 43), "You played d3");
    EXPECT_EQ(PlayedText(Side::Computer, 88), "Wexel played h8");
    EXPECT_EQ(PlayedText(Side::Human, 0), "You pass");
    EXPECT_EQ(PlayedText(Side::Computer, 0), "Wexel passes");
    EXPECT_EQ(ResultText("wexel wins "), "Game over: wexel wins");
    EXPECT_EQ(ResultText("you win    "), "Game over: you win");
    EXPECT_EQ(ResultText("it's a draw"), "Game over: it's a draw");
    EXPECT_EQ(ResultText("           "), "") << "the blanks that wipe the result";
    EXPECT_EQ(ResultText(""), "");
}

// Records who played where, as the game tells the window.
class PlayLog : public test::RecordingWindow {
public:
    void played(Side side, int square) override { plays.push_back(PlayedText(side, square)); }
    std::vector<std::string> plays;
};

class TellingGame : public ::testing::Test {
protected:
    TellingGame() : controller(w, SettingsFile(folder.path() / "Rizuze.ini")) {
        controller.trigger(Control::Fun11);
    }
    GameState& g() { return controller.state(); }
    test::ScratchFolder folder;
    PlayLog w;
    GameController controller;
};

TEST_F(TellingGame, EveryMoveOfBothSidesIsTold) {
    controller.mouseclick(CellLeft(4) + 24, CellTop(3) + 24);
    ASSERT_EQ(g().MoveNumber, 2);
    // The computer's move is the square it filled.
    int reply = 0;
    for (int s = 11; s <= 88; ++s) {
        if (g().GameRecord[1].Board[s] == Empty && g().Board[s] == ComputerCode) reply = s;
    }
    EXPECT_EQ(w.plays,
              (std::vector<std::string>{"You played d3", PlayedText(Side::Computer, reply)}));
    w.plays.clear();
    controller.mouseclick(CellLeft(4) + 24, CellTop(4) + 24);
    EXPECT_TRUE(w.plays.empty()) << "a refused click tells nothing";
}

TEST_F(TellingGame, EachPassIsTold) {
    // The human passes; the computer takes a3.
    test::SetBoard(g(), HumanMustPass);
    g().MoveNumber = 20;
    UpdateHumanPassFlag(g());
    controller.trigger(Control::btnpass);
    EXPECT_EQ(w.plays, (std::vector<std::string>{"You pass", "Wexel played a3"}));

    // The human takes c1; the computer, left with b8 alone, has no move.
    w.plays.clear();
    test::SetBoard(g(), "HC...... ........ ........ ........ ........ ........ ........ HC......");
    g().MoveNumber = 20;
    g().HumanPassFlag = 0;
    g().ComputerPassFlag = 0;
    HumanToMoveAt(g(), 20) = 1;
    controller.mouseclick(CellLeft(3) + 24, CellTop(1) + 24);
    EXPECT_EQ(w.plays, (std::vector<std::string>{"You played c1", "Wexel passes"}));
}

} // namespace
} // namespace wexel
