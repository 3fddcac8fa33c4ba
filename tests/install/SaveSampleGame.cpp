// Writes a game file as "Save game..." writes it, for the install test to
// hand to the desktop's file-type tools: the game after the moves given as
// the second argument, in the file named by the first.
#include <cstdio>
#include <fstream>

#include "game/GameFile.h"
#include "game/GameText.h"
#include "game/SavedGame.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save-sample-game FILE MOVES\n");
        return 2;
    }
    const wexel::ReadResult read = wexel::ReadGameText(argv[2], wexel::SavedGame());
    if (!read.game) {
        std::fprintf(stderr, "save-sample-game: %s\n", read.error.c_str());
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << wexel::WriteGameFile(*read.game);
    out.close();
    return out ? 0 : 1;
}
