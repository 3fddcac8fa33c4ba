// A window that stays live while the computer thinks can pass commands on
// before the turn has returned: they wait for the end of the turn and run
// in the order they came; when the program ends during the think, nothing
// more of the turn, and none of them, runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/BoardDisplay.h"
#include "support/RecordingWindow.h"
#include "support/ScratchFolder.h"
#include "ui/GameController.h"

namespace wexel::test {

namespace {

// Runs, when the search job is handed to it, what the test gives as
// arriving during the think; then the job, or calls the turn off.
class LiveWindow : public RecordingWindow {
public:
    bool runJob(Job& job) override {
        ++jobs;
        if (duringTheThink) {
            auto meanwhile = std::move(duringTheThink);
            duringTheThink = nullptr;
            meanwhile();
        }
        if (callOff) return false;
        RunInPlace(job);
        return true;
    }
    std::function<void()> duringTheThink;
    bool callOff = false;
    int jobs = 0;
};

class CommandsDuringATurn : public ::testing::Test {
protected:
    void SetUp() override { newController(); }
    void newController() {
        controller = std::make_unique<GameController>(w, SettingsFile(folder.path() / "Rizuze.ini"));
        // Five plies at every move: quick, and depth plays no part here.
        controller->trigger(Control::Fun11);
    }
    const GameState& g() const { return controller->state(); }
    void clickCell(int column, int row) {
        controller->mouseclick(CellLeft(column) + CellSize / 2, CellTop(row) + CellSize / 2);
    }
    int hintPluses() const {
        int n = 0;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) n += w.picture().at(x, y) == HintMarker;
        }
        return n;
    }

    ScratchFolder folder;
    LiveWindow w;
    std::unique_ptr<GameController> controller;
};

} // namespace

TEST_F(CommandsDuringATurn, RunAfterTheTurnInTheOrderTheyCame) {
    // Hint works only once the computer has moved; a repaint request wipes
    // the hint plus. So which of the two ran last, and whether Hint ran
    // after the turn, shows on the board.
    struct Case {
        const char* name;
        std::vector<std::function<void(GameController&)>> meanwhile;
        int pluses;
    } cases[] = {
        {"repaint, then activation",
         {[](GameController& c) { c.Bupdate(); }, [](GameController& c) { c.activated(); }},
         1},
        {"activation, then repaint",
         {[](GameController& c) { c.activated(); }, [](GameController& c) { c.Bupdate(); }},
         0},
        {"the Hint item, then Show moves off",
         {[](GameController& c) { c.trigger(Control::Hint1); },
          [](GameController& c) { c.trigger(Control::Showmoves1); }},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newController();
        bool thought = false;
        w.duringTheThink = [&] {
            for (const auto& command : c.meanwhile) command(*controller);
            thought = true;
            EXPECT_EQ(hintPluses(), 0) << "Hint ran during the think";
            EXPECT_EQ(g().ShowMovesOn, 1) << "Show moves ran during the think";
        };
        clickCell(4, 3);
        ASSERT_TRUE(thought);
        EXPECT_EQ(g().MoveNumber, 2);
        EXPECT_EQ(hintPluses(), c.pluses);
        if (c.pluses == 1) {
            EXPECT_EQ(w.picture().at(g().HintColumn, g().HintRow), HintMarker);
        }
    }
}

TEST_F(CommandsDuringATurn, AClickMeanwhilePlaysOnceTheComputerHasReplied) {
    // During the think the human is not to move: the click, run then,
    // would be refused. After the reply it is a move, and its own turn
    // follows.
    w.duringTheThink = [this] {
        // A square legal after the reply is known only then: the click is
        // aimed when it runs, at the first legal square.
        controller->later([this] {
            for (int x = 1; x <= 8; ++x) {
                for (int y = 1; y <= 8; ++y) {
                    if (g().LegalMap[x][y] == 1) {
                        clickCell(x, y);
                        return;
                    }
                }
            }
        });
    };
    clickCell(4, 3);
    EXPECT_EQ(w.jobs, 2);
    EXPECT_EQ(g().MoveNumber, 4);
}

TEST_F(CommandsDuringATurn, ProgramEndingDuringTheThinkDropsTheTurnAndWhatCameMeanwhile) {
    w.duringTheThink = [this] {
        controller->trigger(Control::Showmoves1);
        controller->endNow();
    };
    w.callOff = true;
    w.progress.clear();
    clickCell(4, 3);
    EXPECT_EQ(g().MoveNumber, 1) << "the computer's move was played";
    EXPECT_EQ(g().HintBlocked, 1);
    EXPECT_TRUE(w.progress.empty()) << "the rest of the turn ran";
    EXPECT_EQ(g().ShowMovesOn, 1) << "a command kept during the think ran";
    controller->trigger(Control::New_game);
    EXPECT_EQ(g().MoveNumber, 1) << "a command ran after the end";
}

} // namespace wexel::test
