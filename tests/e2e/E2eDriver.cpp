// Plays the real program in an X server through real X input events: starts
// `wexel` with a configuration folder of its own, plays a few exchanges by
// xdotool clicks, reads the board off screenshots of the X screen, uses two
// shortcuts, and checks the settings file. After every exchange the screen
// must show the position that the plain rules make of the moves clicked and
// the computer's replies read off the screen, with the move markers on
// exactly the human's legal squares. With a second argument it plays a few
// more exchanges and saves a picture of the window there.
//
// Usage: E2eDriver <wexel> [<screenshot.png>]; run inside an X server
// (xvfb-run). Every wait is bounded.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/PlainRules.h"
#include "tests/support/XSession.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

QString SettingsText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WaitForLevel(const QString& settings, int number) {
    const QString line = QStringLiteral("Number=%1").arg(number);
    wexel::test::WaitFor<bool>("the level in the settings file", 20, [&]() -> std::optional<bool> {
        const QString text = SettingsText(settings);
        if (text.contains(QStringLiteral("[Level]")) && text.contains(line)) return true;
        return std::nullopt;
    });
}

using wexel::test::StartBoard;

// The computer plays the light discs, the human the dark ones.
constexpr char ComputerDisc = 'o';
constexpr char HumanDisc = 'x';

// The game as the plain rules play it, beside the one on the screen.
class PlainGame {
public:
    PlainGame() {
        for (int s = 0; s < wexel::BoardSize; ++s) {
            board_[s] = wexel::IsPlayingSquare(s) ? wexel::Empty : wexel::Border;
        }
        board_[44] = board_[55] = wexel::ComputerCode;
        board_[45] = board_[54] = wexel::HumanCode;
    }

    std::vector<int> humanMoves() const {
        return wexel::test::PlainMoves(board_, wexel::HumanCode);
    }
    bool computerCanMove() const { return wexel::test::PlainHasMove(board_, wexel::ComputerCode); }
    bool play(int square, int side) { return wexel::test::PlainPlay(board_, square, side) > 0; }
    bool empty(int square) const { return board_[square] == wexel::Empty; }
    int discs() const {
        return int(std::count_if(board_, board_ + wexel::BoardSize, [](std::int32_t c) {
            return c == wexel::ComputerCode || c == wexel::HumanCode;
        }));
    }

    // What the window must show: the discs, and with Show moves on (as at
    // start-up) a marker on every square where the human can move.
    BoardText screen() const {
        BoardText text;
        for (int row = 1; row <= 8; ++row) {
            if (row > 1) text += '/';
            for (int column = 1; column <= 8; ++column) {
                const int s = wexel::SquareOf(column, row);
                text += board_[s] == wexel::ComputerCode                       ? ComputerDisc
                        : board_[s] == wexel::HumanCode                        ? HumanDisc
                        : wexel::test::PlainLegal(board_, s, wexel::HumanCode) ? '*'
                                                                               : '.';
            }
        }
        return text;
    }

private:
    std::int32_t board_[wexel::BoardSize];
};

// Whether the screen shows what the plain game calls for. The hint plus may
// stand in place of one marker: the window's activation shows the hint once
// there is one, and under a bare X server that activation may come only
// after the first click. The hint is always a square where the human can
// move.
bool Shows(const BoardText& shown, const BoardText& expected) {
    if (shown.size() != expected.size()) return false;
    int hints = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '+' && expected[i] == '*') {
            ++hints;
        } else if (shown[i] != expected[i]) {
            return false;
        }
    }
    return hints <= 1;
}

// Waits until the screen shows what the plain game calls for.
void ExpectScreen(const XSession& s, const PlainGame& game, const char* when) {
    const BoardText expected = game.screen();
    const std::string what = std::string(when) + ": " + expected;
    s.waitForBoard(what.c_str(), 20, [&](const BoardText& b) { return Shows(b, expected); });
}

// One exchange: a legal move of the human chosen by `random`, clicked, and
// the computer's reply, read off the screen and checked against the rules.
void PlayExchange(const XSession& s, PlainGame& game, std::mt19937& random) {
    const std::vector<int> moves = game.humanMoves();
    if (moves.empty()) XFail("the human has no move: this run expects none of its games to pass");
    const int move = moves[random() % moves.size()];
    s.clickCell(move / 10, move % 10);
    game.play(move, wexel::HumanCode);
    if (game.computerCanMove()) {
        const int discs = game.discs() + 1;
        const BoardText answered =
            s.waitForBoard("the computer's answer", 60, [discs](const BoardText& b) {
                return wexel::test::Discs(b) == discs && b.find('?') == BoardText::npos;
            });
        // The reply is the one disc on a square that was empty.
        int reply = 0;
        for (int column = 1; column <= 8; ++column) {
            for (int row = 1; row <= 8; ++row) {
                const int square = wexel::SquareOf(column, row);
                const char shown = wexel::test::At(answered, column, row);
                if (!game.empty(square) || (shown != ComputerDisc && shown != HumanDisc)) continue;
                if (reply != 0 || shown != ComputerDisc) {
                    XFail(QStringLiteral("after the human's move on %1 the screen shows %2")
                              .arg(move)
                              .arg(QString::fromStdString(answered)));
                }
                reply = square;
            }
        }
        if (reply == 0 || !game.play(reply, wexel::ComputerCode)) {
            XFail(QStringLiteral("the computer's reply on %1 is not a legal move").arg(reply));
        }
        std::fprintf(stderr, "e2e: human %d, computer %d\n", move, reply);
    } else {
        std::fprintf(stderr, "e2e: human %d, the computer passes\n", move);
    }
    ExpectScreen(s, game, "the position after the exchange");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: E2eDriver <wexel> [<screenshot.png>]\n");
        return 2;
    }

    Step("waiting for the window");
    XSession s(QString::fromLocal8Bit(argv[1]));
    const QRect frame = s.frame();
    if (frame.width() != wexel::ClientWidth || frame.height() <= wexel::ClientHeight) {
        XFail(QStringLiteral("the window is %1 x %2").arg(frame.width()).arg(frame.height()));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if ((frame.center() - screen.center()).manhattanLength() > 2)
        XFail("the window is not centred");
    s.waitForBoard("the start position", 60, [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(s.settingsPath(), 4);

    // Seeded, so that every run plays the same games.
    std::mt19937 random(3);
    {
        Step("playing five exchanges");
        PlainGame game;
        ExpectScreen(s, game, "the start position");
        for (int exchange = 0; exchange < 5; ++exchange) PlayExchange(s, game, random);
    }

    Step("choosing Expert (F2) and a new game (Ctrl+N)");
    wexel::test::Xdotool({"windowfocus", "--sync", s.windowId()});
    wexel::test::Xdotool({"key", "F2"});
    wexel::test::Xdotool({"key", "ctrl+n"});
    s.waitForBoard("the new game", 60, [](const BoardText& b) { return b == StartBoard; });
    WaitForLevel(s.settingsPath(), 5);

    if (argc == 3) {
        Step("playing three more exchanges for the picture");
        PlainGame game;
        for (int exchange = 0; exchange < 3; ++exchange) PlayExchange(s, game, random);
        if (!XSession::screen().copy(frame).save(QString::fromLocal8Bit(argv[2]))) {
            XFail("cannot write the picture");
        }
    }

    Step("done");
    return 0;
}
