// Plays the real program in an X server through real X input events: starts
// `wexel` with a configuration folder of its own, clicks a move with
// xdotool, reads the board off screenshots of the X screen, uses two
// shortcuts, and checks the settings file. With a second argument it plays a
// few more moves and saves a picture of the window there.
//
// Usage: e2e_driver <wexel> [<screenshot.png>]; run inside an X server
// (xvfb-run). Every wait is bounded.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>

#include <cstdio>
#include <optional>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::XFail;
using wexel::test::XSession;

void Step(const char* what) {
    std::fprintf(stderr, "e2e: %s\n", what);
}

QString SettingsText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WaitForLevel(const QString& settings, int number) {
    const QString line = QStringLiteral("Number=%1").arg(number);
    wexel::test::WaitFor<bool>("the level in the settings file", 20, [&]() -> std::optional<bool> {
        const QString text = SettingsText(settings);
        if (text.contains(QStringLiteral("[Level]")) && text.contains(line)) return true;
        return std::nullopt;
    });
}

const BoardText StartBoard =
    "......../......../...*..../..*ox.../...xo*../....*.../......../........";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: e2e_driver <wexel> [<screenshot.png>]\n");
        return 2;
    }

    Step("waiting for the window");
    XSession s(QString::fromLocal8Bit(argv[1]));
    const QRect frame = s.frame();
    if (frame.width() != wexel::ClientWidth || frame.height() <= wexel::ClientHeight) {
        XFail(QStringLiteral("the window is %1 x %2").arg(frame.width()).arg(frame.height()));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if ((frame.center() - screen.center()).manhattanLength() > 2)
        XFail("the window is not centred");
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(s.settingsPath(), 4);

    Step("playing 43");
    s.clickCell(4, 3);
    const BoardText answered = s.waitForBoard("the computer's answer", 60, [](const BoardText& b) {
        return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos &&
               b.find('*') != BoardText::npos;
    });
    if (wexel::test::At(answered, 4, 3) == '.') XFail("the move on 43 is not on the board");

    Step("choosing Expert (F2) and a new game (Ctrl+N)");
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "F2"});
    wexel::test::Xdotool({"key", "ctrl+n"});
    s.waitForBoard("the new game", 60, [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(s.settingsPath(), 5);

    if (argc == 3) {
        Step("playing three more moves for the picture");
        for (int move = 0; move < 3; ++move) {
            const BoardText before = s.board();
            const std::size_t marker = before.find('*');
            if (marker == BoardText::npos) XFail("no legal move shown");
            s.clickCell(int(marker % 9) + 1, int(marker / 9) + 1);
            const int discs = wexel::test::Discs(before) + 2;
            s.waitForBoard("the computer's answer", 60, [discs](const BoardText& b) {
                return wexel::test::Discs(b) == discs && b.find('?') == BoardText::npos;
            });
        }
        if (!XSession::screen().copy(frame).save(QString::fromLocal8Bit(argv[2]))) {
            XFail("cannot write the picture");
        }
    }

    Step("done");
    return 0;
}
