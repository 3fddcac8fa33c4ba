// A long line of play on the real program in an X server, through real X
// input: thirty hand-overs from board setup ("Setup Board", then "white" or
// "black", the computer taking the colour whose turn it is), then the game
// played out by the human, then stepped through with the buttons: "|<" and
// ">" step by step to the end, "<" step by step back, ">|" to the end again.
// Every step shows a new position and the last one is the end of the game.
//
// Usage: LongLineDriver <wexel>; run inside an X server (xvfb-run). Every
// wait is bounded.
#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Discs;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::Xdotool;
using wexel::test::XSession;

bool Has(const BoardText& b, char c) {
    return b.find(c) != BoardText::npos;
}

// The board without the move markers, which navigation shows or not by
// whose turn it is.
BoardText Discless(BoardText b) {
    for (char& c : b) c = c == '*' ? '.' : c;
    return b;
}

void Press(const XSession& s, int left, int top) {
    const QPoint at = s.onScreen(left, top);
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The board once it has read the same for half a second.
BoardText Settled(const XSession& s, const char* what) {
    BoardText last;
    int same = 0;
    return s.waitForBoard(what, 30, [&](const BoardText& b) {
        same = b == last && !Has(b, '?') ? same + 1 : 0;
        last = b;
        return same >= 3;
    });
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: LongLineDriver <wexel>\n");
        return 2;
    }
    Step("waiting for the window");
    XSession s(QString::fromLocal8Bit(argv[1]));
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return Discs(b) == 4; });
    Xdotool({"windowfocus", "--sync", s.windowId()});

    Step("thirty hand-overs from board setup");
    bool computerWhite = true;
    for (int i = 0; i < 30; ++i) {
        const int before = Discs(s.board());
        // Setup Board: above Quit at the end of the Game menu.
        Xdotool({"key", "alt+g", "key", "Up", "key", "Up", "key", "Return"});
        QThread::msleep(150);
        // The computer takes the other colour: "black" below "white".
        Press(s, 240 + 24, (computerWhite ? 432 : 408) + 12);
        computerWhite = !computerWhite;
        const BoardText after = Settled(s, "the computer's move after the hand-over");
        if (Discs(after) != before + 1) {
            XFail(QStringLiteral("hand-over %1: %2 discs after %3").arg(i).arg(Discs(after)).arg(before));
        }
    }

    Step("the game played out");
    const QPoint pass(184 + 28, 408 + 20);
    for (int round = 0; round < 80; ++round) {
        const BoardText before = Settled(s, "the human's turn");
        const std::size_t marker = before.find('*');
        if (marker != BoardText::npos) {
            s.clickCell(int(marker % 9) + 1, int(marker / 9) + 1);
        } else {
            Press(s, pass.x(), pass.y());
            QThread::msleep(300);
            if (Discs(Settled(s, "after PASS")) == Discs(before)) break;
        }
    }
    const BoardText end = Discless(Settled(s, "the end of the game"));
    if (Discs(end) < 60 && Has(end, '.')) {
        std::fprintf(stderr, "e2e: the game ended with %d discs\n", Discs(end));
    }

    // A hand-over records the position the computer's move left, so two
    // steps in a row can show the same picture; three presses without a
    // change are the end.
    const auto stepAll = [&](int left, std::set<BoardText>* seen) {
        BoardText shown = Discless(Settled(s, "the position shown"));
        int changes = 0;
        for (int still = 0, presses = 0; still < 3 && presses < 300; ++presses) {
            Press(s, left + 16, 416 + 12);
            const BoardText next = Discless(Settled(s, "the next position"));
            still = next == shown ? still + 1 : 0;
            if (next != shown) ++changes;
            if (seen && !seen->count(next)) {
                if (left == 40) XFail("< shows a position > did not");
                seen->insert(next);
            }
            shown = next;
        }
        return std::make_pair(changes, shown);
    };
    Step("|< and > step by step to the end");
    Press(s, 8 + 16, 416 + 12);
    std::set<BoardText> seen{Discless(Settled(s, "the first position"))};
    const auto [forward, last] = stepAll(72, &seen);
    if (last != end) XFail("> does not lead to the end of the game");
    std::fprintf(stderr, "e2e: %d changes forward, %zu positions\n", forward, seen.size());
    if (forward < 55) XFail(QStringLiteral("only %1 changes forward").arg(forward));

    Step("< step by step back, >| to the end");
    const auto [back, first] = stepAll(40, &seen);
    if (back != forward - 1) {
        XFail(QStringLiteral("%1 changes back for %2 forward").arg(back).arg(forward));
    }
    Press(s, 104 + 16, 416 + 12);
    if (Discless(Settled(s, "the last position")) != end) XFail(">| does not show the end");
    Step("done");
    return 0;
}
