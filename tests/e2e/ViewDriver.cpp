// The View menu on the real program in an X server, through real X input:
// with every option off (a first run) a whole game looks as it always did,
// only the five plain board cells in a window of the same size; with "Last
// move" switched on by its shortcut, the computer's reply carries the marker
// on screen and the options file keeps the choice.
//
// Usage: e2e_view_driver <wexel>; run inside an X server (xvfb-run). Every
// wait is bounded.
#include <QFile>
#include <QGuiApplication>
#include <QRect>

#include <cstdio>
#include <optional>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Discs;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

bool Has(const BoardText& b, char c) {
    return b.find(c) != BoardText::npos;
}

// Only the five cells of the board as it always was.
bool Plain(const BoardText& b) {
    return !Has(b, '?') && !Has(b, 'O') && !Has(b, 'X');
}

int Marked(const BoardText& b) {
    int n = 0;
    for (const char c : b) n += c == 'O' || c == 'X' ? 1 : 0;
    return n;
}

// The board once the computer has answered: its reply and the markers of
// the human's next moves, or nothing more for a while (a pass, the end).
BoardText WaitForTheTurn(const XSession& s, int discsBefore) {
    BoardText last;
    int sameFor = 0;
    return s.waitForBoard("the computer's turn", 30, [&](const BoardText& b) {
        sameFor = b == last ? sameFor + 1 : 0;
        last = b;
        if (Has(b, '?') || Discs(b) <= discsBefore) return false;
        return (Discs(b) >= discsBefore + 2 && Has(b, '*')) || sameFor >= 5;
    });
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ViewDriver <wexel>\n");
        return 2;
    }

    Step("waiting for the window");
    XSession s(QString::fromLocal8Bit(argv[1]));
    const QRect frame = s.frame();
    if (frame.width() != wexel::ClientWidth) {
        XFail(QStringLiteral("the window is %1 wide on a first run").arg(frame.width()));
    }
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return Discs(b) == 4; });

    Step("a whole game with every option off");
    const QPoint pass = s.onScreen(184 + 28, 408 + 20);
    int moves = 0;
    for (int round = 0; round < 80; ++round) {
        const BoardText before = s.board();
        if (!Plain(before)) XFail("the board shows " + QString::fromStdString(before));
        const std::size_t marker = before.find('*');
        if (marker != BoardText::npos) {
            s.clickCell(int(marker % 9) + 1, int(marker / 9) + 1);
            ++moves;
        } else {
            // No move for the human: PASS, or the game is over.
            wexel::test::Xdotool(
                {"mousemove", QString::number(pass.x()), QString::number(pass.y()), "click", "1"});
            bool changed = false;
            for (int i = 0; i < 10 && !changed; ++i) {
                QThread::msleep(100);
                changed = Discs(s.board()) > Discs(before);
            }
            if (!changed) break;
        }
        const BoardText after = WaitForTheTurn(s, Discs(before));
        if (!Plain(after)) XFail("the board shows " + QString::fromStdString(after));
    }
    if (moves < 20) XFail(QStringLiteral("the game ended after %1 moves of the human").arg(moves));
    if (s.frame().size() != frame.size()) XFail("the window changed its size");
    std::fprintf(stderr, "e2e: the game took %d moves of the human\n", moves);

    Step("a new game with Last move on (Ctrl+L)");
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "ctrl+n"});
    s.waitForBoard("the new game", 30, [](const BoardText& b) { return Discs(b) == 4; });
    wexel::test::Xdotool({"key", "ctrl+l"});
    const QString options =
        s.settingsPath().replace(QStringLiteral("Rizuze.ini"), QStringLiteral("View.ini"));
    wexel::test::WaitFor<bool>("LastMove=1 in View.ini", 20, [&]() -> std::optional<bool> {
        if (FileText(options).contains(QStringLiteral("LastMove=1"))) return true;
        return std::nullopt;
    });

    const BoardText start = s.board();
    const std::size_t first = start.find('*');
    if (first == BoardText::npos) XFail("no legal move shown");
    const int column = int(first % 9) + 1, row = int(first / 9) + 1;
    s.clickCell(column, row);
    const BoardText answered = s.waitForBoard("the marked reply", 30, [](const BoardText& b) {
        return Discs(b) == 6 && !Has(b, '?') && Marked(b) == 1 && Has(b, '*');
    });
    const std::size_t mark = answered.find_first_of("OX");
    if (start[mark] != '.' || mark == first) XFail("the marker is not on the computer's reply");
    if (answered[mark] != 'O') XFail("the computer's white disc is not the one marked");

    Step("Last move off again (Ctrl+L)");
    wexel::test::Xdotool({"key", "ctrl+l"});
    s.waitForBoard("the plain board", 30,
                   [](const BoardText& b) { return Discs(b) == 6 && Plain(b); });
    if (s.frame().size() != frame.size()) XFail("Last move changed the window's size");

    Step("done");
    return 0;
}
