// The real program while the computer thinks for a long time: a position
// with sixteen empty squares, set up at Grand Master and handed to the
// computer after move 44, which it searches sixteen plies deep (a minute
// on one thread). While it thinks, the board uncovered by another window
// is painted again at once; the window manager's close request (the
// WM_DELETE_WINDOW message, sent here with Xlib as a window manager sends
// it) ends the program within a second, with exit status 0 and the
// settings file as it was. With --server-lost the X server itself is
// stopped instead while the computer thinks: the program ends within a
// second too (with Qt's exit status for a lost display), the settings file
// as it was.
//
// Usage: CloseWhileThinkingDriver <wexel> [--server-lost]; run inside an X
// server (xvfb-run). Every wait is bounded.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <optional>

#include <sys/types.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::WaitFor;
using wexel::test::XFail;
using wexel::test::Xdotool;
using wexel::test::XSession;

// Black (X) to move, so that the human plays black and the computer white;
// "white" in setup mode then hands the position to the computer.
constexpr const char* Position =
    "-OXXOOXXOX-OOXX--O-XX-OOXXOO-O-OO-X-XO-OXOO--OXXXXO-XXOXOX--XOOO X\n";

QByteArray Settings(const XSession& s) {
    QFile file(s.settingsPath());
    if (!file.open(QIODevice::ReadOnly)) XFail("the settings file cannot be read");
    return file.readAll();
}

QImage ProgressBar(const XSession& s) {
    return XSession::screen().copy(QRect(s.onScreen(8, 448), QSize(57, 9)));
}

void Click(QPoint at) {
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// A plain window of another program over the board, and taken away again.
class Cover {
public:
    Cover(Display* display, QRect area) : display_(display) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
        window_ = XCreateWindow(display, DefaultRootWindow(display), area.x(), area.y(),
                                unsigned(area.width()), unsigned(area.height()), 0,
                                CopyFromParent, InputOutput, CopyFromParent,
                                CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display, window_);
        XSync(display, False);
    }
    ~Cover() {
        XDestroyWindow(display_, window_);
        XSync(display_, False);
    }

private:
    Display* display_;
    Window window_;
};

// What a window manager sends when the user closes the window.
void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The process of the X server this driver runs in: the Xvfb whose display
// argument is $DISPLAY.
pid_t XServerProcess() {
    const QByteArray display = qgetenv("DISPLAY");
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number) continue;
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> arguments = file.readAll().split('\0');
        if (arguments.size() >= 2 && arguments[0].endsWith("Xvfb") && arguments[1] == display) {
            return pid;
        }
    }
    XFail(QStringLiteral("no Xvfb process for display ") + QString::fromLocal8Bit(display));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool serverLost = argc == 3 && QByteArray(argv[2]) == "--server-lost";
    if (argc != 2 && !serverLost) {
        std::fprintf(stderr, "usage: CloseWhileThinkingDriver <wexel> [--server-lost]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) XFail("no X display");

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("endgame.txt"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(Position) < 0) XFail("cannot write");
    }

    Step("opening the position");
    XSession s(QString::fromLocal8Bit(argv[1]), wexel::test::WithArguments({file}));
    const BoardText position = s.waitForBoard("the position", 20, [](const BoardText& b) {
        return wexel::test::Discs(b) == 48;
    });
    Xdotool({"windowfocus", "--sync", s.windowId()});
    // Grand Master, chosen but not stored: closing at any other moment
    // would store it.
    Xdotool({"key", "F4"});
    QThread::msleep(200);
    const QByteArray settings = Settings(s);

    Step("setup mode, then \"white\": the computer plays white and thinks");
    const QImage idleBar = ProgressBar(s);
    const QPoint gameMenu(s.client().x() + 20, s.frame().top() + (s.client().y() - s.frame().top()) / 2);
    Click(gameMenu);
    QThread::msleep(300);
    // Setup Board, above Quit at the end of the Game menu.
    Xdotool({"key", "Up", "key", "Up", "key", "Return"});
    QThread::msleep(300);
    Click(s.onScreen(240 + 24, 408 + 12));
    WaitFor<bool>("the search to start", 10, [&]() -> std::optional<bool> {
        if (ProgressBar(s) != idleBar) return true;
        return std::nullopt;
    });
    const BoardText thinking = s.board();
    if (wexel::test::Discs(thinking) != 48) {
        XFail(QStringLiteral("the board during the think: ") + QString::fromStdString(thinking));
    }

    Step("covering the board with another window, then uncovering it");
    const QRect board(s.onScreen(5, 16), QSize(385, 385));
    {
        Cover cover(display, board);
        QThread::msleep(300);
        if (s.board() == thinking) XFail("the cover does not show over the board");
    }
    QElapsedTimer uncovered;
    uncovered.start();
    WaitFor<bool>("the board to be painted again", 2, [&]() -> std::optional<bool> {
        if (s.board() == thinking) return true;
        return std::nullopt;
    });
    if (uncovered.elapsed() > 500) {
        XFail(QStringLiteral("the board came back after %1 ms").arg(uncovered.elapsed()));
    }
    if (ProgressBar(s) == idleBar || !s.running()) XFail("the think ended before the close");

    if (serverLost) {
        // Nothing here touches the display after this: the driver's own
        // connection goes with the server.
        Step("stopping the X server while the computer thinks");
        const pid_t server = XServerProcess();
        QElapsedTimer lost;
        lost.start();
        if (::kill(server, SIGTERM) != 0) XFail("the X server cannot be stopped");
        if (!s.process().waitForFinished(1000)) {
            XFail(QStringLiteral("still running a second after the X server ended"));
        }
        std::fprintf(stderr, "e2e: ended %lld ms after the X server, exit status %d\n",
                     static_cast<long long>(lost.elapsed()), s.process().exitCode());
        if (s.process().exitStatus() != QProcess::NormalExit) XFail("the program crashed");
        if (Settings(s) != settings) XFail("the settings file changed");
        Step("done");
        std::fflush(stderr);
        // The display is gone: no clean-up of the driver's own connection.
        std::_Exit(0);
    }

    Step("closing the window while the computer thinks");
    QElapsedTimer closing;
    closing.start();
    SendDeleteWindow(display, Window(s.windowId().toULong()));
    if (!s.process().waitForFinished(1000)) {
        XFail(QStringLiteral("still running a second after the close request"));
    }
    std::fprintf(stderr, "e2e: ended %lld ms after the close request\n",
                 static_cast<long long>(closing.elapsed()));
    if (s.process().exitStatus() != QProcess::NormalExit || s.process().exitCode() != 0) {
        XFail(QStringLiteral("exit status %1").arg(s.process().exitCode()));
    }
    if (Settings(s) != settings) XFail("the settings file changed");
    XCloseDisplay(display);
    Step("done");
    return 0;
}
