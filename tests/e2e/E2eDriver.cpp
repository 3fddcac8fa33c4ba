// Plays the real program in an X server through real X input events: starts
// `wexel` with a configuration folder of its own, clicks a move with
// xdotool, reads the board off screenshots of the X screen, uses two
// shortcuts, and checks the settings file. With a third argument it plays a
// few more moves and saves a picture of the window there.
//
// Usage: e2e_driver <wexel> [<screenshot.png>]; run inside an X server
// (xvfb-run). Every wait is bounded.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "tests/qt/BoardReading.h"

namespace {

using wexel::test::BoardText;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "e2e: %s\n", qPrintable(what));
    // A picture of the screen tells what went wrong.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screen->grabWindow(0).save(QStringLiteral("e2e-failure.png"));
        std::fprintf(stderr, "e2e: the screen is in %s/e2e-failure.png\n",
                     qPrintable(QDir::currentPath()));
    }
    std::exit(1);
}

void Step(const char* what) {
    std::fprintf(stderr, "e2e: %s\n", what);
}

QString Xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000)) Fail("xdotool " + args.join(' ') + " did not finish");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Polls `probe` every 100 ms until it gives a value or `seconds` pass.
template <typename T>
T WaitFor(const char* what, int seconds, const std::function<std::optional<T>()>& probe) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (std::optional<T> value = probe()) return *value;
        if (clock.elapsed() > seconds * 1000) Fail(QStringLiteral("timed out waiting for ") + what);
        QThread::msleep(100);
    }
}

struct Window {
    QString id;
    QRect frame;
    QPoint client; // screen position of the client area's top left corner
};

Window FindWindow(QProcess& game) {
    const QString id = WaitFor<QString>("the window", 60, [&]() -> std::optional<QString> {
        if (game.state() == QProcess::NotRunning) Fail("wexel ended before its window opened");
        const QString found =
            Xdotool({"search", "--onlyvisible", "--name", "^Wexel 5\\.5$"}).section('\n', 0, 0);
        if (found.isEmpty()) return std::nullopt;
        return found;
    });
    QRect frame;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
        const QString key = line.section('=', 0, 0), value = line.section('=', 1);
        if (key == "X") frame.moveLeft(value.toInt());
        if (key == "Y") frame.moveTop(value.toInt());
        if (key == "WIDTH") frame.setWidth(value.toInt());
        if (key == "HEIGHT") frame.setHeight(value.toInt());
    }
    // The client area is the bottom 396 x 460 of the window, below the menu
    // bar.
    return {id, frame, QPoint(frame.left(), frame.bottom() + 1 - wexel::ClientHeight)};
}

QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

BoardText ShownBoard(const Window& w) {
    return wexel::test::ShownBoard(
        Screen().copy(QRect(w.client, QSize(wexel::ClientWidth, wexel::ClientHeight))));
}

BoardText WaitForBoard(const Window& w, const char* what,
                       const std::function<bool(const BoardText&)>& done) {
    BoardText last;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        last = ShownBoard(w);
        if (done(last)) return last;
        if (clock.elapsed() > 60000) {
            Fail(QStringLiteral("timed out waiting for %1; the board shows %2")
                     .arg(QString::fromLatin1(what), QString::fromStdString(last)));
        }
        QThread::msleep(100);
    }
}

void ClickCell(const Window& w, int column, int row) {
    const QPoint at = w.client + wexel::test::CellCentre(column, row);
    // Not "--sync": that waits for a motion, and there is none when the
    // pointer already rests on the cell.
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QString SettingsText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WaitForLevel(const QString& settings, int number) {
    const QString line = QStringLiteral("Number=%1").arg(number);
    WaitFor<bool>("the level in the settings file", 20, [&]() -> std::optional<bool> {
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
    QTemporaryDir home;
    if (!home.isValid()) Fail("no temporary folder");
    const QString config = home.filePath(QStringLiteral("config"));
    const QString settings = config + QStringLiteral("/wexel/Rizuze.ini");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QString::fromLocal8Bit(argv[1]), {});
    if (!game.waitForStarted(10000)) Fail("wexel did not start");

    Step("waiting for the window");
    const Window w = FindWindow(game);
    if (w.frame.width() != wexel::ClientWidth || w.frame.height() <= wexel::ClientHeight) {
        Fail(QStringLiteral("the window is %1 x %2").arg(w.frame.width()).arg(w.frame.height()));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if ((w.frame.center() - screen.center()).manhattanLength() > 2)
        Fail("the window is not centred");
    WaitForBoard(w, "the start position", [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(settings, 4);

    Step("playing 43");
    ClickCell(w, 4, 3);
    const BoardText answered = WaitForBoard(w, "the computer's answer", [](const BoardText& b) {
        return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos &&
               b.find('*') != BoardText::npos;
    });
    if (wexel::test::At(answered, 4, 3) == '.') Fail("the move on 43 is not on the board");

    Step("choosing Expert (F2) and a new game (Ctrl+N)");
    Xdotool({"windowfocus", "--sync", w.id});
    Xdotool({"key", "F2"});
    Xdotool({"key", "ctrl+n"});
    WaitForBoard(w, "the new game", [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(settings, 5);

    if (argc == 3) {
        Step("playing three more moves for the picture");
        for (int move = 0; move < 3; ++move) {
            const BoardText before = ShownBoard(w);
            const std::size_t marker = before.find('*');
            if (marker == BoardText::npos) Fail("no legal move shown");
            ClickCell(w, int(marker % 9) + 1, int(marker / 9) + 1);
            const int discs = wexel::test::Discs(before) + 2;
            WaitForBoard(w, "the computer's answer", [discs](const BoardText& b) {
                return wexel::test::Discs(b) == discs && b.find('?') == BoardText::npos;
            });
        }
        if (!Screen().copy(w.frame).save(QString::fromLocal8Bit(argv[2]))) {
            Fail("cannot write the picture");
        }
    }

    Step("done");
    game.terminate();
    if (!game.waitForFinished(5000)) game.kill();
    return 0;
}
