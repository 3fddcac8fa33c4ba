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
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "support/CommandScript.h"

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

private:
    struct WindowShot {
        std::array<bool, ControlCount> visible{};
        std::array<bool, ControlCount> enabled{};
        std::array<bool, ControlCount> checked{};
        std::array<std::string, ControlCount> text{};
        BoardPicture picture;
        int aboutShown = 0;
    };
    static WindowShot Shoot(const RecordingWindow& w);

    template <typename... Parts> void fail(const Parts&... parts);

    // Fails for every game field outside `allowed` (a set of the Field
    // bits of the source) and every control property outside `controls`
    // that the action changed.
    void expectSame(unsigned allowed, std::initializer_list<Control> controls = {});
    void expectPictureSame(int exceptColumn = 0, int exceptRow = 0);
    void expectNothingPainted();
    // The picture is what a full redraw of the current position paints.
    void expectRedrawn(bool markers);

    void checkHumanClick(const Action& a);
    void checkSetupClick(const Action& a);
    void checkPress(Control c);
    void checkNewGame();
    void checkNavigation(Control c);
    void checkShowMoves();
    void checkInvert();
    void checkHint(bool about);
    void checkSetupExit(int computerImage);
    void checkLevel(Control item);
    // The computer's turn entered from position p with the given pass
    // flags and move number.
    void checkTurn(const std::int32_t* p, int humanPass, int computerPass, int moveNumber);
    void expectResult();

    void checkAlways();
    void checkSituation();

    CommandScript& script_;
    std::unique_ptr<GameState> before_;
    std::unique_ptr<GameState> scratch_;
    WindowShot windowBefore_;
    std::array<int, ScheduleSize> scheduleBefore_{};
    std::vector<std::string> failures_;
    bool turnRan_ = false;

    // Since the last New game (or start-up): "white"/"black" presses, and
    // Switch colors or Invert discs that acted (each may put up to four
    // discs on an emptied centre, without a move number).
    int setupExits_ = 0;
    int centreWrites_ = 0;
    // No setup mode since the last New game.
    bool plain_ = true;
    // The last command that set the turn left it settled (see above), and
    // that command was a navigation.
    bool settled_ = true;
    bool navigated_ = false;

    // Setup edits repaint only their own cell: the markers of the position
    // before stay on screen until the next full redraw, which a turn that
    // ends in a pass or the end of the game does not do.
    bool staleMarkers_ = false;

    int lowest_ = 0;
    int highest_ = 0;
};

} // namespace wexel::test
