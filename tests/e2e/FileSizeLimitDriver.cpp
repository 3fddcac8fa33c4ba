// The real program under a file-size limit of 0 bytes (as after `ulimit -f
// 0`): it starts although the settings file cannot be written, plays, takes
// Expert (F2) and a new game (Ctrl+N), which writes the settings file
// again, and still runs; the settings file is as it was, and no temporary
// file is left beside it.
//
// Usage: file_size_limit_driver <wexel>; run inside an X server (xvfb-run).
// Every wait is bounded.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

using wexel::test::StartBoard;

// No Level section: start-up and New game both have a line to add.
const QByteArray OldSettings = "; kept by hand\n[Other]\nKey=1\n";

void CheckSettings(const XSession& s) {
    QFile file(s.settingsPath());
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != OldSettings) {
        XFail("the settings file changed");
    }
    const QStringList names =
        QDir(QFileInfo(s.settingsPath()).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (names != QStringList{QStringLiteral("Rizuze.ini")}) {
        XFail(QStringLiteral("beside the settings file: ") + names.join(QStringLiteral(", ")));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: FileSizeLimitDriver <wexel>\n");
        return 2;
    }

    Step("starting under a file-size limit of 0 bytes");
    wexel::test::XSessionSetup setup;
    setup.settings = OldSettings;
    setup.inChild = [] {
        // As a shell's `ulimit -f 0` leaves it: the signal at its default,
        // which ends the process, and no byte may be written to a file.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    XSession s(QString::fromLocal8Bit(argv[1]), setup);
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return b == StartBoard; });
    CheckSettings(s);

    Step("playing 43");
    s.clickCell(4, 3);
    s.waitForBoard("the computer's answer", 60, [](const BoardText& b) {
        return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos;
    });

    Step("choosing Expert (F2) and a new game (Ctrl+N)");
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "F2"});
    wexel::test::Xdotool({"key", "ctrl+n"});
    s.waitForBoard("the new game", 60, [](const BoardText& b) { return b == StartBoard; });
    // A moment for anything the new game might still do.
    QThread::msleep(300);
    if (!s.running()) XFail("the game ended");
    CheckSettings(s);

    Step("done");
    return 0;
}
