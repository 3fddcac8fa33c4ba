// The table of the window's controls: what the compiler cannot check of it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Levels.h"
#include "seam/ControlTable.h"

namespace wexel {
namespace {

TEST(ControlTable, EveryControlHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const ControlRow& row : ControlTable) {
        ASSERT_NE(row.name, nullptr);
        EXPECT_NE(std::string(row.name), "");
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
    }
}

// The levels keep their captions and keys beside their schedules; the menu
// shows the table's.
TEST(ControlTable, LevelItemsShowTheLevelsCaptionsAndKeys) {
    for (const Level& level : Levels) {
        const ControlRow& row = RowOf(level.Item);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.kind, ControlKind::CheckItem);
        EXPECT_STREQ(row.caption, level.Caption);
        EXPECT_STREQ(row.shortcuts ? row.shortcuts : "", level.Shortcut);
    }
}

} // namespace
} // namespace wexel
