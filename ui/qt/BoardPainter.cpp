#include "ui/qt/BoardPainter.h"

#include <QPainter>
#include <QRegion>

#include "ui/qt/ClientScale.h"
#include "ui/qt/Fonts.h"

namespace wexel {

namespace {

// The frame covers the cell's own grid lines and the pixel inside them, so
// the picture of the square itself stays as it is.
constexpr int CursorWidth = 2;

// The device rectangle, relative to the cell's corner, of a band of logical
// pixels of the cell.
QRect DeviceBand(const pictures::PixelGrid& grid, int x, int y, int width, int height) {
    const int left = grid.deviceX(x) - grid.deviceX(0);
    const int top = grid.deviceY(y) - grid.deviceY(0);
    return QRect(left, top, grid.deviceX(x + width) - grid.deviceX(0) - left,
                 grid.deviceY(y + height) - grid.deviceY(0) - top);
}

} // namespace

BoardPainter::BoardPainter() {
    for (int i = 0; i < pictures::CellCount; ++i) {
        pieces_[i] = QPixmap::fromImage(pictures::load(pictures::cellPath(i)));
    }
}

QRect BoardPainter::cellRect(int column, int row) {
    return QRect(CellLeft(column), CellTop(row), CellSize, CellSize);
}

void BoardPainter::paint(QPainter& painter, const QRegion& dirty, const BoardPicture& picture,
                         double ratio, const std::optional<Cursor>& cursor, double scale) {
    // The cells land on whole device pixels of the scaled board; a corner
    // or a size in device pixels, given in the widget's logical pixels.
    const double device = ratio * scale;
    auto logical = [ratio](QPoint at) { return QPointF(at) / ratio; };
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (!dirty.intersects(Scaled(cellRect(x, y), scale))) continue;
            const int image = picture.at(x, y);
            if (image < 0 || image >= int(pieces_.size())) continue;
            if (ratio == 1 && scale == 1) {
                painter.drawPixmap(cellRect(x, y).topLeft(), pieces_[image]);
                continue;
            }
            const pictures::Placement at = pictures::place(CellLeft(x), CellTop(y), device);
            const QImage& drawn = drawn_.at(image, at.grid);
            painter.drawImage(QRectF(logical(at.device), QSizeF(drawn.size()) / ratio), drawn);
        }
    }
    if (!cursor || !dirty.intersects(Scaled(cellRect(cursor->column, cursor->row), scale))) return;
    const pictures::Placement at =
        pictures::place(CellLeft(cursor->column), CellTop(cursor->row), device);
    const int far = CellSize - CursorWidth;
    for (const QRect& band : {DeviceBand(at.grid, 0, 0, CellSize, CursorWidth),
                              DeviceBand(at.grid, 0, far, CellSize, CursorWidth),
                              DeviceBand(at.grid, 0, 0, CursorWidth, CellSize),
                              DeviceBand(at.grid, far, 0, CursorWidth, CellSize)}) {
        const QRect box = band.translated(at.device);
        painter.fillRect(QRectF(logical(box.topLeft()), QSizeF(box.size()) / ratio),
                         cursor->color);
    }
}

void PaintMoveValues(QPainter& painter, const MoveValues& values, double scale) {
    const QFont best = ScaledFont(DesignFont(DesignFace::Arial, 13, Bold), scale);
    const QFont other = ScaledFont(DesignFont(DesignFace::Arial, 13), scale);
    for (const SquareValue& v : values.squares) {
        painter.setFont(v.best ? best : other);
        painter.setPen(v.best ? BestValueColor : OtherValueColor);
        const QRect cell = Scaled(BoardPainter::cellRect(v.square / 10, v.square % 10), scale);
        const QString text = QString::fromStdString(v.winDrawLoss ? WinDrawLossMark(v.value) : ValueText(v.value));
        // On the empty square's field, over the marker that may be there.
        const QRect box = painter.boundingRect(cell, Qt::AlignCenter, text).adjusted(-1, 0, 1, 0);
        painter.fillRect(box & cell.adjusted(2, 2, -2, -2), EmptyField);
        painter.drawText(cell, Qt::AlignCenter, text);
    }
}

} // namespace wexel
