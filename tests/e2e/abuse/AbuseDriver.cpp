// Abuses the real program with a few hundred real X clicks and shortcuts in
// a seeded random order: anywhere on the client area and its buttons, on
// the squares the markers show, the menu items without shortcuts through
// the menu bar, the about box, and bursts of input sent right behind a move
// so that they arrive while the computer is still thinking. Afterwards the
// program must still run and answer: Ctrl+N shows the start position, a
// click on a legal square of it is played and answered, and the settings
// file still holds a level.
//
// Usage: abuse_driver <wexel> [<seed> [<actions>]]; run inside an X server
// (xvfb-run). Every wait is bounded.
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/SettingsFile.h"
#include "seam/Window.h"
#include "tests/support/SplitMix64.h"
#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::WaitFor;
using wexel::test::Xdotool;
using wexel::test::XFail;
using wexel::test::XSession;

class Random {
public:
    explicit Random(std::uint64_t seed) : words_(seed) {}
    std::uint64_t next() { return words_.next(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    wexel::test::SplitMix64 words_;
};

// The buttons below the board, as laid out on the form.
struct Place {
    const char* name;
    int left, top, width, height;
};
constexpr Place Buttons[] = {
    {"|<", 8, 416, 33, 25},           {"<", 40, 416, 33, 25},
    {">", 72, 416, 33, 25},           {">|", 104, 416, 33, 25},
    {"?", 136, 416, 33, 25},          {"PASS", 184, 408, 57, 41},
    {"white", 240, 408, 49, 25},      {"black", 240, 432, 49, 25},
    {"putwhite", 288, 408, 49, 25},   {"putblack", 288, 432, 49, 25},
    {"putnothing", 336, 432, 49, 25},
};

// Sixteen empty squares, set up at move number 44: the computer, playing
// 'C', looks sixteen plies ahead there at Grand Master. Of some hundreds of
// such positions this one keeps the search busiest: about half a second on
// eight threads, a second on one.
constexpr const char* Endgame[8] = {"C.H....C", "C.HCHHC.", "CCCCHHH.", "CCHHCHCC",
                                    "CCHCHHH.", "HHCCHHH.", "..CHCHH.", ".CCCCH.."};

constexpr const char* Shortcuts[] = {"ctrl+n", "ctrl+s", "Delete", "Insert", "ctrl+m",
                                     "ctrl+d", "ctrl+h", "F1",     "F2",     "F3",
                                     "F4",     "Delete", "Insert", "ctrl+h"};

// The x positions (screen) of the four menu titles Game, Level, View and
// About, found as the four runs of dark pixels on the menu bar.
std::vector<int> MenuTitles(const XSession& s) {
    const QImage shot = XSession::screen();
    const QRect bar(s.frame().left(), s.frame().top(), s.frame().width(),
                    s.client().y() - s.frame().top());
    std::vector<std::pair<int, int>> runs;
    int gap = 1000;
    for (int x = bar.left(); x <= bar.right(); ++x) {
        bool ink = false;
        for (int y = bar.top(); y <= bar.bottom() && !ink; ++y) ink = qGray(shot.pixel(x, y)) < 100;
        if (!ink) {
            ++gap;
            continue;
        }
        if (gap > 8 || runs.empty()) {
            runs.push_back({x, x});
        } else {
            runs.back().second = x;
        }
        gap = 0;
    }
    if (runs.size() != 4) {
        XFail(QStringLiteral("the menu bar shows %1 titles instead of four").arg(runs.size()));
    }
    std::vector<int> centres;
    for (const auto& [from, to] : runs) centres.push_back((from + to) / 2);
    return centres;
}

BoardText Start(bool inverted, bool markers) {
    BoardText b = "......../......../......../......../......../......../......../........";
    const auto put = [&](int column, int row, char c) { b[(row - 1) * 9 + column - 1] = c; };
    const char diagonal = inverted ? 'x' : 'o';
    const char other = inverted ? 'o' : 'x';
    put(4, 4, diagonal);
    put(5, 5, diagonal);
    put(5, 4, other);
    put(4, 5, other);
    if (markers) {
        const int standard[4][2] = {{3, 4}, {4, 3}, {5, 6}, {6, 5}};
        const int swapped[4][2] = {{3, 5}, {4, 6}, {5, 3}, {6, 4}};
        for (const auto& square : inverted ? swapped : standard) put(square[0], square[1], '*');
    }
    return b;
}

class Abuse {
public:
    Abuse(XSession& s, std::uint64_t seed)
        : s_(s), random_(seed), titles_(MenuTitles(s)), idleBar_(progressBar()) {}

    void run(int actions) {
        Xdotool({"windowfocus", "--sync", s_.windowId()});
        // Grand Master thinks longest, so that input sent right behind a
        // move meets a search still running.
        Xdotool({"key", "F4"});
        thinkLong();
        int sent = 0;
        while (sent < actions) {
            QStringList batch;
            const int size = 1 + random_.below(8);
            for (int i = 0; i < size && sent < actions; ++i, ++sent) add(batch);
            if (!batch.isEmpty()) Xdotool(batch);
            if (pendingAbout_) closeAbout();
            if (!s_.running()) XFail(QStringLiteral("wexel ended after %1 actions").arg(sent));
            QThread::msleep(random_.below(120));
            targets_ = s_.board();
        }
    }

    // Sets up an endgame through the setup mode and hands it to the
    // computer, then gives input for as long as it thinks.
    void thinkLong() {
        QStringList batch;
        menuItem(batch, 0, {"Up", "Up"}); // Setup Board, above Quit
        Xdotool(batch);
        QThread::msleep(300);
        BoardText wanted = s_.board();
        for (const char piece : {'C', 'H'}) {
            batch.clear();
            const Place& button = Buttons[piece == 'C' ? 8 : 9]; // putwhite, putblack
            click(batch, button.left + 24, button.top + 12);
            for (int row = 1; row <= 8; ++row) {
                for (int column = 1; column <= 8; ++column) {
                    if (Endgame[row - 1][column - 1] != piece) continue;
                    wanted[(row - 1) * 9 + column - 1] = piece == 'C' ? 'o' : 'x';
                    click(batch, wexel::CellLeft(column) + 24, wexel::CellTop(row) + 24);
                }
            }
            Xdotool(batch);
        }
        s_.waitForBoard("the set-up endgame", 30, [&](const BoardText& b) { return b == wanted; });
        batch.clear();
        click(batch, Buttons[6].left + 24, Buttons[6].top + 12); // white: the computer moves
        Xdotool(batch);
        WaitFor<bool>("the computer to think about the endgame", 10, [&]() -> std::optional<bool> {
            if (progressBar() != idleBar_) return true;
            return std::nullopt;
        });
        // As long as the bar moves, and at least once.
        do {
            batch.clear();
            const int r = random_.below(3);
            if (r == 0) {
                clickTarget(batch);
            } else if (r == 1) {
                const Place& b = Buttons[random_.below(int(std::size(Buttons)))];
                click(batch, b.left + random_.below(b.width), b.top + random_.below(b.height));
            } else {
                batch << "key" << Shortcuts[random_.below(int(std::size(Shortcuts)))];
            }
            Xdotool(batch);
            count("while-thinking");
        } while (progressBar() != idleBar_ && counts_["while-thinking"] < 40);
    }

    void report() const {
        std::string text;
        for (const auto& [kind, n] : counts_) text += " " + kind + " " + std::to_string(n);
        std::fprintf(stderr, "e2e: sent%s\n", text.c_str());
    }

private:
    void click(QStringList& batch, int x, int y, int button = 1) {
        const QPoint at = s_.onScreen(x, y);
        batch << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "click"
              << QString::number(button);
    }

    // A cell the last look at the board showed a marker on, or any cell.
    void clickTarget(QStringList& batch) {
        std::vector<int> marked;
        for (int i = 0; i < int(targets_.size()); ++i) {
            if (targets_[i] == '*') marked.push_back(i);
        }
        int column = 1 + random_.below(8);
        int row = 1 + random_.below(8);
        if (!marked.empty()) {
            const int i = marked[random_.below(int(marked.size()))];
            column = i % 9 + 1;
            row = i / 9 + 1;
        }
        click(batch, wexel::CellLeft(column) + random_.below(48),
              wexel::CellTop(row) + random_.below(48));
    }

    void count(const std::string& kind) { ++counts_[kind]; }

    QPoint menuTitle(int i) const {
        return {titles_[i], s_.frame().top() + (s_.client().y() - s_.frame().top()) / 2};
    }

    // Opens menu i (Game, Level) with a click on its title and picks an
    // item with the arrow keys.
    void menuItem(QStringList& batch, int menu, std::initializer_list<const char*> keys) {
        const QPoint title = menuTitle(menu);
        batch << "mousemove" << QString::number(title.x()) << QString::number(title.y()) << "click"
              << "1";
        for (const char* key : keys) batch << "key" << key;
        batch << "key"
              << "Return";
    }

    QImage progressBar() const {
        const QPoint at = s_.onScreen(8, 448);
        return XSession::screen().copy(QRect(at, QSize(57, 9)));
    }

    void add(QStringList& batch) {
        const int r = random_.below(100);
        if (r < 30) {
            count("target-clicks");
            clickTarget(batch);
        } else if (r < 52) {
            count("pixel-clicks");
            click(batch, random_.below(wexel::ClientWidth), random_.below(wexel::ClientHeight),
                  random_.below(10) == 0 ? 3 : 1);
        } else if (r < 62) {
            count("button-clicks");
            const Place& b = Buttons[random_.below(int(std::size(Buttons)))];
            click(batch, b.left + random_.below(b.width), b.top + random_.below(b.height));
        } else if (r < 68) {
            // A move and, straight behind it, input for the computer's
            // thinking time.
            count("bursts");
            clickTarget(batch);
            for (int i = 0, n = 3 + random_.below(4); i < n; ++i) {
                if (random_.below(2) == 0) {
                    clickTarget(batch);
                } else {
                    batch << "key" << Shortcuts[random_.below(int(std::size(Shortcuts)))];
                }
            }
        } else if (r < 88) {
            count("shortcuts");
            batch << "key" << Shortcuts[random_.below(int(std::size(Shortcuts)))];
        } else if (r < 92) {
            count("setup-board");
            // Setup Board, above Quit at the end of the Game menu.
            menuItem(batch, 0, {"Up", "Up"});
        } else if (r < 95) {
            count("fun-levels");
            // Fun1 or Fun2: the first two items of the Level menu.
            if (random_.below(2) == 0) {
                menuItem(batch, 1, {"Down"});
            } else {
                menuItem(batch, 1, {"Down", "Down"});
            }
        } else if (r < 96) {
            count("about");
            const QPoint title = menuTitle(3);
            batch << "mousemove" << QString::number(title.x()) << QString::number(title.y())
                  << "click"
                  << "1";
            pendingAbout_ = true;
        } else {
            count("escapes");
            batch << "key"
                  << "Escape";
        }
    }

    // The about box is modal: it has to be closed before the main window
    // takes input again. It opens once the computer has finished thinking;
    // the click may also just have closed an open menu, and then no box
    // comes.
    void closeAbout() {
        pendingAbout_ = false;
        QStringList boxes;
        for (int i = 0; i < 30 && boxes.isEmpty(); ++i) {
            boxes = others();
            if (boxes.isEmpty()) QThread::msleep(100);
        }
        count(boxes.isEmpty() ? "about-not-opened" : "about-closed");
        for (const QString& box : boxes) Xdotool({"windowfocus", "--sync", box, "key", "Escape"});
        Xdotool({"windowfocus", "--sync", s_.windowId()});
    }

    QStringList others() const {
        QStringList found = s_.windowsNamed(QStringLiteral("^Wexel 5\\.5$"));
        found.removeAll(s_.windowId());
        return found;
    }

    XSession& s_;
    Random random_;
    std::vector<int> titles_;
    QImage idleBar_;
    BoardText targets_;
    bool pendingAbout_ = false;
    std::map<std::string, int> counts_;
};

// The program has taken all input sent: the board reads the same three
// times in a row.
BoardText WaitUntilQuiet(const XSession& s) {
    BoardText last;
    int same = 0;
    for (int i = 0; i < 600 && same < 3; ++i) {
        const BoardText now = s.board();
        same = now == last && now.find('?') == BoardText::npos ? same + 1 : 0;
        last = now;
        QThread::msleep(200);
    }
    if (same < 3) XFail(QStringLiteral("the board did not settle: %1").arg(last.c_str()));
    return last;
}

void CheckSettings(const XSession& s) {
    QFile file(s.settingsPath());
    if (!file.open(QIODevice::ReadOnly)) XFail("the settings file is gone");
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    }
    const std::optional<int> level =
        wexel::SettingsFile(s.settingsPath().toStdString()).readInteger("Level", "Number");
    if (lines.size() != 2 || lines[0] != "[Level]" || !level || *level < 4 || *level > 9) {
        XFail("the settings file reads: " + text);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: abuse_driver <wexel> [<seed> [<actions>]]\n");
        return 2;
    }
    const std::uint64_t seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 0) : 5;
    const int actions = argc >= 4 ? std::atoi(argv[3]) : 300;

    XSession s(QString::fromLocal8Bit(argv[1]));
    s.waitForBoard("the start position", 60,
                   [](const BoardText& b) { return b == Start(false, true); });

    std::fprintf(stderr, "e2e: %d actions, seed %llu\n", actions, (unsigned long long)seed);
    Abuse abuse(s, seed);
    abuse.run(actions);
    abuse.report();

    std::fprintf(stderr, "e2e: closing menus and boxes, waiting for the last turn\n");
    Xdotool({"windowfocus", "--sync", s.windowId(), "key", "Escape", "key", "Escape"});
    QStringList boxes = s.windowsNamed(QStringLiteral("^Wexel 5\\.5$"));
    boxes.removeAll(s.windowId());
    for (const QString& box : boxes) Xdotool({"windowfocus", "--sync", box, "key", "Escape"});
    WaitUntilQuiet(s);
    if (!s.running()) XFail("wexel ended during the run");

    std::fprintf(stderr, "e2e: New game and a move\n");
    Xdotool({"windowfocus", "--sync", s.windowId(), "key", "ctrl+n"});
    const BoardText start = s.waitForBoard("the start position after Ctrl+N", 60, [](auto& b) {
        return b == Start(false, true) || b == Start(false, false) || b == Start(true, true) ||
               b == Start(true, false);
    });
    const bool inverted = start == Start(true, true) || start == Start(true, false);
    const bool markers = start.find('*') != BoardText::npos;
    // 43 is legal in the standard start, 46 in the inverted one.
    const int column = 4;
    const int row = inverted ? 6 : 3;
    s.clickCell(column, row);
    s.waitForBoard("the computer's answer to the first move", 60, [&](const BoardText& b) {
        return wexel::test::Discs(b) == 6 && b.find('?') == BoardText::npos &&
               wexel::test::At(b, column, row) == 'x' &&
               (b.find('*') != BoardText::npos) == markers;
    });
    CheckSettings(s);
    std::fprintf(stderr, "e2e: done\n");
    return 0;
}
