// Checks a game driven by a CommandScript after every action: what holds at
// any moment (the board and its counts, the move number's bounds, the record,
// the controls, the picture after a full redraw), what the action may and
// must have changed, and that the game is in one of the situations the turn
// flow allows.
//
// The situations, when setup mode is off:
// - the human to move: MoveNumber <= 0 or HumanToMove[MoveNumber] = 1, and
//   the human has a legal move;
// - the human must pass: no legal move, HumanPassFlag 1 and the PASS button
//   visible;
// - the game over: neither side has a legal move and a result is shown;
// - after a navigation command: a recorded position in which the computer
//   is to move (HumanToMove 0), the human has a move and PASS is hidden.
// Setup mode on allows anything. So does the position left by switching
// setup mode off through the menu, or by Invert discs on a set-up position
// at move number 0: nothing there recomputes the turn, and it stays
// unsettled until a command hands the turn to someone again (a played
// click, PASS, Switch colors, "white", "black", navigation, New game).
//
// Outside setup mode and such unsettled positions the pass flag is never
// stale: PASS visible implies HumanPassFlag 1 (but for a finished game,
// which keeps the button as it was), and that implies no legal move; move
// markers stand only on legal squares (once a full redraw has wiped those
// that setup edits left).
//
// What the View menu adds is held to the game as well: with "Last move" on,
// the disc on LastMove, the move that led to the position shown, carries the
// marker and no other cell does; LastMove follows the moves, is 0 after a
// pass of the computer, a setup edit or exit and at the start, and comes
// back with each recorded position. The status line says what the situation
// is, the move list holds the line of play with its passes. A key that plays
// a square does what a click there does; a pasted copy of the game gives the
// game that was copied, an opened file the game that was saved.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/CommandScript.h"
#include "ui/MoveList.h"
#include "ui/ViewOptions.h"

namespace wexel::test {

class GameInvariants {
public:
    explicit GameInvariants(CommandScript& script);
    ~GameInvariants();

    // What must hold at any moment; also right after start-up.
    std::vector<std::string> check();

    // Takes note of the game before the action runs (and clears the
    // window's logs, which then tell what the action did).
    void before(const Action& a);
    // Everything wrong after the action; empty when the game is in order.
    std::vector<std::string> after(const Action& a);

    // The state in a few words, for a failure report.
    std::string summary() const;

    // The lowest and highest move numbers the game has held so far.
    int lowestMoveNumber() const { return lowest_; }
    int highestMoveNumber() const { return highest_; }

    // How often the checks of the later commands met what they exist for.
    struct Seen {
        // The computer's move, shown with the marker of the last move.
        long markedComputerMoves = 0;
        long statusLines = 0;
        long moveLists = 0;
        // Clicks on the move list that showed another entry.
        long listClicks = 0;
        // Pastes of a copied game that changed the game on screen, and
        // pastes of no game, refused.
        long pastesChanged = 0;
        long pastesRefused = 0;
        // Saved games opened again.
        long opened = 0;
        // Moves played, and setup edits made, from the keyboard.
        long keyboardMoves = 0;
        long keyboardEdits = 0;

        // Adds what another sequence met.
        Seen& operator+=(const Seen& other);
    };
    const Seen& seen() const { return seen_; }

private:
    struct WindowShot {
        std::array<bool, ControlCount> visible{};
        std::array<bool, ControlCount> enabled{};
        std::array<bool, ControlCount> checked{};
        std::array<std::string, ControlCount> text{};
        wexel::BoardPicture picture;
        int aboutShown = 0;
        std::size_t messages = 0;
        int dialogsShown = 0;
    };
    static WindowShot Shoot(const RecordingFileWindow& w);

    // What the checks know of the game's course since the last New game (or
    // start-up, or the opening of a game).
    struct Course {
        // "white"/"black" presses, and Switch colors or Invert discs that
        // acted (each may put up to four discs on an emptied centre,
        // without a move number).
        int setupExits = 0;
        int centreWrites = 0;
        // No setup mode since the last New game.
        bool plain = true;
        // The game began with the centre inverted (black on d4 and e5).
        bool invertedStart = false;
        // The last command that set the turn left it settled (see above),
        // and that command was a navigation.
        bool settled = true;
        bool navigated = false;
    };

    // A colour board (0 empty, 1 white, 2 black) indexed by square.
    using Colours = std::array<int, 100>;
    // What "Copy moves" put on the clipboard, and the game that pasting it
    // must give.
    struct Copied {
        std::string text;
        bool transcript = false;
        // Transcript: the positions after 0..L moves, the colour that made
        // each move and its square, the colour that passed in each position
        // (0 for none). Position: the board alone, in boards[0].
        std::vector<Colours> boards;
        std::vector<int> movers;
        std::vector<int> squares;
        std::vector<int> passed;
        // The colour the human plays in the pasted game.
        int human = 0;
    };

    template <typename... Parts> void fail(const Parts&... parts);

    // The parts of after(): the action's own effect, the keyboard cursor,
    // the effects that only some actions may have.
    void checkAction(const Action& a);
    void checkCursor();
    void checkSideEffects(const Action& a);

    // Fails for every game field outside `allowed` (a set of the Field
    // bits of the source) and every control property outside `controls`
    // that the action changed.
    void expectSame(unsigned allowed, std::initializer_list<Control> controls = {});
    // Every cell but the one or two given shows what it showed before.
    void expectPictureSame(int exceptSquare = 0, int alsoExcept = 0);
    void expectNothingPainted();
    // The picture is what a full redraw of the current position paints.
    void expectRedrawn(bool markers);
    // The image a redraw paints for the disc on square s.
    int discImage(int s) const;

    // The families of checks, one file each: GameInvariantsTurn.cpp (a
    // click and the computer's turn), GameInvariantsCommands.cpp (the menus
    // and buttons), GameInvariantsNavigation.cpp, GameInvariantsFiles.cpp,
    // GameInvariantsKeys.cpp and GameInvariantsAlways.cpp (what holds after
    // every action).
    void checkHumanClick(const Action& a);
    void checkSetupClick(const Action& a);
    void checkPress(const Action& a);
    void checkSwitchColors();
    void checkSetupBoard();
    void checkPieceButton(Control c);
    void checkPass();
    void checkNewGame();
    void checkNavigation(Control c);
    void checkListClick(const Action& a);
    // What holds after a navigation has shown entry n; `back` when it went
    // back (which wipes the result and blocks the hint).
    void checkShown(int n, bool back, std::string_view what);
    void checkShowMoves();
    void checkInvert();
    void checkHint(bool about);
    void checkSetupExit(int computerImage);
    void checkLevel(Control item);
    void checkView(Control item);
    void checkCopy();
    // The clipboard's text read into c, as the transcript of the line or as
    // the position shown; false (with the failure) when it is neither.
    bool readCopiedMoves(Copied& c);
    bool readCopiedPosition(Copied& c);
    void checkPaste();
    void checkPastedCopy(const Copied& c);
    void checkPastedLine(const Copied& c, int n);
    void checkPastedTurn(int n);
    void checkSave(const Action& a);
    void checkOpen(const Action& a);
    void checkKey(const Action& a);
    void checkTyped(const Action& a);
    // A key played (column, row): what a click in its middle does.
    void checkBoardKey(int column, int row);
    // The computer's turn entered from position p with the given pass
    // flags and move number, after `lastMove` had led to p.
    void checkTurn(const std::int32_t* p, int humanPass, int computerPass, int moveNumber,
                   int lastMove);
    void expectResult();
    void checkTurnStart(int moveNumber);
    // Without a move of the computer the board stays p at `moveNumber`, and
    // the last move stays `lastMove`.
    void expectBoardKept(const std::int32_t* p, int moveNumber);
    void expectLastMoveKept(int lastMove);
    // The computer's move from p; false when it ended the game.
    bool checkComputerMove(const std::int32_t* p, int moveNumber);
    void checkComputerPlacedOne(const std::int32_t* p, int at);
    void checkComputerPass(const std::int32_t* p, int moveNumber);
    // With Show moves on, every legal square of the human carries a marker.
    void checkMarkersAfterTurn();

    void checkAlways();
    void checkBoardAndCounts();
    void checkShownFacts();
    void checkMoveNumberBounds();
    void checkRecordEntries();
    void checkFlags();
    void checkControls();
    void checkLevelItems();
    void checkPicture();
    void checkDiscShown(int x, int y);
    void checkFullRedraw();
    void checkLastMove();
    void checkPanel();
    void checkStatusLine();
    // The situation in the status line's words; `showsSides` false in setup
    // mode, `alternative` the other pass text where the turn is unsettled.
    std::string expectedStatusText(bool& showsSides, std::string& alternative) const;
    void checkMoveList();
    MoveList expectedMoveList() const;
    void checkSituation();

    CommandScript& script_;
    std::unique_ptr<GameState> before_;
    std::unique_ptr<GameState> scratch_;
    WindowShot windowBefore_;
    std::array<int, ScheduleSize> scheduleBefore_{};
    std::vector<std::string> failures_;
    bool turnRan_ = false;
    // The action opened a game, which may show its result.
    bool opened_ = false;

    Course course_;
    // The View menu's options, as its items were used.
    ViewOptions view_;
    // The keyboard cursor and a square's name half typed (its column).
    bool cursorShown_ = false;
    int cursorColumn_ = 4;
    int cursorRow_ = 4;
    int typedColumn_ = 0;
    // The game at the last "Save game..." that wrote the file.
    std::unique_ptr<GameState> saved_;
    WindowShot savedWindow_;
    Course savedCourse_;
    std::optional<Copied> copied_;
    Seen seen_;

    // Setup edits repaint only their own cell: the markers of the position
    // before stay on screen until the next full redraw, which a turn that
    // ends in a pass or the end of the game does not do.
    bool staleMarkers_ = false;

    int lowest_ = 0;
    int highest_ = 0;
};

} // namespace wexel::test
