#include "ui/StatusLine.h"

#include "engine/Levels.h"
#include "game/Record.h"
#include "game/Rules.h"

namespace wexel {

std::string GameOverText(int computerDiscs, int humanDiscs) {
    return "Game over: wexel " + std::to_string(computerDiscs) + ", you " +
           std::to_string(humanDiscs);
}

bool GameIsOver(const GameState& g) {
    if (g.ComputerDiscs + g.HumanDiscs == 64 || g.ComputerDiscs == 0 || g.HumanDiscs == 0) {
        return true;
    }
    return !HasLegalMove(g, HumanCode) && !HasLegalMove(g, ComputerCode);
}

bool HumanMustPass(const GameState& g) {
    if (HasLegalMove(g, HumanCode)) return false;
    // Whose turn it is comes first: without a move the human is to pass
    // where it is the human's turn, and where the computer's move left the
    // human without one; after the human's own move, or a set-up position
    // handed over, the computer is to move.
    if (g.MoveNumber <= 0 || HumanToMoveAt(g, g.MoveNumber) == 1) return true;
    return IsPlayingSquare(g.LastMove) && g.Board[g.LastMove] == ComputerCode;
}

std::string LevelName(int number) {
    for (const Level& l : Levels) {
        if (l.Number != number) continue;
        std::string name = l.Caption;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    }
    return {};
}

StatusLine StatusOf(const GameState& g, bool thinking) {
    StatusLine line;
    line.Level = LevelName(g.LevelNumber);
    line.ComputerImage = g.ComputerImage;
    line.HumanImage = g.HumanImage;
    if (thinking) {
        line.Text = ThinkingText;
    } else if (g.SetupModeOn == 1) {
        line.ShowsSides = false;
        line.Text = SetupText;
    } else if (GameIsOver(g)) {
        line.Text = GameOverText(g.ComputerDiscs, g.HumanDiscs);
    } else if (HumanMustPass(g)) {
        // PASS shows exactly when the game found the human without a move.
        line.Text = g.HumanPassFlag == 1 ? HumanMustPassText : HumanHasNoMoveText;
    } else if (g.MoveNumber <= 0 || HumanToMoveAt(g, g.MoveNumber) == 1) {
        line.Text = PassIn(g, g.MoveNumber) == ComputerCode ? ComputerPassedText : YourMoveText;
    } else {
        // A recorded position in which the computer moved next.
        line.Text = g.MoveNumber < g.RecordLength ? ComputerToMoveText : ComputerToMoveAtEndText;
    }
    return line;
}

} // namespace wexel
