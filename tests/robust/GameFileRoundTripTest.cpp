// Seeded random command sequences, as the command-sequence test plays them,
// with the game saved after the commands and opened in a fresh window: the
// opened game must equal the saved one field by field, show the same
// window and board after a redraw, and answer the next commands alike.
//
// WEXEL_ROBUST_SCALE=n runs n times as many sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>

#include "game/GameFile.h"
#include "support/CommandScript.h"
#include "support/GameComparison.h"
#include "ui/GameFiles.h"
#include "ui/ViewOptions.h"

namespace wexel::test {
namespace {

struct RoundTripRun {
    const char* name;
    std::uint64_t seed;
    int sequences;
    int commands;
    CommandMix mix;
};

// How many commands the opened copy plays along before the next save.
constexpr int Along = 3;

// Every command but those whose effect depends on more of the window than
// the game: the keyboard's cursor, the clipboard and the file the dialogs
// give.
const RoundTripRun Everything{
    "Everything", 0x5eed0101, 40, 300,
    CommandMix::Everything().without({Op::ArrowKey, Op::PlayKey, Op::TypeSquare, Op::TypeChar,
                                      Op::CopyMoves, Op::PasteGame, Op::PasteGarbage, Op::SaveGame,
                                      Op::OpenGame})};

// Board setup above all, with the computer and navigation in between: the
// states that only setups reach (move numbers below 0 and past 61, holes in
// the line of play, exchanged colours).
const RoundTripRun Setups{
    "Setups", 0x5eed0103, 40, 300,
    CommandMix({{Op::CellClick, 30},    {Op::PixelClick, 8},     {Op::Repaint, 3},
                {Op::Activate, 2},      {Op::NewGame, 2},        {Op::SwitchColors, 6},
                {Op::TakeBackMenu, 4},  {Op::TakeBackButton, 3}, {Op::ForwardMenu, 4},
                {Op::ForwardButton, 3}, {Op::FirstPosition, 3},  {Op::LastPosition, 3},
                {Op::ShowMoves, 3},     {Op::InvertDiscs, 6},    {Op::HintMenu, 4},
                {Op::HintButton, 2},    {Op::SetupBoard, 14},    {Op::PutWhite, 10},
                {Op::PutBlack, 10},     {Op::PutNothing, 14},    {Op::White, 8},
                {Op::Black, 8},         {Op::Pass, 14},          {Op::Fun1, 2},
                {Op::Fun2, 1},          {Op::Amateur, 1},        {Op::Expert, 1},
                {Op::Master, 1},        {Op::GrandMaster, 1},    {Op::About, 1}})};

int Scale() {
    const char* text = std::getenv("WEXEL_ROBUST_SCALE");
    return text != nullptr ? std::max(std::atoi(text), 1) : 1;
}

// The state and the window of the two games, or what differs.
std::string Compare(const CommandScript& copy, const CommandScript& original) {
    std::string out = Differences(copy.state(), original.state());
    const std::string window = WindowDifferences(copy.window(), original.window());
    if (!window.empty()) out += (out.empty() ? "" : "; ") + window;
    return out;
}

class GameFileRoundTrip : public ::testing::TestWithParam<const RoundTripRun*> {};

TEST_P(GameFileRoundTrip, TheOpenedGameIsTheSavedOneAndGoesOnAlike) {
    const RoundTripRun& run = *GetParam();
    long trips = 0;
    for (int i = 0; i < run.sequences * Scale(); ++i) {
        const std::uint64_t seed = run.seed * 1000003 + static_cast<std::uint64_t>(i);
        CommandScript original(SettingsFile({}), Schedules::Shallow);
        std::unique_ptr<CommandScript> copy;
        RandomSource bytes(seed);
        std::deque<std::string> log;
        const auto fail = [&](int step, const std::string& what) {
            std::string text;
            for (const std::string& line : log) text += "    " + line + "\n";
            ADD_FAILURE() << run.name << " sequence " << i << " (seed " << seed << "), command "
                          << step << ":\n"
                          << text << "  " << what;
        };
        // Saves after a different command in every sequence.
        const int phase = i % Along;
        for (int step = 1; step <= run.commands; ++step) {
            const Command command = original.next(bytes, run.mix);
            const Action action = original.resolve(command);
            log.push_back(std::to_string(step) + ": " + Describe(command) + " -> " +
                          Describe(action));
            if (log.size() > 12) log.pop_front();
            original.perform(action);
            if (copy) {
                const Action along = copy->resolve(command);
                if (Describe(along) != Describe(action)) {
                    return fail(step, "the copy makes " + Describe(along) + " of the command");
                }
                copy->perform(along);
                if (const std::string d = Compare(*copy, original); !d.empty()) {
                    return fail(step, "after the command the copy differs: " + d);
                }
            }
            if (step % Along != phase) continue;

            const std::string text = original.gameFileText();
            copy = std::make_unique<CommandScript>(SettingsFile({}), Schedules::Shallow);
            // The View menu's options belong to the window, not to the game.
            for (const Control item : ViewItems) {
                if (copy->window().isChecked(item) != original.window().isChecked(item)) {
                    Action press;
                    press.kind = Action::Press;
                    press.control = item;
                    copy->perform(press);
                }
            }
            GameState& g = copy->controller().state();
            if (!OpenGameText(g, copy->window(), copy->window(), text, "Open game",
                              "Cannot open")) {
                return fail(step, "the saved game does not open: " + copy->window().messages[0] +
                                      "\n" + text);
            }
            copy->openedGame();
            // The panels show the opened game, as they do after a command.
            copy->controller().attachView(copy->panel());
            // The same picture after a redraw: a repaint is a command like any other.
            original.controller().Bupdate();
            if (const std::string d = Compare(*copy, original); !d.empty()) {
                return fail(step, "the opened game differs: " + d);
            }
            ++trips;
        }
    }
    std::printf("%s: %ld games saved and opened\n", run.name, trips);
}

INSTANTIATE_TEST_SUITE_P(Runs, GameFileRoundTrip, ::testing::Values(&Everything, &Setups),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
} // namespace wexel::test
