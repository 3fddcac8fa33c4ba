// Positions for the search as wexel-search reads them, what the computer's
// turn answers on them, and positions of seeded games: shared by the search
// guard test and the maker of its table of cases.
#pragma once

#include <memory>
#include <ostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "SeededGames.h"
#include "cli/SearchPosition.h"
#include "game/GameState.h"

namespace wexel::test {

// One position as an input line of wexel-search: the board in column order,
// MoveNumber, the weights grid (I, E or Z), the working hint pair and the
// schedule; read, written and made a state as the tool does it.
using SearchCase = tool::SearchPosition;

// What the computer's turn decides, as wexel-search answers it without its
// counters.
struct SearchAnswer {
    int MoveSquare = 0;
    int Flips = 0;
    int HintColumn = 0;
    int HintRow = 0;
    int CandidateColumn = 0;
    int CandidateRow = 0;
    int Progress = 0;
    char Weights = 'I';
    bool operator==(const SearchAnswer&) const = default;
};

std::string CaseText(const SearchCase& c);
std::string AnswerText(const SearchAnswer& a);
// How test failures show an answer.
void PrintTo(const SearchAnswer& a, std::ostream* out);

// Reads the fields of CaseText (and, in ParseAnswer, of AnswerText); nullopt
// when the text is not one.
std::optional<SearchCase> ParseCase(std::string_view text);
std::optional<SearchAnswer> ParseAnswer(std::string_view text);

// The case of a state just before the computer's turn; nullopt where its
// weights are none of the three grids.
std::optional<SearchCase> CaseOf(const GameState& g);

// The state that wexel-search makes of a case.
using tool::StateOf;

// The search part of the computer's turn on `g` (search phase, endgame
// weights, search), by the fast search or by the plain one, and what it
// decided.
SearchAnswer FastTurn(GameState& g);
SearchAnswer PlainTurn(GameState& g);

// NaturalPositions, the positions of seeded games, is in SeededGames.h.

// A line of a table of cases: a case, " : ", its answer. Blank lines and
// lines starting with '#' hold none.
struct TableRow {
    SearchCase Case;
    SearchAnswer Answer;
    int Line = 0;
};

// Reads a table of cases; an unreadable line is an error naming it.
std::vector<TableRow> ReadTable(const std::string& path, std::string& error);

} // namespace wexel::test

namespace wexel::test {

// Makes of a position from a game one as leaving board setup `exits` times
// more would leave it (MoveNumber raised, the discs as they are), with a
// random schedule that ends the search at ply `lastPly` (5..16). The
// schedule is aimed at the move number the search reads it at, the discs
// less 3 where that is lower than MoveNumber, when `atScheduleNumber` is set,
// and otherwise at MoveNumber itself. Aimed at the schedule's number, the
// element that ends plies 10 and 11's penalty term (8) lies between the two
// numbers where it can.
void AimSchedule(std::mt19937& rng, GameState& g, int exits, int lastPly, bool atScheduleNumber);

// Whether the plain search can afford a search to `lastPly` with `empty`
// squares left in a test: deep ones only where few squares are left.
bool PlainAffordable(int lastPly, int empty);

// The last ply of the search `g` is about to run.
int LastPlyOfState(const GameState& g);

} // namespace wexel::test
