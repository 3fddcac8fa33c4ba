#include "tests/qt/BoardReading.h"

#include <algorithm>
#include <functional>

#include "resources/Pictures.h"

namespace wexel::test {

namespace {

constexpr char CellChars[] = {'.', 'o', 'x', '*', '+', 'O', 'X'};

// Compares every device pixel of the cell with the cell's picture for the
// ratio.
bool ShowsCell(const QImage& client, double ratio, int column, int row, int image) {
    const pictures::Placement at = pictures::place(CellLeft(column), CellTop(row), ratio);
    // The cells as the window paints them.
    static pictures::CellCache cells;
    const QImage& cell = cells.at(image, at.grid);
    if (at.device.x() + cell.width() > client.width() ||
        at.device.y() + cell.height() > client.height()) {
        return false;
    }
    for (int y = 0; y < cell.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(client.constScanLine(at.device.y() + y));
        const auto* want = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if ((shown[at.device.x() + x] & 0xffffff) != (want[x] & 0xffffff)) return false;
        }
    }
    return true;
}

BoardText Board(const std::function<char(int, int)>& at) {
    BoardText text;
    for (int row = 1; row <= 8; ++row) {
        if (row > 1) text += '/';
        for (int column = 1; column <= 8; ++column) text += at(column, row);
    }
    return text;
}

} // namespace

BoardText ShownBoard(const QImage& picture) {
    if (picture.isNull()) return Board([](int, int) { return '?'; });
    const QImage client = picture.convertToFormat(QImage::Format_RGB32);
    const double ratio = double(client.width()) / ClientWidth;
    return Board([&](int column, int row) {
        for (int image = 0; image < pictures::CellCount; ++image) {
            if (ShowsCell(client, ratio, column, row, image)) return CellChars[image];
        }
        return '?';
    });
}

BoardText PaintedBoard(const Window& window) {
    return Board([&](int column, int row) {
        const int image = window.picture().at(column, row);
        return image >= 0 && image < pictures::CellCount ? CellChars[image] : '?';
    });
}

BoardText BoardOf(const GameState& g) {
    return Board([&](int column, int row) {
        const int code = g.Board[SquareOf(column, row)];
        if (code == ComputerCode) return CellChars[g.ComputerImage];
        if (code == HumanCode) return CellChars[g.HumanImage];
        return g.ShowMovesOn == 1 && g.LegalMap[column][row] == 1 ? '*' : '.';
    });
}

char At(const BoardText& board, int column, int row) {
    return board[(row - 1) * 9 + (column - 1)];
}

int Discs(const BoardText& board) {
    return int(std::count_if(board.begin(), board.end(),
                             [](char c) { return c == 'o' || c == 'x' || c == 'O' || c == 'X'; }));
}

int DetailedDiscBlocks(const QImage& picture, QPoint corner) {
    // The disc covers x 11..37 and y 10..37 of its cell.
    int detailed = 0;
    for (int y = 2 * 10; y < 2 * 38; y += 2) {
        for (int x = 2 * 11; x < 2 * 38; x += 2) {
            const QRgb p = picture.pixel(corner + QPoint(x, y));
            if (picture.pixel(corner + QPoint(x + 1, y)) != p ||
                picture.pixel(corner + QPoint(x, y + 1)) != p ||
                picture.pixel(corner + QPoint(x + 1, y + 1)) != p)
                ++detailed;
        }
    }
    return detailed;
}

QPoint CellCentre(int column, int row) {
    return {CellLeft(column) + 24, CellTop(row) + 24};
}

} // namespace wexel::test
