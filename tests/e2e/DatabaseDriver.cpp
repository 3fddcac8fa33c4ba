// Brings games from other programs into the real program in an X server,
// through real X input: "Open game..." (Ctrl+O) on a WTHOR database of
// three games, the second chosen in its list, shows that game's last
// position; then a GGF file dragged from another window and dropped onto
// the board (the X drag-and-drop protocol, driven by real pointer motion)
// shows its position. What the screen must show comes from the same games
// opened headless.
//
// Usage: DatabaseDriver <wexel>; run inside an X server (xvfb-run).
#include <QDrag>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QRasterWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <optional>

#include "support/RecordingFileWindow.h"
#include "support/SampleGames.h"
#include "support/WthorFixture.h"
#include "tests/support/XSession.h"
#include "ui/GameController.h"

namespace {

using wexel::Control;
using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::Xdotool;
using wexel::test::XFail;
using wexel::test::XSession;

void Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        XFail("cannot write " + path);
    }
}

// The board a file opens to without a screen, the list's row `row` chosen.
BoardText Headless(const QString& path, std::size_t row) {
    wexel::test::RecordingFileWindow headless;
    wexel::GameController game(headless, wexel::SettingsFile({}), &headless);
    headless.openAnswer = QFile::encodeName(path).toStdString();
    headless.listAnswer = row;
    game.trigger(Control::Opengame1);
    if (!headless.messages.empty()) XFail(QString::fromStdString(headless.messages.front()));
    return wexel::test::PaintedBoard(headless);
}

QString WaitForWindow(const XSession& s, const QString& pattern, const char* what) {
    return wexel::test::WaitFor<QString>(what, 20, [&]() -> std::optional<QString> {
        const QStringList found = s.windowsNamed(pattern);
        if (found.isEmpty()) return std::nullopt;
        return found.first();
    });
}

// A small window that, pressed, drags a file's address.
class DragSource : public QRasterWindow {
public:
    explicit DragSource(QUrl url) : url_(std::move(url)) {}
    bool dropped = false;
    std::function<void()> whileDragging;

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls({url_});
        // The drag lives on with the window: the target asks for the data
        // only after the drop, and the source must still have it then.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // The pointer moves on from within the drag's own event loop.
        QTimer::singleShot(300, [this] { whileDragging(); });
        dropped = drag->exec(Qt::CopyAction) == Qt::CopyAction;
    }

private:
    QUrl url_;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: DatabaseDriver <wexel>\n");
        return 2;
    }
    const QString wexel = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    if (!folder.isValid()) XFail("no temporary folder");
    const QString database = folder.filePath(QStringLiteral("WTH_2004.wtb"));
    const std::vector<wexel::test::WthorFixtureGame> games = {
        {"f5d6c3d3c4", 0, 0, 1, 36},
        {std::string(wexel::test::FullGame.substr(0, 60)), 0, 1, 0, 30},
        {"f5f6e6f4", 0, 0, 1, 33}};
    Write(database, wexel::test::WthorDatabase(games, 2004));
    Write(folder.filePath(QStringLiteral("WTHOR.JOU")),
          wexel::test::WthorNamesBytes({"Alpha", "Beta"}, 20));
    const QString ggf = folder.filePath(QStringLiteral("dropped.ggf"));
    Write(ggf, "(;GM[Othello]PB[Alpha]PW[Beta]TY[8]BO[8 -------- -------- -------- ---O*--- "
               "---*O--- -------- -------- -------- *]B[f5]W[f6]B[e6]W[f4]B[e3];)\n");
    const BoardText second = Headless(database, 1);
    const BoardText fromGgf = Headless(ggf, 0);
    if (second == fromGgf) XFail("the two games show the same board");

    Step("starting wexel");
    XSession s(wexel);

    Step("Open game... (Ctrl+O) on the database, the second game chosen in its list");
    Xdotool({"windowfocus", "--sync", s.windowId(), "key", "ctrl+o"});
    const QString open = WaitForWindow(s, QStringLiteral("^Open game$"), "the Open game dialog");
    Xdotool({"windowfocus", "--sync", open});
    Xdotool({"type", "--delay", "20", database});
    Xdotool({"key", "Return"});
    const QString list =
        WaitForWindow(s, QStringLiteral("^Open game: WTH_2004.wtb$"), "the list of games");
    Xdotool({"windowfocus", "--sync", list});
    Xdotool({"key", "Down", "Return"});
    s.waitForBoard("the second game's last position", 30,
                   [&](const BoardText& b) { return b == second; });

    Step("a GGF file dropped onto the board");
    DragSource source(QUrl::fromLocalFile(ggf));
    source.setGeometry(0, 0, 60, 60);
    source.show();
    wexel::test::WaitFor<bool>("the drag source on screen", 20, [&]() -> std::optional<bool> {
        app.processEvents();
        if (!source.isExposed()) return std::nullopt;
        return true;
    });
    const QPoint board = s.onScreen(200, 200);
    QProcess motion;
    source.whileDragging = [&] {
        // Asynchronous: the drag's loop must run while the pointer moves.
        motion.start(QStringLiteral("xdotool"),
                     {"mousemove", "100", "100", "sleep", "0.3", "mousemove",
                      QString::number(board.x()), QString::number(board.y()), "sleep", "0.3",
                      "mousemove", QString::number(board.x() + 4), QString::number(board.y() + 4),
                      "sleep", "0.5", "mouseup", "1"});
    };
    Xdotool({"mousemove", "30", "30", "mousedown", "1"});
    wexel::test::WaitFor<bool>("the drop", 20, [&]() -> std::optional<bool> {
        app.processEvents();
        if (!source.dropped) return std::nullopt;
        return true;
    });
    // The source answers the target's request for the data meanwhile.
    wexel::test::WaitFor<bool>("the dropped game's last position", 30,
                               [&]() -> std::optional<bool> {
                                   app.processEvents();
                                   if (s.board() != fromGgf) return std::nullopt;
                                   return true;
                               });

    Step("done");
    return 0;
}
