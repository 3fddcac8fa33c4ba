// Keeps a game with the real program in an X server, through real X input:
// `wexel transcript.txt` shows the position the transcript reaches, "|<"
// and ">|" step through it, "Save game..." (Ctrl+Shift+S) with a path typed
// into its dialog writes a game file, and `wexel <that file>` shows the same
// position again. What the screen must show comes from the same game run
// headless.
//
// Usage: game_file_driver <wexel>; run inside an X server (xvfb-run).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

#include "game/GameFile.h"
#include "support/RecordingFileWindow.h"
#include "tests/support/XSession.h"
#include "ui/GameController.h"
#include "ui/GameFiles.h"

namespace {

using wexel::Control;
using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::WithArguments;
using wexel::test::XFail;
using wexel::test::XSession;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A real click in the middle of a button of the client area.
void ClickButton(const XSession& s, int left, int top, int width, int height) {
    const QPoint at = s.onScreen(left + width / 2, top + height / 2);
    wexel::test::Xdotool(
        {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void WaitForShown(const XSession& s, const char* what, const BoardText& expected) {
    s.waitForBoard(what, 30, [&](const BoardText& b) { return b == expected; });
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: GameFileDriver <wexel>\n");
        return 2;
    }
    const QString wexel = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    if (!folder.isValid()) XFail("no temporary folder");
    const QString transcript = folder.filePath(QStringLiteral("transcript.txt"));
    const QString saved = folder.filePath(QStringLiteral("kept.wexel"));
    {
        QFile file(transcript);
        if (!file.open(QIODevice::WriteOnly)) XFail("cannot write the transcript");
        file.write("# five moves\n1. f5 d6 2. c3 d3 3. c4\n");
    }

    // The same game without a screen, for what the real one must show.
    wexel::test::RecordingFileWindow headless;
    wexel::GameController game(headless, wexel::SettingsFile({}), &headless);
    game.open(QFile::encodeName(transcript).toStdString());
    if (!headless.messages.empty()) XFail(QString::fromStdString(headless.messages.front()));
    const BoardText atEnd = wexel::test::PaintedBoard(headless);
    game.trigger(Control::dxButton1);
    const BoardText atFirst = wexel::test::PaintedBoard(headless);
    game.trigger(Control::dxButton4);
    if (atFirst == atEnd || wexel::test::PaintedBoard(headless) != atEnd) {
        XFail("the headless game does not step through the transcript");
    }

    Step("starting wexel with the transcript");
    {
        XSession s(wexel, WithArguments({transcript}));
        WaitForShown(s, "the transcript's last position", atEnd);

        Step("\"|<\" and \">|\"");
        ClickButton(s, 8, 416, 33, 25);
        WaitForShown(s, "the first position of the transcript", atFirst);
        ClickButton(s, 104, 416, 33, 25);
        WaitForShown(s, "the last position again", atEnd);

        Step("Save game... (Ctrl+Shift+S), typing the path into its dialog");
        wexel::test::Xdotool({"windowfocus", "--sync", s.windowId(), "key", "ctrl+shift+s"});
        const QString dialog = wexel::test::WaitFor<QString>(
            "the Save game dialog", 20, [&]() -> std::optional<QString> {
                const QStringList found = s.windowsNamed(QStringLiteral("^Save game$"));
                if (found.isEmpty()) return std::nullopt;
                return found.first();
            });
        wexel::test::Xdotool({"windowfocus", "--sync", dialog});
        wexel::test::Xdotool({"type", "--delay", "20", saved});
        wexel::test::Xdotool({"key", "Return"});
        wexel::test::WaitFor<bool>("the saved file", 20, [&]() -> std::optional<bool> {
            if (!s.windowsNamed(QStringLiteral("^Save game$")).isEmpty()) return std::nullopt;
            if (Bytes(saved).isEmpty()) return std::nullopt;
            return true;
        });
        const std::string expected =
            wexel::WriteGameFile(wexel::CurrentGame(game.state(), headless, headless));
        if (Bytes(saved).toStdString() != expected) {
            XFail("the saved file differs from the game file of the same game:\n" + Bytes(saved));
        }
    }

    Step("starting wexel with the saved game");
    {
        XSession s(wexel, WithArguments({saved}));
        WaitForShown(s, "the saved position", atEnd);
        ClickButton(s, 8, 416, 33, 25);
        WaitForShown(s, "the first position of the saved game", atFirst);
    }

    Step("done");
    return 0;
}
