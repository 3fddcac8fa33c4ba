#include "tests/support/XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "seam/Identity.h"
#include "seam/Window.h"

namespace wexel::test {

void XFail(const QString& what) {
    std::fprintf(stderr, "e2e: %s\n", qPrintable(what));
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
    if (!p.waitForFinished(10000)) XFail("xdotool " + args.join(' ') + " did not finish");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

XSession::XSession(const QString& program, const XSessionSetup& setup)
    : scale_(setup.scale), belowClient_(setup.belowClient) {
    if (!home_.isValid()) XFail("no temporary folder");
    if (!setup.settings.isEmpty()) {
        QDir().mkpath(QFileInfo(settingsPath()).path());
        QFile file(settingsPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(setup.settings) != setup.settings.size())
            XFail("cannot write the settings file");
    }
    if (!setup.viewOptions.isEmpty()) {
        const QString view = QFileInfo(settingsPath()).path() + QStringLiteral("/View.ini");
        QDir().mkpath(QFileInfo(view).path());
        QFile file(view);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(setup.viewOptions) != setup.viewOptions.size())
            XFail("cannot write the view options file");
    }
    if (setup.inChild) game_.setChildProcessModifier(setup.inChild);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (scale_ != 1) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale_));
    game_.setProcessEnvironment(env);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(program, setup.arguments);
    if (!game_.waitForStarted(10000)) XFail("wexel did not start");

    id_ = WaitFor<QString>("the window", 60, [&]() -> std::optional<QString> {
        // The state is only brought up to date by waiting on the process.
        if (game_.waitForFinished(0) || !running()) XFail("wexel ended before its window opened");
        const QStringList found = windowsNamed(QStringLiteral("^Wexel 5\\.5$"));
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    });
    // Docks and task switchers tie the window to its desktop entry by the
    // instance name of its X11 class.
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {"search", "--classname",
                  "^" + QRegularExpression::escape(QString::fromLatin1(identity::AppId)) + "$"});
    if (!search.waitForFinished(10000)) XFail("xdotool search did not finish");
    if (!QString::fromUtf8(search.readAllStandardOutput()).split('\n').contains(id_))
        XFail("the window's X11 class does not carry the desktop id");
    readGeometry();
}

void XSession::readGeometry() {
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", id_}).split('\n')) {
        const QString key = line.section('=', 0, 0), value = line.section('=', 1);
        if (key == "X") frame_.moveLeft(value.toInt());
        if (key == "Y") frame_.moveTop(value.toInt());
        if (key == "WIDTH") frame_.setWidth(value.toInt());
        if (key == "HEIGHT") frame_.setHeight(value.toInt());
    }
    // The client area is the bottom of the window, below the menu bar:
    // 396 x 460 logical pixels at the board's default size, and what a View
    // option shows below it.
    client_ = QPoint(frame_.left(),
                     frame_.bottom() + 1 - int((ClientHeight + belowClient_) * scale_));
}

void XSession::resizeTo(const QSize& size, double boardScale) {
    Xdotool({"windowsize", "--sync", id_, QString::number(size.width()),
             QString::number(size.height())});
    WaitFor<bool>("the window's new size", 10, [&]() -> std::optional<bool> {
        readGeometry();
        if (frame_.size() != size) return std::nullopt;
        return true;
    });
    scale_ *= boardScale;
    readGeometry();
}

XSession::~XSession() {
    if (!running()) return;
    game_.terminate();
    if (!game_.waitForFinished(5000)) game_.kill();
    game_.waitForFinished(5000);
}

QString XSession::settingsPath() const {
    return home_.filePath(QStringLiteral("config/wexel/Rizuze.ini"));
}

QStringList XSession::windowsNamed(const QString& pattern) const {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern});
    if (!p.waitForFinished(10000)) XFail("xdotool search did not finish");
    // No match is exit status 1 and no output.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void XSession::clickCell(int column, int row) const {
    const QPoint at = onScreen(CellLeft(column) + 24, CellTop(row) + 24);
    // Not "--sync": that waits for a motion, and there is none when the
    // pointer already rests on the cell.
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QImage XSession::screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

BoardText XSession::board() const {
    return ShownBoard(screen().copy(QRect(client_, QSize(ClientWidth, ClientHeight) * scale_)));
}

BoardText XSession::waitForBoard(const char* what, int seconds,
                                 const std::function<bool(const BoardText&)>& done) const {
    const qint64 until = QDateTime::currentMSecsSinceEpoch() + qint64(seconds) * 1000;
    while (true) {
        const BoardText shown = board();
        if (done(shown)) return shown;
        if (QDateTime::currentMSecsSinceEpoch() > until) {
            XFail(QStringLiteral("timed out waiting for %1; the board shows %2")
                      .arg(QString::fromLatin1(what), QString::fromStdString(shown)));
        }
        QThread::msleep(100);
    }
}

} // namespace wexel::test
