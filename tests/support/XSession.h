// The real program in an X server (run the driver under xvfb-run), with a
// home and configuration folder of its own, driven by real X input through
// xdotool and read back from screenshots. Every wait is bounded; a failure
// ends the driver with a message and a picture of the screen.
//
// Needs a QGuiApplication, and wexel_board_reading for the board.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <optional>

#include "tests/qt/BoardReading.h"

namespace wexel::test {

// The start position as the window shows it, the human's legal moves
// marked.
inline const BoardText StartBoard =
    "......../......../...*..../..*ox.../...xo*../....*.../......../........";

// Reports `what`, saves the screen as e2e-failure.png in the working folder
// and ends the driver with status 1.
[[noreturn]] void XFail(const QString& what);

// Runs xdotool with these arguments; its output, trimmed.
QString Xdotool(const QStringList& args);

// Says on standard error what a run is doing, so that a failure shows how
// far it got.
void Step(const char* what);

// Polls `probe` every 100 ms until it gives a value; fails after `seconds`.
template <typename T>
T WaitFor(const char* what, int seconds, const std::function<std::optional<T>()>& probe);

// What a session prepares before the program starts.
struct XSessionSetup {
    // The settings file as the program finds it; none when empty.
    QByteArray settings;
    // The View menu's options file beside it (View.ini); none when empty.
    QByteArray viewOptions;
    // What the window shows below the client area (a View option's panel),
    // in logical pixels.
    int belowClient = 0;
    // Runs in the program's own process just before it starts.
    std::function<void()> inChild;
    // The device pixel ratio the program runs with.
    double scale = 1;
    // The program's command line.
    QStringList arguments;
};

inline XSessionSetup WithArguments(QStringList arguments) {
    XSessionSetup setup;
    setup.arguments = std::move(arguments);
    return setup;
}

class XSession {
public:
    // Starts the program and waits for its main window.
    explicit XSession(const QString& program, const XSessionSetup& setup = {});
    // Ends the program if it still runs.
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool running() const { return game_.state() == QProcess::Running; }
    QProcess& process() { return game_; }
    QString settingsPath() const;
    QString windowId() const { return id_; }
    // The main window's outer rectangle and the screen position of its
    // client area's top left corner.
    QRect frame() const { return frame_; }
    QPoint client() const { return client_; }
    QPoint onScreen(int clientX, int clientY) const {
        return client_ + QPoint(int(clientX * scale_), int(clientY * scale_));
    }

    // The window has been given `size` (outer, in screen pixels) and shows
    // its board `boardScale` times its default size: the geometry is read
    // again once the window has it.
    void resizeTo(const QSize& size, double boardScale);

    // A real click in the middle of the cell of column x, row y.
    void clickCell(int column, int row) const;

    // The visible top-level windows named like the program's windows.
    QStringList windowsNamed(const QString& pattern) const;

    static QImage screen();
    BoardText board() const;
    // Polls the board until `done`; fails after `seconds` with what it shows.
    BoardText waitForBoard(const char* what, int seconds,
                           const std::function<bool(const BoardText&)>& done) const;

private:
    QTemporaryDir home_;
    QProcess game_;
    QString id_;
    QRect frame_;
    QPoint client_;
    double scale_ = 1;
    int belowClient_ = 0;
    void readGeometry();
};

template <typename T>
T WaitFor(const char* what, int seconds, const std::function<std::optional<T>()>& probe) {
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
    while (true) {
        if (std::optional<T> value = probe()) return *value;
        if (QDateTime::currentMSecsSinceEpoch() > until) {
            XFail(QStringLiteral("timed out waiting for ") + QString::fromLatin1(what));
        }
        QThread::msleep(100);
    }
}

} // namespace wexel::test
