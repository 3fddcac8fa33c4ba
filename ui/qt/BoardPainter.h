// Paints the board from the picture the game keeps of it, for the device
// pixel ratio of the screen the window is on: at ratio 1 the image list as
// the program carries it, at any other ratio the same cells drawn for that
// ratio, each placed on whole device pixels so that the grid lines of
// neighbouring cells still fall on one another. The keyboard cursor is a
// frame over the edge of its cell.
#pragma once

#include <QColor>
#include <QPixmap>

#include <array>
#include <optional>

#include "resources/Pictures.h"
#include "seam/Window.h"
#include "ui/Analysis.h"

class QPainter;
class QRegion;

namespace wexel {

class BoardPainter {
public:
    // Loads the image list once, with the window.
    BoardPainter();

    struct Cursor {
        int column, row;
        QColor color;
    };
    // Paints every cell that `dirty` touches, then the cursor over its
    // cell. The client area is shown `scale` times its design size: the
    // painter and `dirty` are in the widget's logical pixels, the cells are
    // drawn for the device pixels they cover there.
    void paint(QPainter& painter, const QRegion& dirty, const BoardPicture& picture, double ratio,
               const std::optional<Cursor>& cursor, double scale = 1);

    // Image cell `image` of the image list as the program carries it.
    const QPixmap& cell(int image) const { return pieces_[image]; }

    // The logical rectangle covered by the cell of (column, row).
    static QRect cellRect(int column, int row);

private:
    std::array<QPixmap, pictures::CellCount> pieces_;
    // The cells drawn for the ratio in use.
    pictures::CellCache drawn_;
};

// The move values over their squares ("+6", "0", "-4", from the human's
// side), centred on each cell on the empty square's field, which hides the
// marker below: the best ones bold and green, the others dark grey.
void PaintMoveValues(QPainter& painter, const MoveValues& values, double scale = 1);
inline const QColor BestValueColor(0, 120, 0);
inline const QColor OtherValueColor(64, 64, 64);
inline const QColor EmptyField(222, 225, 227);

} // namespace wexel
