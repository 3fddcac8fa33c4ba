// The status line under the controls: the colour each side plays and, in
// words, whose turn it is, the computer's pass, the result, or what the
// buttons of board setup do.
#pragma once

#include <string>

#include "game/GameState.h"

namespace wexel {

inline constexpr const char* YourMoveText = "Your move";
inline constexpr const char* ThinkingText = "Wexel is thinking";
inline constexpr const char* ComputerPassedText = "Wexel passes: your move";
inline constexpr const char* HumanMustPassText = "No move for you: press PASS";
inline constexpr const char* HumanHasNoMoveText = "No move for you";
inline constexpr const char* ComputerToMoveText = "Wexel's move: press > to see it";
inline constexpr const char* ComputerToMoveAtEndText = "Wexel's move";
inline constexpr const char* SetupText =
    "Setup: click squares to edit; white/black: wexel takes it and moves";

struct StatusLine {
    // The image cells of the two sides' colours (LightDisc or DarkDisc).
    int ComputerImage = 0;
    int HumanImage = 0;
    // Whether the two sides are shown; in board setup the colours are still
    // to be chosen.
    bool ShowsSides = true;
    std::string Text;
    // The level the computer plays at, as the Level menu names it.
    std::string Level;

    bool operator==(const StatusLine&) const = default;
};

// "Game over: wexel 40, you 24".
std::string GameOverText(int computerDiscs, int humanDiscs);

// Neither side can move, or the board is full, or one side has no disc.
bool GameIsOver(const GameState& g);

// The human has no move and it is the human's turn to pass: in the
// position as it stands or after the computer's move that led to it.
bool HumanMustPass(const GameState& g);

// The Level menu's name of level `number` (4..9), without the blanks some
// captions end in; empty for another number.
std::string LevelName(int number);

// The line for the game as it stands; `thinking` while the computer's search
// runs.
StatusLine StatusOf(const GameState& g, bool thinking);

} // namespace wexel
