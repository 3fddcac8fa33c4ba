// The Wexel game file: a game written and read back is the same game, and
// every value out of range and every fault of the file's shape is reported
// with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "support/GameComparison.h"
#include "support/SampleGames.h"
#include "support/StartOfPlay.h"

namespace wexel {
namespace {

using test::StartOfPlay;
constexpr auto Read = test::ReadAtStartOfPlay;

// A game in which every field holds something other than what a fresh
// game holds: 45 moves, stepped back to move 30, setup mode on, a hole in
// the line of play, a hint, passes, Fun1 after Amateur, and the window's
// marks set.
SavedGame Varied() {
    ReadResult r = Read(test::FullGame.substr(0, 90));
    EXPECT_TRUE(r.game) << r.error;
    SavedGame game = std::move(*r.game);
    GameState& g = game.game();
    g.MoveNumber = 30;
    std::memcpy(g.Board, g.GameRecord[30].Board, sizeof g.Board);
    std::memcpy(g.SquareWeights, g.GameRecord[30].SquareWeights, sizeof g.SquareWeights);
    g.ComputerDiscs = g.GameRecord[30].ComputerDiscs;
    g.HumanDiscs = g.GameRecord[30].HumanDiscs;
    g.RecordInLine[10] = 0;
    g.RecordInLine[0] = 1;
    std::memcpy(g.GameRecord[0].Board, g.GameRecord[1].Board, sizeof g.Board);
    g.GameRecord[0].ComputerDiscs = g.GameRecord[1].ComputerDiscs;
    g.GameRecord[0].HumanDiscs = g.GameRecord[1].HumanDiscs;
    g.GameRecord[0].ComputerImage = 2;
    g.GameRecord[0].HumanImage = 1;
    g.HumanToMoveOutside = 1;
    g.HumanPassFlag = 1;
    g.ComputerPassFlag = 1;
    g.HintBlocked = 0;
    g.HintColumn = 1;
    g.HintRow = -1;
    g.Search.HintCandidateColumn = 8;
    g.Search.HintCandidateRow = 7;
    g.ShowMovesOn = 0;
    g.SetupModeOn = 1;
    g.SetupPiece = 2;
    g.LevelNumber = 8;
    g.LevelSchedule[0] = 70;
    game.window = {0, 1, 1, int(ResultLabel::Draw)};
    return game;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The index of the n-th line (from 0) whose first word is `name`.
std::size_t Find(const std::vector<std::string>& lines, const std::string& name, int n = 0) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(name + " ", 0) == 0 || lines[i] == name) {
            if (n-- == 0) return i;
        }
    }
    ADD_FAILURE() << "no line " << name;
    return 0;
}

TEST(GameFile, AGameWrittenAndReadIsTheSameGame) {
    const SavedGame game = Varied();
    const std::string text = WriteGameFile(game);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines.front(), "Wexel game file 1");
    EXPECT_EQ(lines.back(), "End");
    EXPECT_EQ(lines[Find(lines, "MoveNumber")], "MoveNumber 30");
    EXPECT_EQ(lines[Find(lines, "LevelSchedule")],
              "LevelSchedule 70 29 39 43 45 46 46 46 46 70 70");
    EXPECT_EQ(lines[Find(lines, "ResultShown")], "ResultShown draw");
    EXPECT_EQ(lines[Find(lines, "Entry")], "Entry 0");
    EXPECT_EQ(text.find("Entry 10\n"), std::string::npos) << "entry 10 left the line";

    const ReadResult r = Read(text);
    ASSERT_TRUE(r.game) << r.line << ": " << r.error;
    EXPECT_EQ(test::Differences(*r.game, game), "");
    EXPECT_EQ(WriteGameFile(*r.game), text);

    // Comments, blank lines, blanks and CRLF line ends change nothing.
    std::string loose = "# kept for later\r\n\r\n";
    for (const std::string& line : lines) loose += "  " + line + " \r\n";
    const ReadResult again = Read(loose);
    ASSERT_TRUE(again.game) << again.line << ": " << again.error;
    EXPECT_EQ(test::Differences(*again.game, game), "");
}

TEST(GameFile, AValueOutOfItsRangeIsReportedWithItsLine) {
    const std::string text = WriteGameFile(Varied());
    const std::string board(64, '.');
    // 63 weights of 0 and one of 31.
    std::string weights;
    for (int i = 0; i < 63; ++i) weights += "0 ";
    weights += "31";
    const struct {
        const char* field;
        int occurrence; // 1: the board of the first entry
        std::string value;
        std::string error;
    } cases[] = {
        {"MoveNumber", 0, "16777217", "MoveNumber: \"16777217\" is outside -16777216..16777216"},
        {"RecordLength", 0, "-16777217",
         "RecordLength: \"-16777217\" is outside -16777216..16777216"},
        {"MoveNumber", 0, "99999999999999999999",
         "MoveNumber: \"99999999999999999999\" is not a number"},
        {"MoveNumber", 0, "+3", "MoveNumber: \"+3\" is not a number"},
        {"MoveNumber", 0, "0x1F", "MoveNumber: \"0x1F\" is not a number"},
        {"MoveNumber", 0, "1 2", "MoveNumber needs 1 value, not 2"},
        {"HumanPassFlag", 0, "1.0", "HumanPassFlag: \"1.0\" is not a number"},
        {"HumanPassFlag", 0, "", "HumanPassFlag needs 1 value, not 0"},
        {"ComputerImage", 0, "0", "ComputerImage: \"0\" is outside 1..2"},
        {"ComputerImage", 1, "3", "ComputerImage: \"3\" is outside 1..2"},
        {"ComputerImage", 2, "0", "ComputerImage: \"0\" is outside 1..2"},
        {"Board", 0, board.substr(1), "Board needs 64 letters written together, not 63"},
        {"Board", 1, "CH " + board.substr(2),
         "Board needs 64 letters written together, not 2 words"},
        {"Board", 0, "CCCCX" + board.substr(5), "Board: letter 5, \"X\", is not one of \".CH\""},
        {"Board", 1, std::string(63, 'H') + "5", "Board: letter 64, \"5\", is not one of \".CH\""},
        {"SquareWeights", 0, weights, "SquareWeights: \"31\" is outside -10..30"},
        {"HumanToMove", 0, std::string(61, '0') + "2",
         "HumanToMove: letter 62, \"2\", is not one of \"01\""},
        {"HumanToMove", 0, std::string(63, '0'),
         "HumanToMove needs 62 letters written together, not 63"},
        {"HintColumn", 0, "9", "HintColumn: \"9\" is outside 0..8"},
        {"HintRow", 0, "-2", "HintRow: \"-2\" is outside -1..8"},
        {"HintCandidateRow", 0, "9", "HintCandidateRow: \"9\" is outside -1..8"},
        {"SetupPiece", 0, "3", "SetupPiece: \"3\" is outside 0..2"},
        {"LevelNumber", 0, "10", "LevelNumber: \"10\" is outside 4..9"},
        {"LevelSchedule", 0, "0 0 0 0 0 0 0 0 0 0 -1",
         "LevelSchedule: \"-1\" is outside 0..16777216"},
        {"LevelSchedule", 0, "0 0 0 0 0 0 0 0 0 0", "LevelSchedule needs 11 values, not 10"},
        {"PassVisible", 0, "2", "PassVisible: \"2\" is outside 0..1"},
        {"LastMove", 0, "i9", "LastMove is a square from a1 to h8, or none"},
        {"LastMove", 1, "a0", "LastMove is a square from a1 to h8, or none"},
        {"LastMove", 0, "", "LastMove is a square from a1 to h8, or none"},
        {"SidePassed", 0, std::string(MoveNumberRange, '3'),
         "SidePassed: letter 1, \"3\", is not one of \"012\""},
        {"ResultShown", 0, "maybe",
         "ResultShown is one of nothing, blanks11, blanks12, wexel-wins, you-win, draw"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = Lines(text);
        const std::size_t at = Find(lines, c.field, c.occurrence);
        lines[at] = std::string(c.field) + (c.value.empty() ? "" : " " + c.value);
        SCOPED_TRACE(lines[at].substr(0, 60));
        const ReadResult r = Read(Join(lines));
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.line, int(at) + 1);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(GameFile, AFileOfTheWrongShapeIsReportedWithItsLine) {
    const std::vector<std::string> good = Lines(WriteGameFile(Varied()));
    const int last = int(good.size());
    const std::size_t entry30 = Find(good, "Entry 30");
    const std::size_t lastEntry = Find(good, "Entry 45");
    const struct {
        const char* what;
        std::function<void(std::vector<std::string>&)> change;
        int line;
        std::string error;
    } cases[] = {
        {"cut short", [](auto& l) { l.pop_back(); }, last - 1,
         "the file ends before its End line: it is cut short"},
        {"text after End", [](auto& l) { l.push_back("MoveNumber 3"); }, last + 1,
         "text after End"},
        {"End with more", [](auto& l) { l.back() = "End now"; }, last,
         "End stands alone on its line"},
        {"a field twice", [](auto& l) { l.insert(l.begin() + 1, "HintRow 1"); },
         int(Find(good, "HintRow")) + 2, "HintRow is given twice"},
        {"an unknown field", [](auto& l) { l.insert(l.begin() + 1, "Colour 3"); }, 2,
         "unknown field \"Colour\""},
        {"a game field among the entries",
         [&](auto& l) { l.insert(l.begin() + entry30 + 1, "MoveNumber 3"); }, int(entry30) + 2,
         "MoveNumber belongs before the first Entry"},
        {"entries out of order", [&](auto& l) { l[lastEntry] = "Entry 3"; }, int(lastEntry) + 1,
         "entry 3 comes after entry 44; entries go by rising move number"},
        {"an entry beyond the record", [&](auto& l) { l[lastEntry] = "Entry 62"; },
         int(lastEntry) + 1, "Entry needs a move number from 0 to 61"},
        {"an entry without a number", [&](auto& l) { l[lastEntry] = "Entry"; }, int(lastEntry) + 1,
         "Entry needs a move number from 0 to 61"},
        {"an entry above RecordLength",
         [&](auto& l) { l[Find(good, "RecordLength")] = "RecordLength 29"; }, int(entry30) + 1,
         "entry 30 lies beyond the end of the record, RecordLength 29"},
        {"a missing field", [&](auto& l) { l.erase(l.begin() + Find(good, "HintRow")); }, last - 1,
         "HintRow is missing"},
        {"an entry without its board", [&](auto& l) { l.erase(l.begin() + entry30 + 1); },
         int(entry30) + 1, "entry 30 has no Board"},
        {"the last entry without its last move", [&](auto& l) { l.erase(l.end() - 2); },
         int(lastEntry) + 1, "entry 45 has no LastMove"},
        {"a newer version", [](auto& l) { l[0] = "Wexel game file 3"; }, 1,
         "the file is of version 3; this Wexel reads versions up to 2"},
        {"version 2 without the move numbers past 61",
         [](auto& l) { l[0] = "Wexel game file 2"; }, last,
         "HumanToMoveBeyond is missing"},
        {"a version 1 file with the move numbers past 61",
         [](auto& l) { l.insert(l.begin() + 1, "SidePassedBeyond " + std::string(62, '0')); }, 2,
         "unknown field \"SidePassedBeyond\""},
        {"no version", [](auto& l) { l[0] = "Wexel game file"; }, 1,
         "the first line names no version of the format"},
        {"a version in words", [](auto& l) { l[0] = "Wexel game file one"; }, 1,
         "the first line names no version of the format"},
        {"version 0", [](auto& l) { l[0] = "Wexel game file 0"; }, 1,
         "the first line names no version of the format"},
        {"a version run into the name", [](auto& l) { l[0] = "Wexel game file1"; }, 1,
         "the first line names no version of the format"},
        {"an entry given twice",
         [&](auto& l) {
             const std::vector<std::string> block(l.begin() + entry30, l.begin() + entry30 + 5);
             l.insert(l.begin() + entry30 + 5, block.begin(), block.end());
         },
         int(entry30) + 6, "entry 30 is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        c.change(lines);
        const ReadResult r = Read(Join(lines));
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(GameFile, LinesEndingInACarriageReturnAloneAreReportedAsSuch) {
    std::string text = WriteGameFile(Varied());
    std::replace(text.begin(), text.end(), '\n', '\r');
    const ReadResult r = Read(text);
    EXPECT_FALSE(r.game);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.error, "the lines end in a carriage return alone; line ends are a line feed, "
                       "with or without one");
}

// Only a schedule the level commands leave opens: any other could ask the
// computer for searches deeper than any level's.
TEST(GameFile, TheScheduleMustBeOneTheLevelCommandsLeave) {
    const std::vector<std::string> good = Lines(WriteGameFile(Varied()));
    const struct {
        int level;
        const char* schedule;
        bool opens;
    } cases[] = {
        {4, "0 29 39 43 45 46 46 46 46 70 70", true},
        {7, "0 1 1 1 35 44 44 44 44 44 44", true},
        {9, "47 47 47 47 47 47 47 47 47 47 47", true},
        // Fun1 writes its first threshold over what the level before left, or
        // over a new game's zeros.
        {8, "70 29 39 43 45 46 46 46 46 70 70", true},
        {8, "70 47 47 47 47 47 47 47 47 47 47", true},
        {8, "70 0 0 0 0 0 0 0 0 0 0", true},
        {8, "70 1 1 1 35 44 44 44 44 44 44", true},
        {4, "0 0 0 0 0 0 0 0 0 0 0", false},
        {7, "0 1 1 1 35 44 44 44 44 44 45", false},
        {7, "0 29 39 43 45 46 46 46 46 70 70", false},
        {8, "0 29 39 43 45 46 46 46 46 70 70", false},
        {8, "70 29 39 43 45 46 46 46 46 70 71", false},
        {9, "47 47 47 47 47 47 47 47 47 47 16777216", false},
    };
    const std::size_t at = Find(good, "LevelSchedule");
    for (const auto& c : cases) {
        std::vector<std::string> lines = good;
        lines[Find(good, "LevelNumber")] = "LevelNumber " + std::to_string(c.level);
        lines[at] = std::string("LevelSchedule ") + c.schedule;
        SCOPED_TRACE(lines[at] + " at level " + std::to_string(c.level));
        const ReadResult r = Read(Join(lines));
        EXPECT_EQ(r.game.has_value(), c.opens) << r.error;
        if (c.opens) continue;
        EXPECT_EQ(r.line, int(at) + 1);
        EXPECT_EQ(r.error, "LevelSchedule is not the schedule of LevelNumber " +
                               std::to_string(c.level));
    }
}

TEST(GameFile, EveryCutBeforeTheEndIsReported) {
    const std::string text = WriteGameFile(Varied());
    for (std::size_t size = 1; size < text.size() - 1; size += 31) {
        const ReadResult r = Read(text.substr(0, size));
        ASSERT_FALSE(r.game) << "a file cut after " << size << " bytes was read";
        EXPECT_FALSE(r.error.empty());
    }
}

} // namespace
} // namespace wexel
