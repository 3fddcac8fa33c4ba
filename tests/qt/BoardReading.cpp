#include "tests/qt/BoardReading.h"

#include <algorithm>
#include <array>
#include <functional>

#include "resources/Pictures.h"

namespace wexel::test {

namespace {

constexpr char CellChars[] = {'.', 'o', 'x', '*', '+', 'O', 'X'};

const QImage& CellImage(int image) {
    static const std::array<QImage, pictures::CellCount> cells = [] {
        std::array<QImage, pictures::CellCount> loaded;
        for (int i = 0; i < pictures::CellCount; ++i) {
            loaded[i] = pictures::load(pictures::cellPath(i)).convertToFormat(QImage::Format_RGB32);
        }
        return loaded;
    }();
    return cells[image];
}

// Compares one device pixel, the one at the centre of each logical pixel,
// with the cell's picture.
bool ShowsCell(const QImage& client, double ratio, int column, int row, int image) {
    const QImage& cell = CellImage(image);
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < CellSize; ++x) {
            const int px = int((CellLeft(column) + x + 0.5) * ratio);
            const int py = int((CellTop(row) + y + 0.5) * ratio);
            if (px >= client.width() || py >= client.height()) return false;
            if ((client.pixel(px, py) & 0xffffff) != (cell.pixel(x, y) & 0xffffff)) return false;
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

BoardText ShownBoard(const QImage& client) {
    if (client.isNull()) return Board([](int, int) { return '?'; });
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

QPoint CellCentre(int column, int row) {
    return {CellLeft(column) + 24, CellTop(row) + 24};
}

} // namespace wexel::test
