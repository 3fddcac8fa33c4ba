#include "ui/MoveList.h"

#include <algorithm>

#include "game/Navigation.h"
#include "game/Record.h"
#include "seam/Window.h"

namespace wexel {

namespace {

// The colours of the position after n moves: the entry's when it is in the
// line of play, else those of the game as it stands.
int ImageOf(const GameState& g, int n, int side) {
    const bool recorded = InLine(g, n) && n != g.MoveNumber;
    const int computer = recorded ? g.GameRecord[n].ComputerImage : g.ComputerImage;
    const int human = recorded ? g.GameRecord[n].HumanImage : g.HumanImage;
    return side == ComputerCode ? computer : human;
}

MoveListItem EntryItem(const GameState& g, int n) {
    const RecordEntry& e = g.GameRecord[n];
    MoveListItem item;
    item.Entry = n;
    item.Shown = n == g.MoveNumber;
    item.Reachable = CanShowEntry(g, n);
    item.Text = std::to_string(n) + ". ";
    if (IsPlayingSquare(e.LastMove)) {
        item.Text += SquareName(e.LastMove);
        const int mover = e.Board[e.LastMove];
        item.Image = mover == ComputerCode ? e.ComputerImage : e.HumanImage;
    } else {
        item.Text += "set up";
    }
    return item;
}

} // namespace

MoveList MoveListOf(const GameState& g) {
    MoveList list;
    const int last = std::min(RecordSize - 1, std::max(g.RecordLength, g.MoveNumber));
    for (int n = 0; n <= last; ++n) {
        if (InLine(g, n)) list.push_back(EntryItem(g, n));
        if (const int side = PassIn(g, n); side != 0) {
            MoveListItem pass;
            pass.Text = "pass";
            pass.Image = ImageOf(g, n, side);
            list.push_back(pass);
        }
    }
    return list;
}

bool CanShowEntry(const GameState& g, int n) {
    if (!InLine(g, n) || n == g.MoveNumber) return false;
    // Every entry of the line lies at or below RecordLength.
    if (n > g.MoveNumber) return true;
    if (g.MoveNumber < 3) return false;
    return n >= 2 || n == LowestInLine(g, 1);
}

void ShowEntry(GameState& g, Window& w, int n) {
    if (!CanShowEntry(g, n)) return;
    const auto step = [&](void (*command)(GameState&, Window&)) {
        const int before = g.MoveNumber;
        command(g, w);
        return g.MoveNumber != before;
    };
    if (n > g.MoveNumber) {
        while (g.MoveNumber < n && step(forward)) {
        }
    } else if (n >= 2) {
        while (g.MoveNumber > n && step(takeback)) {
        }
    } else {
        startpositionClick(g, w);
    }
}

} // namespace wexel
