// The games the seeded command sequences reach, written as GGF after every
// command and read back: the reread game must show the same board with the
// same side to move, keep the whole line of a game from the standard start,
// and its line of play must be the end of the original's.
//
// WEXEL_ROBUST_SCALE=n runs n times as many sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/GgfText.h"
#include "game/ImportedGame.h"
#include "game/PositionText.h"
#include "game/Record.h"
#include "game/Transcript.h"
#include "support/CommandScript.h"
#include "ui/GameFiles.h"

namespace wexel::test {
namespace {

struct GgfRun {
    const char* name;
    std::uint64_t seed;
    int sequences;
    int commands;
    CommandMix mix;
};

const GgfRun Games{
    "Games", 0x5eed0201, 25, 300,
    CommandMix::Everything().without({Op::SetupBoard, Op::CopyMoves, Op::PasteGame,
                                      Op::PasteGarbage, Op::SaveGame, Op::OpenGame})};
const GgfRun Setups{
    "Setups", 0x5eed0202, 25, 300,
    CommandMix::Everything().without(
        {Op::CopyMoves, Op::PasteGame, Op::PasteGarbage, Op::SaveGame, Op::OpenGame})};

int Scale() {
    const char* text = std::getenv("WEXEL_ROBUST_SCALE");
    return text != nullptr ? std::max(std::atoi(text), 1) : 1;
}

ColourBoard Shown(const GameState& g) {
    return ColoursOf(g.Board, g.ComputerImage, g.HumanImage);
}

// The positions of the record's entries in the line of play, in order.
std::vector<ColourBoard> LineOf(const GameState& g) {
    std::vector<ColourBoard> line;
    for (int n = 0; n < RecordSize && n <= g.RecordLength; ++n) {
        if (!InLine(g, n)) continue;
        const RecordEntry& e = g.GameRecord[n];
        line.push_back(ColoursOf(e.Board, e.ComputerImage, e.HumanImage));
    }
    return line;
}

// The side that moves next: the side to move, or the other when it must
// pass (as after the human's move while the PASS button shows).
Colour NextToMove(const GameState& g) {
    const Colour side = SideToMove(g);
    ColourPlay play(Shown(g));
    return play.hasMove(side) ? side : Opponent(side);
}

// Empty when `copy` reads back as the GGF of `original` should; else what
// is wrong. The GGF ends where the record ends, whichever of its positions
// the board shows.
std::string Check(const SavedGame& original, const SavedGame& copy) {
    const GameState& a = original.game();
    const GameState& b = copy.game();
    const int n = a.MoveNumber;
    const int length = a.RecordLength;
    const std::vector<ColourBoard> whole = LineOf(a);
    int last = std::min(length, RecordSize - 1);
    while (last >= 0 && !InLine(a, last)) --last;
    const bool onLine = n >= 0 && n <= last && InLine(a, n) && [&] {
        const RecordEntry& e = a.GameRecord[n];
        return ColoursOf(e.Board, e.ComputerImage, e.HumanImage) == Shown(a);
    }();
    const ColourBoard end = onLine ? whole.back() : Shown(a);
    if (Shown(b) != end) {
        return "another board: " + PositionOf(b) + " (MoveNumber " + std::to_string(n) +
               ", RecordLength " + std::to_string(length) + ")";
    }
    // Which side is to move in a finished game, GGF does not tell.
    ColourPlay play(end);
    const bool over = !play.hasMove(Black) && !play.hasMove(White);
    if ((!onLine || n == last) && !over && NextToMove(a) != NextToMove(b)) {
        return "another side to move: " + PositionOf(b) + " instead of " + PositionOf(a) +
               " (HumanToMove " + std::to_string(a.HumanToMove[n]) + ", setup " +
               std::to_string(a.SetupModeOn) + ", passes " + std::to_string(a.HumanPassFlag) +
               std::to_string(a.ComputerPassFlag) + ")";
    }
    if (const std::optional<std::string> moves = TranscriptOf(a)) {
        if (TranscriptOf(b) != moves) return "not the line " + *moves;
    }
    if (!onLine) return "";
    const std::vector<ColourBoard> tail = LineOf(b);
    if (tail.empty() || tail.size() > whole.size() + 1) return "a line of another length";
    // A line from the standard start begins with the start, which a played
    // game does not record.
    const std::size_t from = tail.size() > whole.size() ? 1 : 0;
    if (!std::equal(tail.begin() + from, tail.end(), whole.end() - (tail.size() - from))) {
        return "a line that is not the end of the game's";
    }
    return "";
}

class GgfRoundTrip : public ::testing::TestWithParam<const GgfRun*> {};

TEST_P(GgfRoundTrip, EveryGameReadsBackWithItsLineOfPlay) {
    const GgfRun& run = *GetParam();
    long trips = 0;
    for (int i = 0; i < run.sequences * Scale(); ++i) {
        const std::uint64_t seed = run.seed * 1000003 + static_cast<std::uint64_t>(i);
        CommandScript script(SettingsFile({}), Schedules::Shallow);
        RandomSource bytes(seed);
        for (int step = 1; step <= run.commands; ++step) {
            script.perform(script.resolve(script.next(bytes, run.mix)));
            const SavedGame game = CurrentGame(script.state(), script.window(), script.window());
            const std::string ggf = GgfOf(game);
            const ReadResult back = ReadGameText(ggf, game);
            const std::string what = !back.game
                                         ? "does not read back: " + std::to_string(back.line) +
                                               ":" + std::to_string(back.column) + ": " + back.error
                                         : Check(game, *back.game);
            if (!what.empty()) {
                ADD_FAILURE() << run.name << " sequence " << i << " (seed " << seed << "), command "
                              << step << ": the GGF " << what << "\n"
                              << ggf;
                return;
            }
            ++trips;
        }
    }
    std::printf("%s: %ld games written as GGF and read back\n", run.name, trips);
}

INSTANTIATE_TEST_SUITE_P(Runs, GgfRoundTrip, ::testing::Values(&Games, &Setups),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
} // namespace wexel::test
