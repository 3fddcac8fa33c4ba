#include "engine/ComputerTurn.h"

#include <memory>
#include <string>

#include "engine/Search.h"
#include "game/BoardDisplay.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "seam/NullWindow.h"
#include "seam/Window.h"

namespace wexel {

namespace {

bool boardFullOrOneSideGone(const GameState& g) {
    return g.ComputerDiscs + g.HumanDiscs == 64 || g.ComputerDiscs == 0 || g.HumanDiscs == 0;
}

void announceResult(GameState& g, Window& w) {
    w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
    w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
    ShowResult(g, w, ResultOf(g.ComputerDiscs, g.HumanDiscs));
    // A finished game has nothing to pass.
    ShowPass(g, w, false);
}

// Plays the search's choice, records it and sets up the human's next turn.
void playChosenMove(GameState& g, Window& w) {
    const int square = g.MoveSquare;
    const int flips = g.Search.ChosenFlips;
    for (int i = 1; i <= flips; ++i) g.Board[g.Search.ChosenFlipped[i]] = ComputerCode;
    g.Board[square] = ComputerCode;
    g.ComputerDiscs += flips + 1;
    g.HumanDiscs -= flips;
    HumanToMoveAt(g, g.MoveNumber) = 0;
    g.LastMove = square;
    RecordPosition(g);
    DrawBoard(g, w);
    w.played(Side::Computer, square);
    if (boardFullOrOneSideGone(g)) {
        announceResult(g, w);
        return;
    }
    UpdateHumanPassFlag(g);
    const bool humanMustPass = g.HumanPassFlag == 1;
    HumanToMoveAt(g, g.MoveNumber) = humanMustPass ? 0 : 1;
    ShowPass(g, w, humanMustPass);
    g.HintBlocked = 0;
    w.setEnabled(Control::Hint1, true);
    w.setEnabled(Control::Hintb, true);
}

// The window the search reports to when it runs as a job: it hands every
// progress position back to the window's thread and has nothing else to
// show (the search only reports progress).
class ProgressOutlet final : public NullWindow {
public:
    explicit ProgressOutlet(JobOutlet& out) : out_(out) {}
    void setProgress(int position) override { out_.handBack({0, position}); }

private:
    JobOutlet& out_;
};

// The search of the turn as a job: it works on a copy of the game, so that
// the window may run it on a thread of its own while it stays live, and the
// window's thread shows its progress positions as they come.
class TurnSearch final : public Job {
public:
    TurnSearch(const GameState& g, Window& w) : copy_(std::make_unique<GameState>(g)), window_(w) {}

    void run(JobOutlet& out) override {
        copy_->Search.Stop = &out.stop();
        ProgressOutlet progress(out);
        FindComputerMove(*copy_, progress);
        copy_->Search.Stop = nullptr;
    }
    void receive(JobValue value) override { window_.setProgress(value.Value); }

    // The game as the search left it.
    const GameState& result() const { return *copy_; }

private:
    std::unique_ptr<GameState> copy_;
    Window& window_;
};

} // namespace

void PrepareSearch(GameState& g) {
    g.SearchPhase = SearchPhaseAt(g.MoveNumber);
    ApplyEndgameWeights(g);
}

void SearchComputerMove(GameState& g, Window& w) {
    PrepareSearch(g);
    FindComputerMove(g, w);
}

void ComputerMove(GameState& g, Window& w) {
    g.SearchPhase = SearchPhaseAt(g.MoveNumber);
    if (g.MoveNumber == 0 || g.MoveNumber == 1) {
        OfferStartOptions(g, w, false);
    }
    if ((g.HumanPassFlag == 1 && g.ComputerPassFlag == 1) || boardFullOrOneSideGone(g)) {
        announceResult(g, w);
    } else {
        PrepareSearch(g);
        {
            TurnSearch search(g, w);
            // Called off, the program is ending: nothing of the turn is kept.
            if (!w.runJob(search)) return;
            // No command ran meanwhile, so the search's game is the whole
            // game: taking it all is what searching in place would have left.
            g = search.result();
        }
        w.setProgress(0);
        if (g.MoveSquare != 0) {
            playChosenMove(g, w);
        } else {
            UpdateHumanPassFlag(g);
            if (g.HumanPassFlag == 1) {
                announceResult(g, w);
            } else {
                // The computer passes; the human moves again in this position.
                HumanToMoveAt(g, g.MoveNumber) = 1;
                g.ComputerPassFlag = 1;
                NotePass(g, g.MoveNumber, ComputerCode);
                ClearLastMove(g, w);
                w.played(Side::Computer, 0);
                // The human has a move here, so no PASS button may linger.
                ShowPass(g, w, false);
            }
        }
    }
    MarkLegalMoves(g, w);
}

} // namespace wexel
