// Seeded random sequences of every command a user can give, with the whole
// game checked after each one. A failure names the run, the seed and the
// sequence, and lists the commands that led to it.
//
// WEXEL_ROBUST_SCALE=n runs n times as many sequences (with new seeds after
// the first ones), for a longer search than the test suite can afford;
// WEXEL_ROBUST_FIRST=i starts at sequence i, to replay a reported one.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "support/CommandScript.h"
#include "support/GameInvariants.h"
#include "support/ScratchFolder.h"

namespace wexel::test {
namespace {

// Situations a run is meant to reach; it fails when it does not.
enum Needs : unsigned {
    GameOver = 1,
    HumanPass = 2,
    ComputerPass = 4,
    ComputerToMoveShown = 8,
    PastTheRecord = 16,
    EmptyBoard = 32,
    MarkedComputerMove = 64,
    ListClicked = 128,
    PasteChanged = 256,
    PasteRefused = 512,
    Reopened = 1024,
    KeyboardMove = 2048,
    KeyboardEdit = 4096,
    StatusShown = 8192,
};

struct SequenceRun {
    const char* name;
    std::uint64_t seed;
    int sequences;
    int commands;
    CommandMix mix;
    Schedules schedules;
    int maxSetupExits;
    unsigned needs;
};

// Every command, in the proportions of the fuzz target.
const SequenceRun Everything{"Everything",
                             0x5eed0001,
                             150,
                             400,
                             CommandMix::Everything(),
                             Schedules::Shallow,
                             1 << 30,
                             GameOver | HumanPass | ComputerToMoveShown | MarkedComputerMove |
                                 ListClicked | PasteChanged | PasteRefused | Reopened |
                                 KeyboardMove | KeyboardEdit | StatusShown};

// Games played through: few new games and setups, much passing and
// stepping through the record, so that the endgame, full boards, passes of
// both sides and finished games come up often.
const SequenceRun LongGames{
    "LongGames",
    0x5eed0002,
    100,
    500,
    CommandMix({{Op::CellClick, 6},     {Op::PixelClick, 6},     {Op::Repaint, 3},
                {Op::Activate, 2},      {Op::NewGame, 1},        {Op::SwitchColors, 3},
                {Op::TakeBackMenu, 5},  {Op::TakeBackButton, 4}, {Op::ForwardMenu, 5},
                {Op::ForwardButton, 4}, {Op::FirstPosition, 2},  {Op::LastPosition, 3},
                {Op::ShowMoves, 3},     {Op::InvertDiscs, 3},    {Op::HintMenu, 3},
                {Op::HintButton, 3},    {Op::Pass, 30},          {Op::Fun1, 1},
                {Op::Fun2, 1},          {Op::Amateur, 1},        {Op::Expert, 1},
                {Op::Master, 1},        {Op::GrandMaster, 1},    {Op::About, 1},
                {Op::LastMove, 2},      {Op::StatusLine, 2},     {Op::MoveList, 2},
                {Op::ListClick, 5},     {Op::TypeSquare, 10},    {Op::CopyMoves, 2},
                {Op::PasteGame, 2},     {Op::SaveGame, 1},       {Op::OpenGame, 1}}),
    Schedules::Shallow,
    1 << 30,
    GameOver | HumanPass | ComputerToMoveShown | MarkedComputerMove | ListClicked | KeyboardMove |
        PasteChanged | Reopened};

// Board setup above all: long edits with all three pieces, both exits and
// the menu exit, also emptied centres, one-sided boards and full boards,
// move numbers driven below 0 and past 61.
const SequenceRun Setups{
    "Setups",
    0x5eed0003,
    150,
    400,
    CommandMix({{Op::CellClick, 30},    {Op::PixelClick, 10},    {Op::Repaint, 3},
                {Op::Activate, 2},      {Op::NewGame, 2},        {Op::SwitchColors, 6},
                {Op::TakeBackMenu, 4},  {Op::TakeBackButton, 3}, {Op::ForwardMenu, 4},
                {Op::ForwardButton, 3}, {Op::FirstPosition, 3},  {Op::LastPosition, 3},
                {Op::ShowMoves, 3},     {Op::InvertDiscs, 6},    {Op::HintMenu, 2},
                {Op::HintButton, 2},    {Op::SetupBoard, 14},    {Op::PutWhite, 10},
                {Op::PutBlack, 10},     {Op::PutNothing, 10},    {Op::White, 8},
                {Op::Black, 8},         {Op::Pass, 14},          {Op::Fun1, 1},
                {Op::Fun2, 1},          {Op::Amateur, 1},        {Op::Expert, 1},
                {Op::Master, 1},        {Op::GrandMaster, 1},    {Op::About, 1},
                {Op::ArrowKey, 4},      {Op::PlayKey, 4},        {Op::TypeSquare, 8},
                {Op::TypeChar, 3},      {Op::LastMove, 2},       {Op::StatusLine, 2},
                {Op::MoveList, 2},      {Op::ListClick, 4},      {Op::CopyMoves, 3},
                {Op::PasteGame, 3},     {Op::PasteGarbage, 1},   {Op::SaveGame, 2},
                {Op::OpenGame, 2}}),
    Schedules::Shallow,
    1 << 30,
    GameOver | HumanPass | ComputerPass | ComputerToMoveShown | PastTheRecord | MarkedComputerMove |
        KeyboardEdit | PasteChanged | Reopened | StatusShown};

// Long edits that mostly take discs away: emptied centres, boards with one
// side or nobody left, move numbers below 0, then play from there.
const SequenceRun Emptying{
    "Emptying",
    0x5eed0005,
    100,
    400,
    CommandMix(
        {{Op::CellClick, 60},    {Op::PixelClick, 6},   {Op::Repaint, 2},      {Op::Activate, 2},
         {Op::NewGame, 1},       {Op::SwitchColors, 6}, {Op::TakeBackMenu, 3}, {Op::ForwardMenu, 3},
         {Op::FirstPosition, 2}, {Op::LastPosition, 2}, {Op::ShowMoves, 2},    {Op::InvertDiscs, 8},
         {Op::HintMenu, 2},      {Op::SetupBoard, 5},   {Op::PutWhite, 3},     {Op::PutBlack, 3},
         {Op::PutNothing, 24},   {Op::White, 3},        {Op::Black, 3},        {Op::Pass, 14},
         {Op::Fun1, 1},          {Op::Amateur, 1}}),
    Schedules::Shallow,
    1 << 30,
    GameOver | HumanPass | EmptyBoard};

// The levels' own depths. Setup exits are held to two per game: a move
// number pushed far above the number of discs would ask for a full-width
// search of many plies on a half-empty board.
const SequenceRun RealLevels{"RealLevels",    0x5eed0004, 6, 250, CommandMix::Everything(),
                             Schedules::Real, 2,          0};

struct Stats {
    long commands = 0;
    long ignoredByWindow = 0;
    long results = 0;
    long humanPasses = 0;
    long computerPasses = 0;
    long setupExits = 0;
    long navigations = 0;
    long computerToMoveShown = 0;
    int lowest = 0;
    int highest = 0;
    GameInvariants::Seen seen;
};

int Setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : otherwise;
}

// Runs one sequence; on the first fault, fails the test with the commands
// that led to it and returns false.
bool RunSequence(const SequenceRun& run, int index, Stats& stats) {
    const std::uint64_t seed = run.seed * 1000003 + static_cast<std::uint64_t>(index);
    ScratchFolder folder;
    CommandScript script(SettingsFile(folder.path() / SettingsFile::FileName), run.schedules,
                         run.maxSetupExits);
    script.keepGamesIn(folder.path() / "game.wexel");
    GameInvariants invariants(script);
    RandomSource bytes(seed);
    std::deque<std::string> log;
    const auto report = [&](const std::vector<std::string>& failures, int step) {
        std::string text;
        for (const std::string& line : log) text += "    " + line + "\n";
        for (const std::string& f : failures) text += "  FAULT: " + f + "\n";
        text += "  state: " + invariants.summary();
        ADD_FAILURE() << run.name << " sequence " << index << " (seed " << seed << "), command "
                      << step << ":\n"
                      << text;
    };
    if (const auto failures = invariants.check(); !failures.empty()) {
        report(failures, 0);
        return false;
    }
    for (int step = 1; step <= run.commands; ++step) {
        const Command command = script.next(bytes, run.mix);
        const Action action = script.resolve(command);
        const GameState& g = script.state();
        const int humanPassBefore = g.HumanPassFlag;
        const int moveBefore = g.MoveNumber;
        log.push_back(std::to_string(step) + ": " + Describe(command) + " -> " + Describe(action));
        invariants.before(action);
        script.perform(action);
        const auto failures = invariants.after(action);
        if (!failures.empty()) {
            report(failures, step);
            return false;
        }

        ++stats.commands;
        stats.ignoredByWindow += action.kind == Action::Nothing;
        stats.results += script.resultWrites() > 0;
        const bool pressed = action.kind == Action::Press;
        stats.humanPasses += pressed && action.control == Control::btnpass && humanPassBefore == 1;
        stats.setupExits +=
            pressed && (action.control == Control::white || action.control == Control::black);
        const bool navigation =
            pressed && g.MoveNumber != moveBefore &&
            (action.control == Control::tback || action.control == Control::dxButton2 ||
             action.control == Control::forw || action.control == Control::dxButton3 ||
             action.control == Control::dxButton1 || action.control == Control::dxButton4);
        stats.navigations += navigation;
        const int n = g.MoveNumber;
        const bool computerToMove = n > 0 && n < RecordSize && g.HumanToMove[n] == 0 &&
                                    !script.window().visible(Control::btnpass);
        stats.computerToMoveShown += navigation && computerToMove;
        // Only a pass sets the flag, and only after a search.
        stats.computerPasses += g.ComputerPassFlag == 1 && !script.window().progress.empty();
    }
    stats.lowest = std::min(stats.lowest, invariants.lowestMoveNumber());
    stats.highest = std::max(stats.highest, invariants.highestMoveNumber());
    stats.seen += invariants.seen();
    return true;
}

class CommandSequences : public ::testing::TestWithParam<const SequenceRun*> {};

TEST_P(CommandSequences, KeepTheGameInOrderAfterEveryCommand) {
    const SequenceRun& run = *GetParam();
    Stats stats;
    const auto start = std::chrono::steady_clock::now();
    const int sequences = run.sequences * std::max(Setting("WEXEL_ROBUST_SCALE", 1), 1);
    const int first = std::max(Setting("WEXEL_ROBUST_FIRST", 0), 0);
    for (int i = first; i < first + sequences; ++i) {
        if (!RunSequence(run, i, stats)) return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d sequences, %ld commands (%ld ignored by the window) in %.1f s; "
                "%ld results, %ld human passes, %ld computer passes, %ld setup exits, "
                "%ld navigations (%ld to a position with the computer to move), "
                "move numbers %d..%d\n",
                run.name, sequences, stats.commands, stats.ignoredByWindow, seconds, stats.results,
                stats.humanPasses, stats.computerPasses, stats.setupExits, stats.navigations,
                stats.computerToMoveShown, stats.lowest, stats.highest);
    const GameInvariants::Seen& seen = stats.seen;
    std::printf("  %ld computer moves marked, %ld status lines and %ld move lists checked, "
                "%ld move list clicks, %ld pastes that changed the game, %ld refused, "
                "%ld saved games opened, %ld moves and %ld setup edits from the keyboard\n",
                seen.markedComputerMoves, seen.statusLines, seen.moveLists, seen.listClicks,
                seen.pastesChanged, seen.pastesRefused, seen.opened, seen.keyboardMoves,
                seen.keyboardEdits);
    // The sequences must reach the situations they are meant to check.
    const struct {
        Needs need;
        bool reached;
        const char* missing;
    } reached[] = {
        {GameOver, stats.results > 0, "no game ended"},
        {HumanPass, stats.humanPasses > 0, "the human never passed"},
        {ComputerPass, stats.computerPasses > 0, "the computer never passed"},
        {ComputerToMoveShown, stats.computerToMoveShown > 0,
         "no position with the computer to move was shown"},
        {PastTheRecord, stats.highest > 61, "no move number past 61"},
        {EmptyBoard, stats.lowest <= -4, "no setup emptied the board"},
        {MarkedComputerMove, seen.markedComputerMoves > 0,
         "no computer's move was shown with its marker"},
        {ListClicked, seen.listClicks > 0, "no click on the move list showed an entry"},
        {PasteChanged, seen.pastesChanged > 0, "no paste changed the game"},
        {PasteRefused, seen.pastesRefused > 0, "no paste of no game was refused"},
        {Reopened, seen.opened > 0, "no saved game was opened"},
        {KeyboardMove, seen.keyboardMoves > 0, "no move was played from the keyboard"},
        {KeyboardEdit, seen.keyboardEdits > 0, "no setup edit was made from the keyboard"},
        {StatusShown, seen.statusLines > 0, "no status line was checked"},
    };
    for (const auto& r : reached) {
        EXPECT_TRUE(r.reached || !(run.needs & r.need)) << r.missing;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, CommandSequences,
                         ::testing::Values(&Everything, &LongGames, &Setups, &Emptying,
                                           &RealLevels),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
} // namespace wexel::test
