// WTHOR databases: games listed with their players, tournament, year and
// score; a chosen game opened as its transcript; malformed headers, counts
// larger or smaller than the file, and bad records, each reported.
#include <gtest/gtest.h>

#include <string>

#include "game/GameText.h"
#include "game/Wthor.h"
#include "support/GameComparison.h"
#include "support/SampleGames.h"
#include "support/StartOfPlay.h"
#include "support/WthorFixture.h"

namespace wexel {
namespace {

using namespace test;

const std::vector<WthorFixtureGame> ThreeGames = {
    {"f5d6c3d3c4", 1, 0, 2, 36},
    {std::string(FullGame), 0, 1, 2, 14},
    {"f5f6e6f4", 1, 2, 0, 40},
};

const std::vector<std::string> Players = {"Alpha", "B\xE9ta", "Gamma"};
const std::vector<std::string> Tournaments = {"Open", "Championnat de France"};

TEST(Wthor, ADatabaseListsItsGamesAndOpensTheOneChosen) {
    const WthorRead read = ReadWthor(WthorDatabase(ThreeGames, 2004));
    ASSERT_TRUE(read.base) << read.error;
    ASSERT_EQ(read.base->games.size(), 3u);
    EXPECT_EQ(read.base->year, 2004);

    const std::optional<std::vector<std::string>> players =
        ReadWthorNames(WthorNamesBytes(Players, WthorPlayerSize), WthorPlayerSize);
    const std::optional<std::vector<std::string>> tournaments =
        ReadWthorNames(WthorNamesBytes(Tournaments, WthorTournamentSize), WthorTournamentSize);
    ASSERT_TRUE(players && tournaments);
    EXPECT_EQ((*players)[1], "B\xC3\xA9ta") << "ISO 8859-1 read as UTF-8";
    const WthorNames names{&*players, &*tournaments};
    EXPECT_EQ(WthorRow(*read.base, 0, names), "1. Alpha 36-28 Gamma, Championnat de France 2004");
    EXPECT_EQ(WthorRow(*read.base, 1, names), "2. B\xC3\xA9ta 14-50 Gamma, Open 2004");
    EXPECT_EQ(WthorRow(*read.base, 1, {}), "2. player 1 14-50 player 2, tournament 0 2004");

    const ReadResult second = ReadWthorGame(*read.base, 1, names, StartOfPlay());
    ASSERT_TRUE(second.game) << second.error;
    const ReadResult transcript = ReadAtStartOfPlay(FullGame);
    EXPECT_EQ(Differences(*second.game, *transcript.game), "");
    const GameTags& tags = second.game->tags;
    EXPECT_EQ(tags.blackPlayer, "B\xC3\xA9ta");
    EXPECT_EQ(tags.whitePlayer, "Gamma");
    EXPECT_EQ(tags.date, "2004");
    EXPECT_EQ(tags.place, "Open");
    EXPECT_EQ(tags.result, "14-50");
}

TEST(Wthor, AFileThatIsNoDatabaseIsRefusedWhole) {
    const std::string one = WthorRecord(ThreeGames[0]);
    const struct {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"", "it is shorter than the 16 bytes of a WTHOR header"},
        {WthorHeader(1, 0, 2004).substr(0, 15),
         "it is shorter than the 16 bytes of a WTHOR header"},
        {WthorHeader(0, 0, 2004), "it holds no game"},
        {WthorHeader(3, 0, 2004) + one + one,
         "its header counts 3 games, but it holds only 2: it is cut short"},
        {WthorHeader(2, 0, 2004) + one + one.substr(0, 40),
         "its header counts 2 games, but it holds only 1 and 40 bytes of another: it is cut "
         "short"},
        {WthorHeader(0x10000, 0, 2004) + one,
         "its header counts 65536 games, but it holds only 1: it is cut short"},
        {WthorHeader(1, 0, 2004) + one + one, "its header counts 1 game, but it holds 2"},
        {WthorHeader(1, 0, 2004) + one + "x",
         "its header counts 1 game, but it holds 1 and 1 bytes of another"},
        {WthorHeader(1, 0, 2004, 10) + one,
         "its games are played on a board of 10 x 10; Wexel plays on 8 x 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const WthorRead r = ReadWthor(c.bytes);
        EXPECT_FALSE(r.base);
        EXPECT_EQ(r.error, c.error);
    }
    EXPECT_TRUE(ReadWthor(WthorHeader(1, 0, 2004, 0) + one).base) << "size 0 is 8 x 8 too";
}

TEST(Wthor, ABadRecordIsReportedWhenChosenAndTheOthersStillOpen) {
    std::string database = WthorDatabase(ThreeGames, 2004);
    const auto move = [&](std::size_t game, std::size_t i) -> char& {
        return database[WthorHeaderSize + game * WthorGameSize + 8 + i];
    };
    const std::string good = database;
    const struct {
        std::size_t game;
        std::size_t move;
        char value;
        std::string error;
    } cases[] = {
        {0, 2, char(99), "game 1, move 3: 99 is not a square (11 to 88)"},
        {0, 2, char(90), "game 1, move 3: 90 is not a square (11 to 88)"},
        {2, 5, char(34), "game 3, move 6 comes after the end of the game's moves"},
        {1, 1, char(65), "game 2, move 2 (f5) is not a legal move for white"},
        {2, 0, char(0), "game 3 holds no move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        database = good;
        move(c.game, c.move) = c.value;
        if (c.error == "game 3 holds no move") {
            for (std::size_t i = 0; i < 60; ++i) move(c.game, i) = 0;
        }
        const WthorRead read = ReadWthor(database);
        ASSERT_TRUE(read.base);
        const ReadResult r = ReadWthorGame(*read.base, c.game, {}, StartOfPlay());
        EXPECT_FALSE(r.game);
        EXPECT_EQ(r.error, c.error);
        const std::size_t other = (c.game + 1) % 3;
        EXPECT_TRUE(ReadWthorGame(*read.base, other, {}, StartOfPlay()).game);
    }
}

TEST(Wthor, NamesFilesAreHeldToTheirCounts) {
    const std::string players = WthorNamesBytes(Players, WthorPlayerSize);
    EXPECT_FALSE(ReadWthorNames(players.substr(0, players.size() - 1), WthorPlayerSize))
        << "the last name cut short";
    EXPECT_FALSE(ReadWthorNames(players.substr(0, 10), WthorPlayerSize));
    const std::optional<std::vector<std::string>> two =
        ReadWthorNames(WthorNamesBytes({" A\t", "B"}, WthorPlayerSize), WthorPlayerSize);
    ASSERT_TRUE(two);
    const WthorRead read = ReadWthor(WthorDatabase(ThreeGames, 1999));
    ASSERT_TRUE(read.base);
    // Game 1's white is player 2, beyond a file of two names.
    EXPECT_EQ(WthorRow(*read.base, 0, {&*two, nullptr}), "1. A 36-28 player 2, tournament 1 1999");
    // A score beyond the board's 64 discs is no score.
    std::vector<WthorFixtureGame> spoilt = ThreeGames;
    spoilt[0].blackScore = 65;
    const WthorRead bad = ReadWthor(WthorDatabase(spoilt, 1999));
    ASSERT_TRUE(bad.base);
    EXPECT_EQ(WthorRow(*bad.base, 0, {}), "1. player 0 ?-? player 2, tournament 1 1999");
    const ReadResult game = ReadWthorGame(*bad.base, 0, {}, StartOfPlay());
    ASSERT_TRUE(game.game);
    EXPECT_EQ(game.game->tags.result, "");
}

} // namespace
} // namespace wexel
