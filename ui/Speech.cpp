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

ControlSpeech SpeechOf(Control control) {
    switch (control) {
    case Control::lblhdisc:
        return {nullptr, "Discs of wexel"};
    case Control::lblpdisc:
        return {nullptr, "Your discs"};
    case Control::lblover:
        return {nullptr, "Result of the game"};
    case Control::dxButton1:
        return {"First position", "Shows the first position of the game"};
    case Control::dxButton2:
        return {"Take back", "Takes back the last move"};
    case Control::dxButton3:
        return {"Forward", "Plays a move taken back again"};
    case Control::dxButton4:
        return {"Last position", "Shows the last position of the game"};
    case Control::Hintb:
        return {"Hint", "Marks the reply the computer expects from you"};
    case Control::btnpass:
        return {"Pass", "You have no move: the computer moves again"};
    case Control::white:
        return {"Wexel takes white", "Ends the setup: the computer plays white and moves now"};
    case Control::black:
        return {"Wexel takes black", "Ends the setup: the computer plays black and moves now"};
    case Control::putwhite:
        return {"White disc", "In setup, a click on a square places a white disc"};
    case Control::putblack:
        return {"Black disc", "In setup, a click on a square places a black disc"};
    case Control::putnothing:
        return {"Empty square", "In setup, a click on a square empties it"};
    case Control::moveprogress:
        return {"Computer's search", "How far the computer has searched for its move"};
    default:
        return {nullptr, nullptr};
    }
}

} // namespace wexel
