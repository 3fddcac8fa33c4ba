// The checker behind the command sequences must see a fault when there is
// one: each case plays a short scene, plants a fault as a faulty handler
// would leave it, and expects the checker to name it. Without the plant the
// same scene must pass.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/CommandScript.h"
#include "support/GameInvariants.h"
#include "support/ScratchFolder.h"
#include "ui/StatusLine.h"

namespace wexel::test {
namespace {

Command At(int column, int row) {
    return {Op::CellClick, CellLeft(column) + 24, CellTop(row) + 24};
}
Command Do(Op op) {
    return {op};
}
Command Typed(const char* text) {
    return {Op::TypeSquare, 0, 0, text};
}
Command ListClick(int entry) {
    return {Op::ListClick, entry};
}
Command Garbage(const char* text) {
    return {Op::PasteGarbage, 0, 0, text};
}
// A click in the middle of the human's first legal square, found when the
// scene comes to it.
const Command FirstLegal{Op::AimedClick};

struct Plant {
    const char* name;
    std::vector<Command> scene;
    std::function<void(GameState&, RecordingWindow&)> fault;
    const char* expected;
    // A fault beside the game: in the status line, the move list, the
    // keyboard cursor or the messages.
    std::function<void(CommandScript&)> besides = {};
};

// Runs the scene, with the fault planted after its last command; returns
// the checker's findings after that command.
std::vector<std::string> Play(const Plant& p, bool planted) {
    ScratchFolder folder;
    CommandScript script(SettingsFile({}), Schedules::Shallow);
    script.keepGamesIn(folder.path() / "game.wexel");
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
            if (p.fault) p.fault(script.controller().state(), script.window());
            if (p.besides) p.besides(script);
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
        {"the marker of the last move on another disc",
         {Do(Op::LastMove), At(4, 3)},
         [](GameState& g, RecordingWindow& w) {
             w.paintCell(MarkedDisc(g.HumanImage), CellLeft(4), CellTop(3));
         },
         "a last-move marker on (4,3)"},
        {"the marker of the last move lost",
         {Do(Op::LastMove), At(4, 3)},
         [](GameState& g, RecordingWindow& w) {
             w.paintCell(g.ComputerImage, CellLeft(g.LastMove / 10), CellTop(g.LastMove % 10));
         },
         "shows no marker"},
        {"the human's move still the last after the computer's reply", firstMove,
         [](GameState& g, RecordingWindow&) { g.LastMove = 43; }, "after the computer's move"},
        {"a setup edit that keeps the last move",
         {At(4, 3), Do(Op::SetupBoard), Do(Op::PutNothing), At(4, 3)},
         [](GameState& g, RecordingWindow&) { g.LastMove = g.GameRecord[2].LastMove; },
         "after a setup edit"},
        {"a take back that shows the last move of the entry after",
         {At(4, 3), FirstLegal, Do(Op::TakeBackMenu)},
         [](GameState& g, RecordingWindow&) { g.LastMove = g.GameRecord[4].LastMove; },
         "was reached by"},
        {"a View item that changes the game",
         {Do(Op::StatusLine)},
         [](GameState& g, RecordingWindow& w) {
             g.ShowMovesOn = 0;
             w.setChecked(Control::Showmoves1, false);
         },
         "changed: ShowMovesOn"},
        {"a status line that misses the computer's turn",
         {Do(Op::StatusLine), At(4, 3), FirstLegal, Do(Op::TakeBackMenu)},
         nullptr,
         "the status line reads",
         [](CommandScript& s) { s.panel().status.Text = YourMoveText; }},
        {"a status line silent while the computer thinks",
         {Do(Op::StatusLine), At(4, 3)},
         nullptr,
         "did not say",
         [](CommandScript& s) { s.panel().statuses.clear(); }},
        {"a move list without the last move",
         {Do(Op::MoveList), At(4, 3)},
         nullptr,
         "the move list's item 1",
         [](CommandScript& s) { s.panel().moves.pop_back(); }},
        {"a move list that names another move",
         {Do(Op::MoveList), At(4, 3)},
         nullptr,
         "the move list's item 0",
         [](CommandScript& s) { s.panel().moves[0].Text = "1. e6"; }},
        {"a move list click back that leaves the hint on",
         {Do(Op::MoveList), At(4, 3), FirstLegal, ListClick(2)},
         [](GameState& g, RecordingWindow& w) {
             g.HintBlocked = 0;
             w.setEnabled(Control::Hint1, true);
             w.setEnabled(Control::Hintb, true);
         },
         "the move list click did not block the hint"},
        {"a copy of the moves that leaves one out",
         {At(4, 3), Do(Op::CopyMoves)},
         [](GameState&, RecordingWindow&) {},
         "for a line of 2 moves",
         [](CommandScript& s) { s.window().clipboard = "d3"; }},
        {"a paste that loses the record",
         {At(4, 3), FirstLegal, Do(Op::CopyMoves), Do(Op::NewGame), Do(Op::PasteGame)},
         [](GameState& g, RecordingWindow&) { g.RecordInLine[2] = 0; },
         "the pasted game has entry 2 missing"},
        {"a paste of no game that changes the game",
         {At(4, 3), Garbage("f5f5")},
         [](GameState& g, RecordingWindow&) { g.SetupPiece = 2; },
         "changed: setup fields"},
        {"a paste of no game without a message",
         {Garbage("z")},
         nullptr,
         "showed 0 messages",
         [](CommandScript& s) { s.window().messages.pop_back(); }},
        {"an opened game that differs from the saved one",
         {At(4, 3), Do(Op::SaveGame), FirstLegal, Do(Op::OpenGame)},
         [](GameState& g, RecordingWindow&) { g.SetupPiece = 2; },
         "the opened game differs from the saved one: SetupPiece"},
        {"an opened game that keeps the PASS of the game before",
         {At(4, 3), Do(Op::SaveGame), FirstLegal, Do(Op::OpenGame)},
         [](GameState&, RecordingWindow& w) { w.setVisible(Control::btnpass, true); },
         "the opened game shows PASS"},
        {"a typed square that leaves the cursor elsewhere",
         {Typed("d3")},
         nullptr,
         "keyboard cursor",
         [](CommandScript& s) { s.keys().press(BoardKeys::Key::Left); }},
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
