// A game as it is kept and shared: the whole game state together with the
// few things of the game that the window holds (whether the start options
// are still offered, the Invert discs check mark, the PASS button, what the
// result label says). Reading a game file, a transcript or a position fills
// one of these completely before anything on screen changes, so that a bad
// text changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/GameState.h"

namespace wexel {

// What a game from another program may name besides its moves: the
// players, when and where it was played, and its result as written there.
// Kept with the game so that a saved file carries them on.
struct GameTags {
    std::string blackPlayer;
    std::string whitePlayer;
    std::string date;
    std::string place;
    std::string result;

    bool empty() const {
        return blackPlayer.empty() && whitePlayer.empty() && date.empty() && place.empty() &&
               result.empty();
    }
    bool operator==(const GameTags&) const = default;
};

struct WindowMarks {
    // "Switch colors" and "Invert discs" are enabled; the game enables and
    // disables the two together.
    std::int32_t StartOptions = 0;
    std::int32_t InvertChecked = 0;
    std::int32_t PassShown = 0;
    std::int32_t Result = 0; // a ResultLabel
};

class SavedGame {
public:
    // A cleared game state (every field 0) and no marks.
    SavedGame();
    // A byte-for-byte copy of g, padding included, so that two copies of the
    // same game compare equal as a whole.
    SavedGame(const GameState& g, const WindowMarks& marks);

    GameState& game() { return *state_; }
    const GameState& game() const { return *state_; }

    WindowMarks window;
    GameTags tags;

private:
    std::unique_ptr<GameState> state_;
};

// What reading a text gives: a game, or the line, the column and the reason
// why the text is not one.
struct ReadResult {
    std::optional<SavedGame> game;
    // 0 when the fault belongs to no single line (an empty text).
    int line = 0;
    // Counted in bytes from 1 at the start of the line; 0 when not known.
    int column = 0;
    std::string error;
    // With a game: what the player should know of it, such as the other
    // games of a file that holds several.
    std::string notice;

    static ReadResult Fault(int line, std::string what) { return Fault(line, 0, std::move(what)); }
    static ReadResult Fault(int line, int column, std::string what) {
        ReadResult r;
        r.line = line;
        r.column = column;
        r.error = std::move(what);
        return r;
    }
};

// Copies a whole game state byte for byte.
void CopyGameState(GameState& to, const GameState& from);

} // namespace wexel
