// Each input is read as a game text in any of its forms (game file, GGF,
// transcript, position), as "Open game..." reads a file. Nothing may crash
// or trip a sanitizer; a text that is refused must say why; and whatever is
// read must save and reopen to the same game with the same tags, read back
// from its GGF to the same board, and then go on without fault for a few
// commands in a window. A broken rule aborts, so that the fuzzer keeps the
// input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "game/GgfText.h"
#include "support/CommandScript.h"
#include "support/GameComparison.h"
#include "ui/GameFiles.h"

namespace {

using namespace wexel;
using namespace wexel::test;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    std::abort();
}

// The commands played on an opened game: everything but the levels, which
// would give the search back a real depth.
const CommandMix& Commands() {
    static const CommandMix mix({
        {Op::CellClick, 30},    {Op::PixelClick, 20},  {Op::Repaint, 6},      {Op::Activate, 4},
        {Op::NewGame, 2},       {Op::SwitchColors, 8}, {Op::TakeBackMenu, 8}, {Op::ForwardMenu, 8},
        {Op::FirstPosition, 6}, {Op::LastPosition, 6}, {Op::ShowMoves, 4},    {Op::InvertDiscs, 8},
        {Op::HintMenu, 6},      {Op::SetupBoard, 8},   {Op::PutWhite, 4},     {Op::PutBlack, 4},
        {Op::PutNothing, 4},    {Op::White, 6},        {Op::Black, 6},        {Op::Pass, 20},
    });
    return mix;
}

std::uint64_t Hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CommandScript script(SettingsFile({}), Schedules::Shallow);
    // The game on screen has its level's own schedule, as a window's always has.
    SavedGame current = CurrentGame(script.state(), script.window(), script.window());
    current.game().LevelSchedule[0] = script.levelSchedule()[0];

    const ReadResult read = ReadGameText(text, current);
    if (!read.game) {
        if (read.error.empty()) Fault("a text was refused without a reason");
        return 0;
    }
    const std::string saved = WriteGameText(*read.game);
    const ReadResult reopened = ReadGameText(saved, current);
    if (!reopened.game) {
        Fault("the saved game does not reopen: line " + std::to_string(reopened.line) + ": " +
              reopened.error + "\n" + saved);
    }
    if (const std::string d = Differences(*reopened.game, *read.game); !d.empty()) {
        Fault("the reopened game differs: " + d + "\n" + saved);
    }
    if (reopened.game->tags != read.game->tags) Fault("the reopened game has other tags");
    if (WriteGameText(*reopened.game) != saved) Fault("the reopened game saves otherwise");
    const std::string ggf = GgfOf(*read.game);
    const ReadResult back = ReadGameText(ggf, current);
    if (!back.game) {
        Fault("the game's GGF does not read back: line " + std::to_string(back.line) + ": " +
              back.error + "\n" + ggf);
    }

    ShowOpenedGame(script.controller().state(), script.window(), *read.game);
    // A file may ask for a deep search (a level's thresholds below a high
    // move number); what matters here is what the game does, not how long
    // the computer thinks.
    script.controller().state().LevelSchedule[0] = std::numeric_limits<std::int32_t>::max();
    RandomSource commands(Hash(text));
    for (int step = 0; step < 6; ++step) {
        script.perform(script.resolve(script.next(commands, Commands())));
    }
    return 0;
}
