#include "SearchCases.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/ComputerTurn.h"
#include "engine/Levels.h"
#include "engine/Search.h"
#include "game/Rules.h"
#include "game/SquareWeights.h"
#include "reference/ReferenceSearch.h"
#include "support/SearchDepth.h"
#include "seam/NullWindow.h"

namespace wexel::test {

namespace {

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

std::optional<int> Integer(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool IsGrid(char c) {
    return c == 'I' || c == 'E' || c == 'Z';
}

void SetGrid(GameState& g, char grid) {
    ResetSquareWeights(g);
    if (grid == 'E') {
        const int n = g.MoveNumber;
        g.MoveNumber = 40;
        ApplyEndgameWeights(g);
        g.MoveNumber = n;
    } else if (grid == 'Z') {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
}

// Which of the three grids the weights of `g` are, 'X' for none.
char GridOf(const GameState& g) {
    auto grid = std::make_unique<GameState>();
    for (const char name : {'I', 'E', 'Z'}) {
        ClearGameState(*grid);
        SetGrid(*grid, name);
        bool same = true;
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const int s = SquareOf(x, y);
                same = same && grid->SquareWeights[s] == g.SquareWeights[s];
            }
        }
        if (same) return name;
    }
    return 'X';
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
    a.Weights = GridOf(g);
    return a;
}

// Shows nothing, but notes the end of the game.
class GameOverWindow : public NullWindow {
public:
    void setText(Control label, std::string_view) override {
        if (label == Control::lblover) over = true;
    }
    bool over = false;
};

} // namespace

std::string CaseText(const SearchCase& c) {
    std::ostringstream out;
    out << c.Board << ' ' << c.MoveNumber << ' ' << c.Weights << ' ' << c.HintColumn << ' '
        << c.HintRow;
    for (const int v : c.Schedule) out << ' ' << v;
    return out.str();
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
    const auto f = Fields(text);
    if (f.size() != 5 + ScheduleSize || f[0].size() != 64 || f[2].size() != 1 ||
        !IsGrid(f[2][0])) {
        return std::nullopt;
    }
    SearchCase c;
    c.Board = std::string(f[0]);
    for (const char s : c.Board) {
        if (s != '.' && s != 'C' && s != 'H') return std::nullopt;
    }
    c.Weights = f[2][0];
    const auto n = Integer(f[1]), col = Integer(f[3]), row = Integer(f[4]);
    if (!n || !col || !row) return std::nullopt;
    c.MoveNumber = *n;
    c.HintColumn = *col;
    c.HintRow = *row;
    for (int i = 0; i < ScheduleSize; ++i) {
        const auto v = Integer(f[5 + i]);
        if (!v) return std::nullopt;
        c.Schedule[i] = *v;
    }
    return c;
}

std::optional<SearchAnswer> ParseAnswer(std::string_view text) {
    const auto f = Fields(text);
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
    SearchCase c;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            c.Board += code == ComputerCode ? 'C' : code == HumanCode ? 'H' : '.';
        }
    }
    c.MoveNumber = g.MoveNumber;
    c.Weights = GridOf(g);
    if (c.Weights == 'X') return std::nullopt;
    c.HintColumn = g.Search.HintCandidateColumn;
    c.HintRow = g.Search.HintCandidateRow;
    for (int i = 0; i < ScheduleSize; ++i) c.Schedule[i] = g.LevelSchedule[i];
    return c;
}

std::unique_ptr<GameState> StateOf(const SearchCase& c) {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    for (int s = 0; s < BoardSize; ++s) g->Board[s] = IsPlayingSquare(s) ? Empty : Border;
    for (int i = 0; i < 64; ++i) {
        const char code = c.Board[static_cast<std::size_t>(i)];
        g->Board[SquareOf(i / 8 + 1, i % 8 + 1)] =
            code == 'C' ? ComputerCode : code == 'H' ? HumanCode : Empty;
        g->ComputerDiscs += code == 'C' ? 1 : 0;
        g->HumanDiscs += code == 'H' ? 1 : 0;
    }
    g->ComputerImage = 1;
    g->HumanImage = 2;
    g->MoveNumber = c.MoveNumber;
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = c.Schedule[i];
    SetGrid(*g, c.Weights);
    g->Search.HintCandidateColumn = c.HintColumn;
    g->Search.HintCandidateRow = c.HintRow;
    return g;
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

std::vector<std::unique_ptr<GameState>> NaturalPositions(int levelNumber, int games,
                                                         unsigned seed) {
    std::vector<std::unique_ptr<GameState>> positions;
    const Level* level = FindLevel(levelNumber);
    for (int game = 0; game < games; ++game) {
        auto g = std::make_unique<GameState>();
        ClearGameState(*g);
        g->HintBlocked = 1;
        SetUpStartPosition(*g, false);
        for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = level->Schedule[i];
        g->LevelNumber = levelNumber;
        std::mt19937 rng(seed + static_cast<unsigned>(game));
        GameOverWindow w;
        while (!w.over) {
            std::vector<int> moves;
            for (int s = 11; s <= 88; ++s) {
                if (!IsPlayingSquare(s) || g->Board[s] != Empty) continue;
                g->CurrentSquare = s;
                CollectFlipsHuman(*g);
                if (g->FlipCount > 1) moves.push_back(s);
            }
            if (!moves.empty()) {
                const int s = moves[rng() % moves.size()];
                g->ClickColumn = s / 10;
                g->ClickRow = s % 10;
                HumanToMoveAt(*g, g->MoveNumber) = 1;
                PlayHumanMove(*g, w);
            } else {
                g->HumanPassFlag = 1;
            }
            const bool over = (g->HumanPassFlag == 1 && g->ComputerPassFlag == 1) ||
                              g->ComputerDiscs + g->HumanDiscs == 64 || g->ComputerDiscs == 0 ||
                              g->HumanDiscs == 0;
            if (over) break;
            positions.push_back(std::make_unique<GameState>(*g));
            ComputerMove(*g, w);
        }
    }
    return positions;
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
