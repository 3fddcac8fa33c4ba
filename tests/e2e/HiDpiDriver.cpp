// Plays the real program at a device pixel ratio of 2 in an X server:
// starts `wexel` with QT_SCALE_FACTOR=2, reads the board off screenshots at
// device resolution (every cell must be the picture drawn for ratio 2),
// checks that a disc's edge carries detail of its own device pixels, plays
// a move typed on the keyboard and one clicked, with real X input.
//
// Usage: HiDpiDriver <wexel>; run inside an X server (xvfb-run).
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "resources/Pictures.h"
#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

constexpr double Scale = 2;

using wexel::test::StartBoard;

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: HiDpiDriver <wexel>\n");
        return 2;
    }

    Step("waiting for the window");
    wexel::test::XSessionSetup setup;
    setup.scale = Scale;
    XSession s(QString::fromLocal8Bit(argv[1]), setup);
    if (s.frame().width() != int(wexel::ClientWidth * Scale)) {
        XFail(QStringLiteral("the window is %1 device pixels wide").arg(s.frame().width()));
    }
    s.waitForBoard("the start position drawn for ratio 2", 60,
                   [](const BoardText& b) { return b == StartBoard; });

    Step("looking at the disc on d4");
    const QPoint corner = s.onScreen(wexel::CellLeft(4), wexel::CellTop(4));
    const QImage disc =
        XSession::screen().copy(QRect(corner, QSize(wexel::CellSize, wexel::CellSize) * Scale));
    const QImage drawn = wexel::pictures::DrawCell(wexel::LightDisc, {Scale});
    if (disc.convertToFormat(QImage::Format_RGB32) != drawn.convertToFormat(QImage::Format_RGB32))
        XFail("the disc on d4 is not the picture drawn for ratio 2");
    if (wexel::test::DetailedDiscBlocks(disc) < 150)
        XFail("the disc's edge is a picture of ratio 1 enlarged");

    Step("typing f5");
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "f", "5"});
    const BoardText typed =
        s.waitForBoard("the computer's answer to f5", 60, [](const BoardText& b) {
            return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos;
        });
    if (wexel::test::At(typed, 6, 5) != 'x') XFail("f5 is not black");

    Step("clicking a marked square");
    const std::size_t marker = typed.find('*');
    if (marker == BoardText::npos) XFail("no legal move shown");
    s.clickCell(int(marker % 9) + 1, int(marker / 9) + 1);
    s.waitForBoard("the computer's answer to the click", 60, [](const BoardText& b) {
        return wexel::test::Discs(b) == 8 && b.find('?') == BoardText::npos;
    });

    Step("done");
    return 0;
}
