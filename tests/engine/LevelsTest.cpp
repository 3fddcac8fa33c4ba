#include <gtest/gtest.h>

#include <vector>

#include "engine/Levels.h"
#include "support/BoardFixture.h"
#include "support/RecordingWindow.h"

namespace wexel {
namespace {

std::vector<int> schedule(const GameState& g) {
    return std::vector<int>(g.LevelSchedule, g.LevelSchedule + ScheduleSize);
}

TEST(Levels, EachHandlerWritesItsScheduleAndChecksOnlyItsItem) {
    struct Case {
        void (*handler)(GameState&, Window&);
        int number;
        Control item;
        std::vector<int> schedule;
    } cases[] = {
        {candid, 4, Control::Candidatemaster1, {0, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}},
        {master, 5, Control::Master1, {0, 1, 32, 39, 44, 45, 45, 45, 45, 45, 70}},
        {Gmaster, 6, Control::Gmaster1, {0, 1, 1, 35, 43, 45, 45, 45, 45, 45, 70}},
        {Wexel1Click, 7, Control::Wexel1, {0, 1, 1, 1, 35, 44, 44, 44, 44, 44, 44}},
        {Fun21Click, 9, Control::Fun21, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},
    };
    for (const Case& c : cases) {
        auto g = test::StartGame();
        test::RecordingWindow w;
        Fun21Click(*g, w); // something else selected before
        const std::string board = test::BoardPicture(*g);
        c.handler(*g, w);
        EXPECT_EQ(g->LevelNumber, c.number);
        EXPECT_EQ(schedule(*g), c.schedule) << c.number;
        for (const Level& level : Levels) {
            EXPECT_EQ(w.isChecked(level.Item), level.Item == c.item) << level.Caption;
        }
        EXPECT_EQ(test::BoardPicture(*g), board);
    }
}

TEST(Levels, FunOneWritesOnlyTheFirstThreshold) {
    auto g = test::StartGame();
    test::RecordingWindow w;
    candid(*g, w);
    Fun11Click(*g, w);
    EXPECT_EQ(g->LevelNumber, 8);
    EXPECT_EQ(schedule(*g), (std::vector<int>{70, 29, 39, 43, 45, 46, 46, 46, 46, 70, 70}));
    EXPECT_TRUE(w.isChecked(Control::Fun11));
    EXPECT_FALSE(w.isChecked(Control::Candidatemaster1));
}

TEST(Levels, MenuTableHoldsTheCaptionsAndShortcutsInMenuOrder) {
    const char* captions[] = {"Fun1 ", "Fun2", "Amateur", "Expert", "Master", "Grand Master   "};
    const char* shortcuts[] = {"", "", "F1", "F2", "F3", "F4"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(Levels[i].Caption, captions[i]);
        EXPECT_STREQ(Levels[i].Shortcut, shortcuts[i]);
        EXPECT_EQ(FindLevel(Levels[i].Number), &Levels[i]);
    }
    EXPECT_EQ(FindLevel(3), nullptr);
    EXPECT_EQ(FindLevel(10), nullptr);
}

} // namespace
} // namespace wexel
