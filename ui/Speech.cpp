#include "ui/Speech.h"

#include "game/GameState.h"
#include "game/Transcript.h"
#include "ui/Analysis.h"

namespace wexel {

std::string SquareName(int column, int row) {
    return SquareName(SquareOf(column, row));
}

std::string CellContent(int image) {
    switch (image) {
    case EmptyCell:
        return "empty";
    case LightDisc:
        return "white";
    case DarkDisc:
        return "black";
    case MoveMarker:
        return "empty, legal move";
    case HintMarker:
        return "hint";
    case LightDiscLastMove:
        return "white, last move";
    case DarkDiscLastMove:
        return "black, last move";
    }
    return "unknown";
}

std::string CellText(int column, int row, int image) {
    return SquareName(column, row) + ", " + CellContent(image);
}

std::string ValueSpeech(int value, bool best) {
    return "value " + ValueText(value) + (best ? ", best move" : "");
}

std::string WinDrawLossSpeech(int value, bool best) {
    return std::string(value > 0 ? "win" : value < 0 ? "loss" : "draw") + (best ? ", best move" : "");
}

std::string CellWithValue(const std::string& cell, const std::string& value) {
    return cell + ", " + value;
}

std::string PlayedText(Side side, int square) {
    const bool human = side == Side::Human;
    if (square == 0) return human ? "You pass" : "Wexel passes";
    return (human ? "You played " : "Wexel played ") + SquareName(square / 10, square % 10);
}

std::string ResultText(std::string_view lblover) {
    const auto first = lblover.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = lblover.find_last_not_of(' ');
    return "Game over: " + std::string(lblover.substr(first, last - first + 1));
}

} // namespace wexel
