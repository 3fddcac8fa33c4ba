// Lines of play that setup exits take past move number 61, or below 0:
// every position recorded stays in the line, navigation and the move list
// reach it, and a saved game keeps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFile.h"
#include "game/Record.h"
#include "support/BoardFixture.h"
#include "support/FileSession.h"
#include "support/GameComparison.h"
#include "support/RecordingFileWindow.h"
#include "support/SameBytes.h"
#include "support/ScratchFolder.h"
#include "ui/GameController.h"
#include "ui/MoveList.h"
#include "ui/StatusLine.h"

namespace fs = std::filesystem;

namespace wexel {
namespace {

using Session = test::FileSession;

std::string Picture(const std::int32_t* board) {
    std::string out;
    for (int s = 11; s <= 88; ++s) {
        if (IsPlayingSquare(s)) out.push_back(".CH"[board[s]]);
    }
    return out;
}

class LongLine : public ::testing::Test {
protected:
    // Notes the position on the board as the one at its move number, when
    // the command just given changed the move number.
    void note(int before) {
        if (s.g().MoveNumber != before) line[s.g().MoveNumber] = Picture(s.g().Board);
    }
    // Setup Board, then "white" or "black": the set-up position is
    // recorded, and the computer moves from it. Taking the colour whose
    // turn it is, the computer plays both colours in turn, as in a game.
    // Gives the number of noted positions that left the line.
    int handOver(bool otherColour = true) {
        const bool white = (s.g().ComputerImage == LightDisc) != otherColour;
        // Taking the other colour, every disc changes owner.
        std::string setUp = Picture(s.g().Board);
        if (otherColour) {
            for (char& c : setUp) c = c == 'C' ? 'H' : c == 'H' ? 'C' : c;
        }
        const Control colour = white ? Control::white : Control::black;
        s.trigger(Control::Setupboard);
        s.trigger(colour);
        const bool moved = IsPlayingSquare(s.g().LastMove);
        const int exit = moved ? s.g().MoveNumber - 1 : s.g().MoveNumber;
        const auto above = line.lower_bound(exit);
        const int left = int(std::distance(above, line.end()));
        line.erase(above, line.end());
        line[exit] = setUp;
        if (moved) line[s.g().MoveNumber] = Picture(s.g().Board);
        return left;
    }
    // The human plays a move, or passes, until the game is over.
    void playOut() {
        for (int turn = 0; turn < 200 && !GameIsOver(s.g()); ++turn) {
            const int before = s.g().MoveNumber;
            const std::vector<int> legal = test::LegalSquares(s.g(), HumanCode);
            if (!legal.empty()) {
                const int square = legal[turn % legal.size()];
                auto played = std::make_unique<GameState>(s.g());
                test::PlaySquare(*played, HumanCode, square);
                s.clickSquare(square);
                // The human's move, then the computer's reply, if any.
                ASSERT_GE(s.g().MoveNumber, before + 1);
                line[before + 1] = Picture(played->Board);
            } else {
                ASSERT_EQ(s.g().HumanPassFlag, 1);
                s.trigger(Control::btnpass);
            }
            note(before);
        }
        ASSERT_TRUE(GameIsOver(s.g()));
    }
    // Every noted position is the entry of its move number, in the line,
    // and nothing else is.
    void expectLineKept(const GameState& g) {
        for (int n = 0; n < RecordSize; ++n) {
            const auto at = line.find(n);
            ASSERT_EQ(InLine(g, n), at != line.end()) << "entry " << n;
            if (at != line.end()) {
                EXPECT_EQ(Picture(g.GameRecord[n].Board), at->second) << n;
            }
        }
    }
    std::vector<int> visited(Control command) {
        std::vector<int> out;
        for (int before = -1000; before != s.g().MoveNumber;) {
            before = s.g().MoveNumber;
            s.trigger(command);
            if (s.g().MoveNumber != before) out.push_back(s.g().MoveNumber);
        }
        return out;
    }

    test::ScratchFolder folder;
    Session s{folder.path()};
    std::map<int, std::string> line;
};

TEST_F(LongLine, ThirtyHandOversAndAWholeGameKeepEveryPosition) {
    for (int i = 0; i < 30; ++i) handOver();
    ASSERT_GE(s.g().MoveNumber, 55);
    playOut();
    ASSERT_GT(s.g().RecordLength, 61) << "the line goes past move number 61";
    expectLineKept(s.g());

    // Navigation steps through every position, both ways, and the move
    // list names each.
    std::vector<int> numbers;
    for (const auto& [n, picture] : line) numbers.push_back(n);
    EXPECT_EQ(numbers.back(), s.g().MoveNumber);
    std::vector<int> listed;
    for (const MoveListItem& item : MoveListOf(s.g())) {
        if (item.Entry >= 0) listed.push_back(item.Entry);
    }
    EXPECT_EQ(listed, numbers);

    s.trigger(Control::dxButton1);
    EXPECT_EQ(s.g().MoveNumber, numbers.front());
    std::vector<int> ahead = visited(Control::dxButton3);
    ahead.insert(ahead.begin(), numbers.front());
    EXPECT_EQ(ahead, numbers);
    std::vector<int> back = visited(Control::dxButton2);
    back.insert(back.begin(), numbers.back());
    EXPECT_EQ(std::vector<int>(back.rbegin(), back.rend()),
              std::vector<int>(numbers.begin() + 1, numbers.end()))
        << "take back goes down to entry 2";
    s.trigger(Control::dxButton4);
    EXPECT_EQ(s.g().MoveNumber, numbers.back());
    EXPECT_EQ(Picture(s.g().Board), line.at(numbers.back()));

    // Saved and opened again in another window: the same game.
    s.w.saveAnswer = folder.path() / "long.wexel";
    s.trigger(Control::Savegame1);
    ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
    const std::optional<std::string> kept = test::ReadBytes(folder.path() / "long.wexel");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rfind("Wexel game file 2\n", 0), 0u);
    Session other(folder.path());
    other.w.openAnswer = folder.path() / "long.wexel";
    other.trigger(Control::Opengame1);
    ASSERT_TRUE(other.w.messages.empty()) << other.w.messages.front();
    s.controller->Bupdate();
    EXPECT_EQ(test::Differences(other.g(), s.g()), "");
    expectLineKept(other.g());
}

TEST_F(LongLine, HandOversBeyondTheRecordsRoomReplaceOnlyThePositionSetUpFrom) {
    // a1 and b1 the human's, c1 the computer's: the computer never has a
    // move, the human has d1. Each hand-over adds a move number without a
    // disc; from 62 on, where a line of three discs would no longer fit,
    // the set-up position takes the entry of the position it was set up
    // from.
    s.trigger(Control::Setupboard);
    s.trigger(Control::putnothing);
    for (const int square : {44, 45, 54, 55}) s.clickSquare(square);
    s.trigger(Control::putblack);
    for (const int square : {11, 21}) s.clickSquare(square);
    s.trigger(Control::putwhite);
    s.clickSquare(31);
    s.trigger(Control::Setupboard);
    ASSERT_EQ(s.g().MoveNumber, -1);
    for (int i = 0; i < 70; ++i) EXPECT_LE(handOver(false), 1) << "hand-over " << i;
    EXPECT_EQ(s.g().MoveNumber, 62);
    EXPECT_EQ(s.g().MoveNumber + 61, RecordSize - 1) << "the line from here fits, and no more";
    expectLineKept(s.g());
    EXPECT_EQ(line.size(), 63u) << "entries 0..62";
}

TEST_F(LongLine, SetupsThatLeaveOneOrTwoDiscsAreRecordedAndShown) {
    const struct {
        const char* name;
        std::vector<int> humanDiscs;
        std::vector<int> computerDiscs;
    } cases[] = {
        {"one disc each", {44}, {45}},
        {"a human disc only", {44}, {}},
        {"a computer disc only", {}, {45}},
        {"two human discs", {44, 45}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.trigger(Control::New_game);
        line.clear();
        s.trigger(Control::Setupboard);
        s.trigger(Control::putnothing);
        for (const int square : {44, 45, 54, 55}) s.clickSquare(square);
        s.trigger(Control::putblack);
        for (const int square : c.humanDiscs) s.clickSquare(square);
        s.trigger(Control::putwhite);
        for (const int square : c.computerDiscs) s.clickSquare(square);
        const int discs = int(c.humanDiscs.size() + c.computerDiscs.size());
        ASSERT_EQ(s.g().MoveNumber, discs - 4);
        const std::string setUp = Picture(s.g().Board);
        s.trigger(Control::white);
        // Below 0 the set-up position is recorded at 1, and shown there.
        EXPECT_TRUE(InLine(s.g(), 1));
        EXPECT_EQ(Picture(s.g().GameRecord[1].Board), setUp);
        EXPECT_EQ(s.g().RecordLength, s.g().MoveNumber);
        for (int n = 2; n <= s.g().MoveNumber; ++n) EXPECT_TRUE(InLine(s.g(), n)) << n;
        s.trigger(Control::dxButton1);
        if (s.g().MoveNumber >= 3) {
            EXPECT_EQ(s.g().MoveNumber, 1);
        }
    }
}

TEST_F(LongLine, AGameFileOfTheEarlierFormatStillOpens) {
    // A file as the earlier Wexel wrote it after 24 hand-overs: the move
    // number past 61, no entries.
    s.clickSquare(43);
    s.w.saveAnswer = folder.path() / "plain.wexel";
    s.trigger(Control::Savegame1);
    std::string text = *test::ReadBytes(folder.path() / "plain.wexel");
    ASSERT_EQ(text.rfind("Wexel game file 1\n", 0), 0u) << "a game inside 0..61 keeps version 1";
    const auto replace = [&](const std::string& field, const std::string& value) {
        const std::size_t at = text.find("\n" + field + " ") + 1;
        text.replace(at, text.find('\n', at) - at, field + " " + value);
    };
    replace("MoveNumber", "84");
    replace("RecordLength", "84");
    text.erase(text.find("Entry "), text.find("End\n") - text.find("Entry "));
    test::WriteBytes(folder.path() / "old.wexel", text);
    s.w.openAnswer = folder.path() / "old.wexel";
    s.trigger(Control::Opengame1);
    ASSERT_TRUE(s.w.messages.empty()) << s.w.messages.front();
    EXPECT_EQ(s.g().MoveNumber, 84);
}

} // namespace
} // namespace wexel
