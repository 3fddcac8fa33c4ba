// "Move values" and "Game chart" in the real program, through real X input:
// a game opened 20 moves before its end shows a value on every legal square
// of the human, read off the screen, that equals what wexel-solve
// --all-moves gives for the same position; with the chart on, a click on a
// point of the chart shows that position. What the screen must show comes
// from the same game run headless.
//
// Usage: AnalysisDriver <wexel> <wexel-solve>; run inside an X server
// (xvfb-run).
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "game/Rules.h"
#include "support/RecordingFileWindow.h"
#include "support/SampleGames.h"
#include "tests/support/XSession.h"
#include "ui/GameController.h"
#include "ui/qt/BoardPainter.h"
#include "ui/qt/GameChartWidget.h"

namespace {

using wexel::test::BoardText;
using wexel::test::Step;
using wexel::test::XFail;
using wexel::test::XSession;

// The position on the board in the one-line form wexel-solve reads: a1, b1,
// ..., h8 as X (black), O (white) or -, then the side to move (the human).
std::string SolveLine(const wexel::GameState& g) {
    const bool humanBlack = g.HumanImage == wexel::DarkDisc;
    std::string line;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            const int code = g.Board[wexel::SquareOf(column, row)];
            const bool black = code == (humanBlack ? wexel::HumanCode : wexel::ComputerCode);
            line += code == 0 ? '-' : black ? 'X' : 'O';
        }
    }
    return line + (humanBlack ? " X\n" : " O\n");
}

// Every legal move's value for the side to move, as wexel-solve gives it.
std::map<int, int> Solved(const QString& tool, const std::string& line) {
    QProcess p;
    p.start(tool, {QStringLiteral("--all-moves")});
    p.write(line.data(), qint64(line.size()));
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) XFail("wexel-solve failed");
    const QStringList fields = QString::fromLatin1(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    std::map<int, int> values;
    for (const QString& f : fields.mid(5)) {
        const QStringList pair = f.trimmed().split(':');
        if (pair.size() != 2) XFail("wexel-solve wrote " + f);
        const int square = wexel::SquareOf(pair[0][0].toLatin1() - 'a' + 1, pair[0][1].toLatin1() - '0');
        values[square] = pair[1].toInt();
    }
    if (values.empty()) XFail("wexel-solve gave no move values");
    return values;
}

// The cell of `square` as the window paints it: the move marker with the
// value over it.
QImage CellWith(const wexel::BoardPainter& pieces, int square, int value, bool best) {
    QImage client(wexel::ClientWidth, wexel::ClientHeight, QImage::Format_RGB32);
    client.fill(Qt::white);
    const QRect cell = wexel::BoardPainter::cellRect(square / 10, square % 10);
    QPainter painter(&client);
    painter.drawPixmap(cell.topLeft(), pieces.cell(wexel::MoveMarker));
    wexel::MoveValues values;
    values.squares = {{square, value, best}};
    wexel::PaintMoveValues(painter, values);
    painter.end();
    return client.copy(cell);
}

long Difference(const QImage& a, const QImage& b) {
    long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum;
}

// The value the screen shows on `square`: of every value a square can show,
// plain or best, the one whose picture is nearest to the screen's, when it
// is clearly the nearest and the square shows more than its marker.
std::optional<int> ReadValue(const XSession& s, const wexel::BoardPainter& pieces, int square) {
    const QRect cell = wexel::BoardPainter::cellRect(square / 10, square % 10);
    const QImage shown = XSession::screen()
                             .copy(QRect(s.onScreen(cell.left(), cell.top()), cell.size()))
                             .convertToFormat(QImage::Format_RGB32);
    const QImage marker = pieces.cell(wexel::MoveMarker).toImage().convertToFormat(QImage::Format_RGB32);
    if (Difference(shown, marker) == 0) return std::nullopt;
    long nearest = LONG_MAX, second = LONG_MAX;
    int read = 0;
    for (int value = -64; value <= 64; value += 2) {
        for (const bool best : {false, true}) {
            const long d = Difference(shown, CellWith(pieces, square, value, best));
            if (d < nearest) {
                second = nearest;
                nearest = d;
                read = value;
            } else if (d < second) {
                second = d;
            }
        }
    }
    if (nearest * 4 > second) return std::nullopt;
    return read;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: AnalysisDriver <wexel> <wexel-solve>\n");
        return 2;
    }
    const QString wexel = QString::fromLocal8Bit(argv[1]);
    const QString solve = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir folder;
    if (!folder.isValid()) XFail("no temporary folder");
    const QString transcript = folder.filePath(QStringLiteral("forty-moves.txt"));
    {
        QFile file(transcript);
        if (!file.open(QIODevice::WriteOnly)) XFail("cannot write the transcript");
        file.write(std::string(wexel::test::FullGame.substr(0, 80)).c_str());
    }

    // The same game headless: its position, 20 empty squares, the human to
    // move; and the position of entry 30, which the chart is clicked at.
    wexel::test::RecordingFileWindow headless;
    wexel::GameController game(headless, wexel::SettingsFile({}), &headless);
    game.open(QFile::encodeName(transcript).toStdString());
    if (!headless.messages.empty()) XFail(QString::fromStdString(headless.messages.front()));
    const BoardText atEnd = wexel::test::PaintedBoard(headless);
    const std::map<int, int> expected = Solved(solve, SolveLine(game.state()));
    const int points = game.state().MoveNumber + 1;
    constexpr int Clicked = 30;
    game.showEntry(Clicked);
    const BoardText atClicked = wexel::test::PaintedBoard(headless);

    const wexel::BoardPainter pieces;
    Step("Move values on: the values of the legal squares");
    {
        wexel::test::XSessionSetup setup = wexel::test::WithArguments({transcript});
        setup.viewOptions = "[View]\nMoveValues=1\n";
        XSession s(wexel, setup);
        const auto read = wexel::test::WaitFor<std::map<int, int>>(
            "a value on every legal square", 30, [&]() -> std::optional<std::map<int, int>> {
                std::map<int, int> values;
                for (const auto& [square, value] : expected) {
                    const std::optional<int> v = ReadValue(s, pieces, square);
                    if (!v) return std::nullopt;
                    values[square] = *v;
                }
                return values;
            });
        if (read != expected) {
            QString what = QStringLiteral("the screen's values differ from wexel-solve's:");
            for (const auto& [square, value] : expected) {
                what += QStringLiteral(" %1:%2/%3").arg(square).arg(read.at(square)).arg(value);
            }
            XFail(what);
        }
    }

    Step("Game chart on: a click on a point shows its position");
    {
        wexel::test::XSessionSetup setup = wexel::test::WithArguments({transcript});
        setup.viewOptions = "[View]\nGameChart=1\n";
        setup.belowClient = wexel::GameChartWidget::Height;
        XSession s(wexel, setup);
        s.waitForBoard("the game's last position", 30, [&](const BoardText& b) { return b == atEnd; });
        // The chart lies below the board, its points spread over its width
        // from the first position to the last.
        const double x = 6 + (wexel::ClientWidth - 12.0) * Clicked / (points - 1);
        const QPoint at = s.onScreen(int(x + 0.5), wexel::ClientHeight + wexel::GameChartWidget::Height / 2);
        wexel::test::Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        s.waitForBoard("the position of the point clicked", 30,
                       [&](const BoardText& b) { return b == atClicked; });
    }

    Step("done");
    return 0;
}
