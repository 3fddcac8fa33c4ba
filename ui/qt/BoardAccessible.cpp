#include "ui/qt/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <array>

#include "ui/Speech.h"
#include "ui/qt/BoardView.h"
#include "ui/qt/Translation.h"

namespace wexel {

namespace {

constexpr int Side8 = 8;

// Cells are children in rows from the top, each row from the left.
int IndexOf(int column, int row) {
    return (row - 1) * Side8 + (column - 1);
}

class BoardCell : public QAccessibleInterface,
                  public QAccessibleTableCellInterface,
                  public QAccessibleActionInterface {
public:
    BoardCell(BoardView* board, int column, int row) : board_(board), column_(column), row_(row) {}

    bool isValid() const override { return board_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!board_ || t != QAccessible::Name) return {};
        return board_->cellText(column_, row_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_) return {};
        const QRect square = board_->squareRect(column_, row_);
        return QRect(board_->mapToGlobal(square.topLeft()), square.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!board_) return s;
        s.focusable = true;
        const auto cursor = board_->cursor();
        s.focused =
            board_->hasFocus() && cursor && cursor->column == column_ && cursor->row == row_;
        s.invisible = !board_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (board_ && name == pressAction()) board_->play(column_, row_);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) return {};
        return {QString::fromStdString(SquareName(column_, row_))};
    }

private:
    QPointer<BoardView> board_;
    int column_, row_;
};

class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardView* board)
        : QAccessibleWidget(board, QAccessible::Table, QStringLiteral("Board")) {}
    ~BoardTable() override {
        for (QAccessible::Id id : ids_) {
            if (id) QAccessible::deleteAccessibleInterface(id);
        }
    }

    BoardView* board() const { return static_cast<BoardView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return board()->announcement().isEmpty()
                       ? Translated(
                             QStringLiteral("Arrow keys move over the squares, Return plays; "
                                            "or type a square such as f5"))
                       : board()->announcement();
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Side8 * Side8; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        QAccessible::Id& id = ids_[index];
        if (!id) {
            id = QAccessible::registerAccessibleInterface(
                new BoardCell(board(), index % Side8 + 1, index / Side8 + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell || child->parent() != this) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * Side8 + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        for (int row = 1; row <= Side8; ++row) {
            for (int column = 1; column <= Side8; ++column) {
                // The last pixel column and row of a cell are the first of
                // the next, as for mouse presses.
                if (board()->squareRect(column, row).adjusted(0, 0, -1, -1).contains(at))
                    return child(IndexOf(column, row));
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const auto cursor = board()->cursor();
        if (!board()->hasFocus() || !cursor) return nullptr;
        return child(IndexOf(cursor->column, cursor->row));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Side8 || column < 0 || column >= Side8) return nullptr;
        return child(row * Side8 + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QString(QChar::fromLatin1(char('a' + column)));
    }
    int columnCount() const override { return Side8; }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int rowCount() const override { return Side8; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, Side8 * Side8> ids_{};
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardView*>(object)) return new BoardTable(board);
    return nullptr;
}

QAccessibleInterface* CellOf(BoardView* board, int column, int row) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    return table ? table->child(IndexOf(column, row)) : nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    QAccessible::installFactory(BoardFactory);
}

// Qt's own widgets tell their changes whether or not anything listens
// (QAccessible::isActive() is false on platforms without a bridge, and
// tests listen through an update handler); so does the board.
void CellChanged(BoardView* board, int column, int row) {
    if (QAccessibleInterface* cell = CellOf(board, column, row)) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CursorFocused(BoardView* board, int column, int row) {
    if (QAccessibleInterface* cell = CellOf(board, column, row)) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void Announced(BoardView* board) {
    QAccessibleEvent event(board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace wexel
