#include "SearchCases.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/SearchPosition.h"
#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "game/Text.h"
#include "reference/ReferenceSearch.h"
#include "support/SearchDepth.h"
#include "seam/NullWindow.h"

namespace wexel::test {

namespace {

std::optional<int> Integer(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

SearchAnswer AnswerOf(const GameState& g) {
    SearchAnswer a;
    a.MoveSquare = g.MoveSquare;
    a.Flips = g.MoveSquare != 0 ? g.Search.ChosenFlips : 0;
    a.HintColumn = g.HintColumn;
    a.HintRow = g.HintRow;
    a.CandidateColumn = g.Search.HintCandidateColumn;
    a.CandidateRow = g.Search.HintCandidateRow;
    a.Progress = g.Search.Progress;
    a.Weights = tool::WeightGridOf(g);
    return a;
}

} // namespace

std::string CaseText(const SearchCase& c) {
    return tool::LineOf(c);
}

std::string AnswerText(const SearchAnswer& a) {
    std::ostringstream out;
    out << a.MoveSquare << ' ' << a.Flips << ' ' << a.HintColumn << ' ' << a.HintRow << ' '
        << a.CandidateColumn << ' ' << a.CandidateRow << ' ' << a.Progress << ' ' << a.Weights;
    return out.str();
}

void PrintTo(const SearchAnswer& a, std::ostream* out) {
    *out << AnswerText(a);
}

std::optional<SearchCase> ParseCase(std::string_view text) {
    std::string error;
    return tool::ParseSearchPosition(text, error);
}

std::optional<SearchAnswer> ParseAnswer(std::string_view text) {
    const auto f = Words(text);
    if (f.size() != 8 || f[7].size() != 1) return std::nullopt;
    int v[7];
    for (int i = 0; i < 7; ++i) {
        const auto x = Integer(f[i]);
        if (!x) return std::nullopt;
        v[i] = *x;
    }
    return SearchAnswer{v[0], v[1], v[2], v[3], v[4], v[5], v[6], f[7][0]};
}

std::optional<SearchCase> CaseOf(const GameState& g) {
    SearchCase c = tool::PositionOf(g);
    if (c.Weights == 'X') return std::nullopt;
    return c;
}

SearchAnswer FastTurn(GameState& g) {
    NullWindow w;
    SearchComputerMove(g, w);
    return AnswerOf(g);
}

SearchAnswer PlainTurn(GameState& g) {
    NullWindow w;
    g.SearchPhase = SearchPhaseAt(g.MoveNumber);
    ApplyEndgameWeights(g);
    reference::ReferenceFindComputerMove(g, w);
    return AnswerOf(g);
}

std::vector<TableRow> ReadTable(const std::string& path, std::string& error) {
    std::vector<TableRow> rows;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(" : ");
        const auto c = colon == std::string::npos ? std::nullopt : ParseCase(line.substr(0, colon));
        const auto a = colon == std::string::npos ? std::nullopt : ParseAnswer(line.substr(colon + 3));
        if (!c || !a) {
            error = path + ":" + std::to_string(number) + ": not a case and its answer";
            return {};
        }
        rows.push_back(TableRow{*c, *a, number});
    }
    return rows;
}

} // namespace wexel::test

namespace wexel::test {

namespace {

int Draw(std::mt19937& rng, int low, int high) {
    if (high < low) return low;
    return low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
}

} // namespace

void AimSchedule(std::mt19937& rng, GameState& g, int exits, int lastPly, bool atScheduleNumber) {
    g.MoveNumber += exits;
    const int discs = g.ComputerDiscs + g.HumanDiscs;
    const int n = g.MoveNumber;
    const int sn = ScheduleNumberOf(n, discs);
    const int aim = atScheduleNumber ? sn : n;
    const int ending = lastPly - 5;
    for (int i = 0; i < ScheduleSize; ++i) {
        if (i < ending) {
            g.LevelSchedule[i] = Draw(rng, 0, std::min(aim - 1, 127));
        } else if (i == ending) {
            g.LevelSchedule[i] = Draw(rng, std::clamp(aim, 0, 127), std::min(aim + 3, 127));
        } else {
            g.LevelSchedule[i] = Draw(rng, std::clamp(aim, 0, 127), 127);
        }
    }
    if (atScheduleNumber && ending <= 8 && sn < n && rng() % 4 != 0) {
        g.LevelSchedule[8] = Draw(rng, std::max(sn, g.LevelSchedule[std::max(ending, 0)]), n - 1);
    }
}

bool PlainAffordable(int lastPly, int empty) {
    if (lastPly <= 7) return true;
    if (lastPly <= 9) return empty <= 20;
    return empty <= 13;
}

int LastPlyOfState(const GameState& g) {
    return LastPlyOf(g.LevelSchedule, ScheduleNumberOf(g.MoveNumber, g.ComputerDiscs + g.HumanDiscs));
}

} // namespace wexel::test
