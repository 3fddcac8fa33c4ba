// The checker behind the command sequences must see a fault when there is
// one: each case plays a short scene, plants a fault as a faulty handler
// would leave it, and expects the checker to name it. Without the plant the
// same scene must pass.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/CommandScript.h"
#include "support/GameInvariants.h"

namespace wexel::test {
namespace {

Command At(int column, int row) {
    return {Op::CellClick, CellLeft(column) + 24, CellTop(row) + 24};
}
Command Do(Op op) {
    return {op};
}
// A click in the middle of the human's first legal square, found when the
// scene comes to it.
const Command FirstLegal{Op::AimedClick};

struct Plant {
    const char* name;
    std::vector<Command> scene;
    std::function<void(GameState&, RecordingWindow&)> fault;
    const char* expected;
};

// Runs the scene, with the fault planted after its last command; returns
// the checker's findings after that command.
std::vector<std::string> Play(const Plant& p, bool planted) {
    CommandScript script(SettingsFile({}), Schedules::Shallow);
    GameInvariants invariants(script);
    std::vector<std::string> found = invariants.check();
    const CommandMix aimed({});
    for (std::size_t i = 0; i < p.scene.size() && found.empty(); ++i) {
        Command c = p.scene[i];
        if (c.op == Op::AimedClick) {
            const std::uint8_t bytes[] = {0, 0, 24, 24};
            BufferSource source(bytes, sizeof bytes);
            c = script.next(source, aimed);
        }
        const Action a = script.resolve(c);
        invariants.before(a);
        script.perform(a);
        if (planted && i + 1 == p.scene.size()) {
            p.fault(script.controller().state(), script.window());
        }
        found = invariants.after(a);
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "  " + l + "\n";
    return out;
}

TEST(Invariants, NameEveryPlantedFault) {
    const std::vector<Command> firstMove = {At(4, 3)};
    const std::vector<Command> twoMoves = {At(4, 3), FirstLegal};
    const Plant plants[] = {
        {"a count off by one", firstMove, [](GameState& g, RecordingWindow&) { ++g.ComputerDiscs; },
         "counts"},
        {"a ring square emptied", firstMove,
         [](GameState& g, RecordingWindow&) { g.Board[0] = Empty; }, "square 0 holds 0"},
        {"a square code out of range", firstMove,
         [](GameState& g, RecordingWindow&) { g.Board[11] = 3; }, "square 11 holds 3"},
        {"the human's turn not marked", firstMove,
         [](GameState& g, RecordingWindow&) { g.HumanToMove[g.MoveNumber] = 0; }, "HumanToMove"},
        {"PASS shown while the human has moves", firstMove,
         [](GameState&, RecordingWindow& w) { w.setVisible(Control::btnpass, true); }, "PASS"},
        {"a move number without a disc", firstMove,
         [](GameState& g, RecordingWindow&) { ++g.MoveNumber; }, "MoveNumber"},
        {"the human's move recorded wrongly", firstMove,
         [](GameState& g, RecordingWindow&) { g.GameRecord[1].Board[43] = Empty; }, "entry 1"},
        {"a disc painted in the wrong colour", firstMove,
         [](GameState&, RecordingWindow& w) { w.paintCell(LightDisc, CellLeft(4), CellTop(3)); },
         "shown as"},
        {"a result in the middle of the game", firstMove,
         [](GameState&, RecordingWindow& w) { w.setText(Control::lblover, "you win    "); },
         "result"},
        {"an extra disc flipped by the computer", firstMove,
         [](GameState& g, RecordingWindow& w) {
             for (int s = 11; s <= 88; ++s) {
                 if (g.Board[s] != HumanCode) continue;
                 g.Board[s] = g.GameRecord[g.MoveNumber].Board[s] = ComputerCode;
                 ++g.ComputerDiscs;
                 --g.HumanDiscs;
                 ++g.GameRecord[g.MoveNumber].ComputerDiscs;
                 --g.GameRecord[g.MoveNumber].HumanDiscs;
                 w.paintCell(g.ComputerImage, CellLeft(s / 10), CellTop(s % 10));
                 w.setText(Control::lblhdisc, std::to_string(g.ComputerDiscs));
                 w.setText(Control::lblpdisc, std::to_string(g.HumanDiscs));
                 break;
             }
         },
         "flipped wrongly"},
        {"a refused click that changes the hint",
         {At(1, 1)},
         [](GameState& g, RecordingWindow&) { g.HintColumn = 5; },
         "hint square"},
        {"a repaint that misses a marker",
         {Do(Op::Repaint)},
         [](GameState&, RecordingWindow& w) { w.paintCell(EmptyCell, CellLeft(4), CellTop(3)); },
         "after the redraw"},
        {"a level with a wrong threshold",
         {Do(Op::Expert)},
         [](GameState& g, RecordingWindow&) { g.LevelSchedule[3] = 1; },
         "schedule element 3"},
        {"a setup click that keeps the move number",
         {Do(Op::SetupBoard), Do(Op::PutWhite), At(1, 1)},
         [](GameState& g, RecordingWindow&) { --g.MoveNumber; },
         "MoveNumber"},
        {"a take back that leaves the hint on",
         {At(4, 3), FirstLegal, Do(Op::TakeBackMenu)},
         [](GameState& g, RecordingWindow& w) {
             g.HintBlocked = 0;
             w.setEnabled(Control::Hint1, true);
             w.setEnabled(Control::Hintb, true);
         },
         "did not block the hint"},
        {"an entry of the line lost", twoMoves,
         [](GameState& g, RecordingWindow&) { g.RecordInLine[2] = 0; }, "missing from the line"},
        {"a stale marker", twoMoves,
         [](GameState&, RecordingWindow& w) { w.paintCell(MoveMarker, CellLeft(1), CellTop(1)); },
         "marker"},
    };
    for (const Plant& p : plants) {
        const std::vector<std::string> clean = Play(p, false);
        EXPECT_TRUE(clean.empty()) << p.name << ", without the fault:\n" << Joined(clean);
        const std::vector<std::string> found = Play(p, true);
        bool named = false;
        for (const std::string& f : found) named |= f.find(p.expected) != std::string::npos;
        EXPECT_TRUE(named) << p.name << ": expected a finding with \"" << p.expected << "\", got:\n"
                           << Joined(found);
    }
}

} // namespace
} // namespace wexel::test
