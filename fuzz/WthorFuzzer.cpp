// Each input is read as a WTHOR database, and as the players' and the
// tournaments' names beside one. Nothing may crash, read past the input or
// trip a sanitizer; a refused file must say why; every game listed must
// open or say why not, and one that opens must save and reopen to itself.
// A broken rule aborts, so that the fuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "game/Wthor.h"
#include "support/GameComparison.h"
#include "support/StartOfPlay.h"

namespace {

using namespace wexel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<std::string>> players = ReadWthorNames(bytes, WthorPlayerSize);
    const std::optional<std::vector<std::string>> tournaments =
        ReadWthorNames(bytes, WthorTournamentSize);
    const WthorRead read = ReadWthor(bytes);
    if (!read.base) {
        if (read.error.empty()) Fault("a database was refused without a reason");
        return 0;
    }
    const WthorNames names{players ? &*players : nullptr, tournaments ? &*tournaments : nullptr};
    const SavedGame current = test::StartOfPlay();
    // A few games of each input: the fuzzer varies them all the same.
    for (std::size_t i = 0; i < read.base->games.size() && i < 8; ++i) {
        if (WthorRow(*read.base, i, names).empty()) Fault("a game without its row");
        const ReadResult game = ReadWthorGame(*read.base, i, names, current);
        if (!game.game) {
            if (game.error.empty()) Fault("a game was refused without a reason");
            continue;
        }
        const std::string saved = WriteGameText(*game.game);
        const ReadResult reopened = ReadGameText(saved, current);
        if (!reopened.game) Fault("the saved game does not reopen: " + reopened.error);
        if (const std::string d = test::Differences(*reopened.game, *game.game); !d.empty()) {
            Fault("the reopened game differs: " + d);
        }
        if (reopened.game->tags != game.game->tags) Fault("the reopened game has other tags");
    }
    return 0;
}
