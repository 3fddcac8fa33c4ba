// The real program resized through X (xdotool windowsize): the board read
// off the screen at the new size is the game, a click at the new size plays
// the square under it, and View.ini keeps the size for the next start.
//
// Usage: ResizeDriver <wexel>; run inside an X server (xvfb-run).
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

constexpr double Scale = 1.5;

using wexel::test::StartBoard;

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ResizeDriver <wexel>\n");
        return 2;
    }

    Step("waiting for the window");
    XSession s(QString::fromLocal8Bit(argv[1]));
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return b == StartBoard; });

    Step("resizing the window");
    const int menu = s.frame().height() - wexel::ClientHeight;
    const QSize size(int(wexel::ClientWidth * Scale), menu + int(wexel::ClientHeight * Scale));
    s.resizeTo(size, Scale);
    s.waitForBoard("the start position at the new size", 30,
                   [](const BoardText& b) { return b == StartBoard; });

    Step("clicking a marked square at the new size");
    s.clickCell(6, 5);
    const BoardText played =
        s.waitForBoard("the computer's answer to f5", 60, [](const BoardText& b) {
            return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos;
        });
    if (wexel::test::At(played, 6, 5) != 'x') XFail("the click did not play f5");

    Step("quitting");
    const QString settings = s.settingsPath();
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "ctrl+q"});
    if (!s.process().waitForFinished(30000)) XFail("wexel did not end when its window closed");
    QFile view(settings.section('/', 0, -2) + QStringLiteral("/View.ini"));
    if (!view.open(QIODevice::ReadOnly) || !view.readAll().contains("Scale=1500"))
        XFail("View.ini does not keep the board's size");

    Step("done");
    return 0;
}
