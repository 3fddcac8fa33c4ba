// What the window shows of the game besides the board and the counts:
// whether the start options are offered, whether PASS is shown, and what the
// result label says. The game keeps these itself (GameState::Shown), written
// together with the controls, so that a saved game never has to read them
// back from the widgets.
#pragma once

#include <cstdint>

namespace wexel {

class Window;
struct GameState;

// What the result label lblover shows: nothing (as after start-up), the
// eleven blanks of New game, the twelve blanks of take back and of the jump
// to the first position, or a result.
enum class ResultLabel : int {
    Nothing,
    NewGameBlanks,
    TakeBackBlanks,
    ComputerWins,
    HumanWins,
    Draw
};
inline constexpr int ResultLabelCount = 6;

inline constexpr const char* NewGameBlanksText = "           ";
inline constexpr const char* TakeBackBlanksText = "            ";
inline constexpr const char* ComputerWinsText = "wexel wins ";
inline constexpr const char* HumanWinsText = "you win    ";
inline constexpr const char* DrawText = "it's a draw";

// The text lblover shows for `result`; "" for a value outside the enum.
const char* ResultLabelText(ResultLabel result);

// The result of a finished game with these counts.
inline constexpr ResultLabel ResultOf(int computerDiscs, int humanDiscs) {
    return computerDiscs > humanDiscs   ? ResultLabel::ComputerWins
           : humanDiscs > computerDiscs ? ResultLabel::HumanWins
                                        : ResultLabel::Draw;
}

struct ShownFacts {
    // "Switch colors" and "Invert discs" are enabled; the game enables and
    // disables the two together.
    std::int32_t StartOptions;
    std::int32_t PassShown;
    std::int32_t Result; // a ResultLabel
};

// Each sets the control and the fact together.
void OfferStartOptions(GameState& g, Window& w, bool offered);
void ShowPass(GameState& g, Window& w, bool shown);
void ShowResult(GameState& g, Window& w, ResultLabel result);

} // namespace wexel
