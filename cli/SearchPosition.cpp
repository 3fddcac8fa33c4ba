/*
 * Converts a position between its text line, a SearchPosition and a GameState. ParseSearchPosition
 * and StateOf lead from text to a state the search can run on; PositionOf and LineOf lead back.
 * The weights travel as a single letter, which SetWeightGrid turns into a grid and WeightGridOf
 * recovers by comparing grids.
 */
#include "cli/SearchPosition.h"

#include <vector>

#include "cli/ToolSupport.h"
#include "game/SquareWeights.h"
#include "game/Text.h"

namespace wexel::tool {

namespace {

// The 5 counts the board, MoveNumber, the weights letter and the hint pair; the schedule is read
// from fields[5] on.
constexpr int FieldCount = 5 + ScheduleSize;
constexpr int HintLimit = 99;

} // namespace

std::optional<SearchPosition> ParseSearchPosition(std::string_view line, std::string& error) {
    const std::vector<std::string_view> fields = Words(line);
    if (fields.size() != FieldCount) {
        error = "expected " + std::to_string(FieldCount) + " fields, found " +
                std::to_string(fields.size());
        return std::nullopt;
    }
    SearchPosition p;
    if (fields[0].size() != 64) {
        error = "the board needs 64 squares, found " + std::to_string(fields[0].size());
        return std::nullopt;
    }
    for (const char c : fields[0]) {
        if (c != '.' && c != 'C' && c != 'H') {
            error = "the board holds " + Quoted(std::string_view(&c, 1)) +
                    "; only '.', 'C' and 'H' are allowed";
            return std::nullopt;
        }
    }
    p.Board = std::string(fields[0]);
    // Fills in `error` itself when the text is no integer or out of range, so callers only have to
    // return.
    const auto number = [&](std::string_view text, int low, int high, const char* what) {
        const std::optional<int> v = ParseInteger(text, low, high);
        if (!v) {
            error = std::string(what) + " " + Quoted(text) + " is not an integer in " +
                    std::to_string(low) + ".." + std::to_string(high);
        }
        return v;
    };
    const std::optional<int> moveNumber = number(fields[1], -64, 127, "MoveNumber");
    if (!moveNumber) return std::nullopt;
    p.MoveNumber = *moveNumber;
    if (fields[2].size() != 1 ||
        (fields[2][0] != 'I' && fields[2][0] != 'E' && fields[2][0] != 'Z')) {
        error = "weights " + Quoted(fields[2]) + " are not I, E or Z";
        return std::nullopt;
    }
    p.Weights = fields[2][0];
    const std::optional<int> hintColumn = number(fields[3], -HintLimit, HintLimit, "hint column");
    if (!hintColumn) return std::nullopt;
    const std::optional<int> hintRow = number(fields[4], -HintLimit, HintLimit, "hint row");
    if (!hintRow) return std::nullopt;
    p.HintColumn = *hintColumn;
    p.HintRow = *hintRow;
    for (int i = 0; i < ScheduleSize; ++i) {
        const std::string what = "schedule value s" + std::to_string(i);
        const std::optional<int> v = number(fields[5 + i], 0, 127, what.c_str());
        if (!v) return std::nullopt;
        p.Schedule[i] = *v;
    }
    return p;
}

// Starting from the reset grid makes the result independent of the weights `g` had, which lets
// WeightGridOf try one letter after another on the same scratch state. A letter other than E or Z
// leaves the reset grid.
void SetWeightGrid(GameState& g, char weights) {
    ResetSquareWeights(g);
    if (weights == 'E') {
        // The endgame grid as the game first writes it, at move 40.
        const int n = g.MoveNumber;
        g.MoveNumber = 40;
        ApplyEndgameWeights(g);
        // StateOf has already set the position's own MoveNumber by the time it calls here, so the
        // borrowed 40 must not remain.
        g.MoveNumber = n;
    } else if (weights == 'Z') {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) g.SquareWeights[SquareOf(x, y)] = 0;
        }
    }
}

namespace {

// Compares the 64 playing squares only; weights stored for border cells play no part.
bool SameGrid(const GameState& a, const GameState& b) {
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (a.SquareWeights[SquareOf(x, y)] != b.SquareWeights[SquareOf(x, y)]) return false;
        }
    }
    return true;
}

} // namespace

// Judges by the weights alone, whatever MoveNumber says. One differing square rules a grid out,
// and 'X' is the answer when all three are ruled out.
char WeightGridOf(const GameState& g) {
    auto grid = std::make_unique<GameState>();
    for (const char name : {'I', 'E', 'Z'}) {
        SetWeightGrid(*grid, name);
        if (SameGrid(g, *grid)) return name;
    }
    return 'X';
}

// Needs a board of exactly 64 characters, as ParseSearchPosition and PositionOf supply; a default
// SearchPosition has an empty one and must not be passed.
std::unique_ptr<GameState> StateOf(const SearchPosition& p) {
    auto g = std::make_unique<GameState>();
    ClearGameState(*g);
    // Marks the border cells as well, which the loop over the 64 characters never reaches.
    for (int s = 0; s < BoardSize; ++s) g->Board[s] = IsPlayingSquare(s) ? Empty : Border;
    for (int i = 0; i < 64; ++i) {
        const char c = p.Board[i];
        // The row runs fastest: index 10 gives column 10 / 8 + 1 = 2 and row 10 % 8 + 1 = 3.
        const int s = SquareOf(i / 8 + 1, i % 8 + 1);
        g->Board[s] = c == 'C' ? ComputerCode : c == 'H' ? HumanCode : Empty;
        g->ComputerDiscs += c == 'C' ? 1 : 0;
        g->HumanDiscs += c == 'H' ? 1 : 0;
    }
    g->ComputerImage = 1;
    g->HumanImage = 2;
    g->MoveNumber = p.MoveNumber;
    for (int i = 0; i < ScheduleSize; ++i) g->LevelSchedule[i] = p.Schedule[i];
    SetWeightGrid(*g, p.Weights);
    g->Search.HintCandidateColumn = p.HintColumn;
    g->Search.HintCandidateRow = p.HintRow;
    return g;
}

SearchPosition PositionOf(const GameState& g) {
    SearchPosition p;
    // Columns outside and rows inside give the character order that StateOf decodes. A code that
    // is neither computer nor human is written as '.'.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int code = g.Board[SquareOf(x, y)];
            p.Board += code == ComputerCode ? 'C' : code == HumanCode ? 'H' : '.';
        }
    }
    p.MoveNumber = g.MoveNumber;
    p.Weights = WeightGridOf(g);
    p.HintColumn = g.Search.HintCandidateColumn;
    p.HintRow = g.Search.HintCandidateRow;
    for (int i = 0; i < ScheduleSize; ++i) p.Schedule[i] = g.LevelSchedule[i];
    return p;
}

// Writes the fields in the order ParseSearchPosition reads them, one blank apart. A line with
// weights 'X' is for reading only, since the parser accepts just I, E and Z.
std::string LineOf(const SearchPosition& p) {
    std::string line = p.Board + ' ' + std::to_string(p.MoveNumber) + ' ' + p.Weights + ' ' +
                       std::to_string(p.HintColumn) + ' ' + std::to_string(p.HintRow);
    for (const int v : p.Schedule) line += ' ' + std::to_string(v);
    return line;
}

} // namespace wexel::tool
