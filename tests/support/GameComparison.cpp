#include "support/GameComparison.h"

#include <cstring>

namespace wexel::test {

namespace {

template <typename T> bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

std::unique_ptr<GameState> KeptPart(const GameState& g) {
    auto k = std::make_unique<GameState>();
    CopyGameState(*k, g);
    k->ClickColumn = k->ClickRow = 0;
    k->MoveSquare = k->HumanMoveDone = 0;
    k->CurrentSquare = k->FlipCount = k->BlockedDirections = 0;
    std::memset(k->FlipList, 0, sizeof k->FlipList);
    k->SearchPhase = k->EmptyCount = k->Penalty = 0;
    std::memset(k->EmptySquares, 0, sizeof k->EmptySquares);
    // The search keeps only its carried hint reply from one search to the
    // next; everything else it writes afresh, and its counters only count.
    const std::int32_t column = k->Search.HintCandidateColumn;
    const std::int32_t row = k->Search.HintCandidateRow;
    std::memset(&k->Search, 0, sizeof k->Search);
    k->Search.HintCandidateColumn = column;
    k->Search.HintCandidateRow = row;
    for (int n = 0; n < RecordSize; ++n) {
        if (k->RecordInLine[n] == 0) std::memset(&k->GameRecord[n], 0, sizeof k->GameRecord[n]);
    }
    return k;
}

std::string Differences(const GameState& a, const GameState& b) {
    const std::unique_ptr<GameState> x = KeptPart(a);
    const std::unique_ptr<GameState> y = KeptPart(b);
    if (std::memcmp(x.get(), y.get(), sizeof(GameState)) == 0) return {};
    std::string out;
    const auto note = [&](bool same, const std::string& name) {
        if (!same) out += (out.empty() ? "" : ", ") + name;
    };
    note(Same(x->Board, y->Board), "Board");
    note(Same(x->SquareWeights, y->SquareWeights), "SquareWeights");
    note(x->ComputerDiscs == y->ComputerDiscs && x->HumanDiscs == y->HumanDiscs, "counts");
    note(x->MoveNumber == y->MoveNumber, "MoveNumber");
    note(x->RecordLength == y->RecordLength, "RecordLength");
    for (int n = 0; n < RecordSize; ++n) {
        note(Same(x->GameRecord[n], y->GameRecord[n]), "entry " + std::to_string(n));
    }
    note(Same(x->RecordInLine, y->RecordInLine), "RecordInLine");
    note(Same(x->HumanToMove, y->HumanToMove), "HumanToMove");
    note(x->HumanToMoveOutside == y->HumanToMoveOutside, "HumanToMoveOutside");
    note(x->LastMove == y->LastMove, "LastMove");
    note(Same(x->SidePassed, y->SidePassed), "SidePassed");
    note(x->HumanPassFlag == y->HumanPassFlag, "HumanPassFlag");
    note(x->ComputerPassFlag == y->ComputerPassFlag, "ComputerPassFlag");
    note(x->HintBlocked == y->HintBlocked, "HintBlocked");
    note(x->SetupModeOn == y->SetupModeOn, "SetupModeOn");
    note(x->ShowMovesOn == y->ShowMovesOn, "ShowMovesOn");
    note(x->ComputerImage == y->ComputerImage && x->HumanImage == y->HumanImage, "images");
    note(Same(x->LegalMap, y->LegalMap), "LegalMap");
    note(x->LevelNumber == y->LevelNumber, "LevelNumber");
    note(Same(x->LevelSchedule, y->LevelSchedule), "LevelSchedule");
    note(x->SetupPiece == y->SetupPiece, "SetupPiece");
    note(x->HintColumn == y->HintColumn && x->HintRow == y->HintRow, "hint square");
    note(x->Search.HintCandidateColumn == y->Search.HintCandidateColumn &&
             x->Search.HintCandidateRow == y->Search.HintCandidateRow,
         "hint candidate");
    return out.empty() ? "a field the comparison does not name" : out;
}

std::string Differences(const SavedGame& a, const SavedGame& b) {
    std::string out = Differences(a.game(), b.game());
    const WindowMarks& x = a.window;
    const WindowMarks& y = b.window;
    const auto note = [&](bool same, const char* name) {
        if (!same) out += std::string(out.empty() ? "" : ", ") + name;
    };
    note(x.StartOptions == y.StartOptions, "start options");
    note(x.InvertChecked == y.InvertChecked, "Invert discs check mark");
    note(x.PassShown == y.PassShown, "PASS button");
    note(x.Result == y.Result, "result label");
    return out;
}

std::string WindowDifferences(const RecordingWindow& a, const RecordingWindow& b) {
    std::string out;
    const auto note = [&](bool same, const std::string& what) {
        if (!same) out += (out.empty() ? "" : ", ") + what;
    };
    for (int i = 0; i < ControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        const std::string name = "control " + std::to_string(i);
        note(a.visible(c) == b.visible(c), "visibility of " + name);
        note(a.enabled(c) == b.enabled(c), "enabled state of " + name);
        note(a.isChecked(c) == b.isChecked(c), "check mark of " + name);
        note(a.textOf(c) == b.textOf(c),
             "text of " + name + ": \"" + a.textOf(c) + "\" / \"" + b.textOf(c) + "\"");
    }
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            note(a.picture().at(x, y) == b.picture().at(x, y),
                 "cell " + std::to_string(x) + "," + std::to_string(y));
        }
    }
    return out;
}

} // namespace wexel::test
