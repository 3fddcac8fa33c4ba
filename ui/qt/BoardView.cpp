#include "ui/qt/BoardView.h"

#include <QKeyEvent>
#include <QTimer>

#include "ui/Speech.h"
#include "ui/qt/BoardAccessible.h"
#include "ui/qt/Translation.h"
#include "ui/qt/ClientScale.h"

namespace wexel {

namespace {

// The board's cells cover client pixels x 5..389 and y 16..400.
const QRect BoardArea(CellLeft(1), CellTop(1), 8 * 48 + 1, 8 * 48 + 1);

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

BoardView::BoardView(const Window& window, QWidget* client) : QWidget(client), window_(window) {
    setObjectName(QStringLiteral("board"));
    setGeometry(BoardArea);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not in the tab chain: the buttons keep their tab order. Arrow keys
    // bring the focus here.
    setFocusPolicy(Qt::ClickFocus);
    told_.fill(-1);
    InstallBoardAccessibility();
}

void BoardView::attach(BoardKeys& keys) {
    keys_ = &keys;
}

void BoardView::takeArrowsFrom(QWidget* control) {
    control->installEventFilter(this);
}

std::optional<BoardPainter::Cursor> BoardView::cursor() const {
    if (!keys_ || !keys_->cursorShown()) return std::nullopt;
    return BoardPainter::Cursor{keys_->cursorColumn(), keys_->cursorRow(),
                                palette().color(QPalette::Highlight)};
}

QRect BoardView::squareRect(int column, int row) const {
    return Scaled(BoardPainter::cellRect(column, row), scale_).translated(-geometry().topLeft());
}

void BoardView::setScale(double scale) {
    scale_ = scale;
    setGeometry(Scaled(BoardArea, scale));
}

bool BoardView::takeKey(QKeyEvent* event) {
    if (!keys_ ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    const bool wasShown = keys_->cursorShown();
    const int column = keys_->cursorColumn(), row = keys_->cursorRow();
    const int key = event->key();
    bool taken = false;
    if (IsArrow(key)) {
        if (!hasFocus()) setFocus(Qt::OtherFocusReason);
        taken = keys_->press(key == Qt::Key_Left    ? BoardKeys::Key::Left
                             : key == Qt::Key_Right ? BoardKeys::Key::Right
                             : key == Qt::Key_Up    ? BoardKeys::Key::Up
                                                    : BoardKeys::Key::Down);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        taken = hasFocus() && keys_->press(BoardKeys::Key::Play);
    } else if (event->text().size() == 1 && event->text()[0].isLetterOrNumber()) {
        taken = keys_->type(event->text()[0].toLatin1());
    }
    afterKey(wasShown, column, row);
    return taken;
}

void BoardView::afterKey(bool wasShown, int column, int row) {
    const bool shown = keys_->cursorShown();
    const bool moved = column != keys_->cursorColumn() || row != keys_->cursorRow();
    if (wasShown == shown && (!moved || !shown)) return;
    if (QWidget* client = parentWidget()) {
        client->update(Scaled(BoardPainter::cellRect(column, row), scale_));
        client->update(
            Scaled(BoardPainter::cellRect(keys_->cursorColumn(), keys_->cursorRow()), scale_));
    }
    if (shown && hasFocus()) CursorFocused(this, keys_->cursorColumn(), keys_->cursorRow());
}

void BoardView::mousePressed() {
    if (!keys_) return;
    const bool wasShown = keys_->cursorShown();
    const int column = keys_->cursorColumn(), row = keys_->cursorRow();
    keys_->mousePressed();
    afterKey(wasShown, column, row);
}

void BoardView::play(int column, int row) {
    if (!keys_) return;
    const bool wasShown = keys_->cursorShown();
    const int oldColumn = keys_->cursorColumn(), oldRow = keys_->cursorRow();
    keys_->play(column, row);
    afterKey(wasShown, oldColumn, oldRow);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    if (takeKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsArrow(key->key()) && takeKey(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (keys_ && keys_->cursorShown()) {
        CursorFocused(this, keys_->cursorColumn(), keys_->cursorRow());
    }
}

void BoardView::cellPainted(int column, int row) {
    int& told = told_[(row - 1) * 8 + (column - 1)];
    const int image = picture().at(column, row);
    if (told == image) return;
    told = image;
    CellChanged(this, column, row);
}

void BoardView::announce(const std::string& text) {
    if (text.empty()) return;
    // A command that plays a move and the computer's reply tells both at
    // once: assistive technology reads the description when it gets the
    // event, and the command is over only once the computer has replied.
    if (pending_.isEmpty()) QTimer::singleShot(0, this, [this] { tellPending(); });
    if (!pending_.isEmpty()) pending_ += QStringLiteral(". ");
    pending_ += Translated(text);
}

void BoardView::holdTelling(bool hold) {
    holdTelling_ = hold;
    if (!hold && !pending_.isEmpty()) QTimer::singleShot(0, this, [this] { tellPending(); });
}

void BoardView::tellPending() {
    if (pending_.isEmpty() || holdTelling_) return;
    announcement_ = pending_ + QLatin1Char('.');
    pending_.clear();
    Announced(this);
}

void BoardView::setMoveValues(const MoveValues& values) {
    std::array<std::string, 64> now;
    for (const SquareValue& v : values.squares) {
        now[(v.square % 10 - 1) * 8 + (v.square / 10 - 1)] =
            v.winDrawLoss ? WinDrawLossSpeech(v.value, v.best) : ValueSpeech(v.value, v.best);
    }
    for (int i = 0; i < 64; ++i) {
        if (now[i] == values_[i]) continue;
        values_[i] = now[i];
        CellChanged(this, i % 8 + 1, i / 8 + 1);
    }
}

QString BoardView::cellText(int column, int row) const {
    const std::string cell = CellText(column, row, picture().at(column, row));
    const std::string& value = values_[(row - 1) * 8 + (column - 1)];
    return Translated(value.empty() ? cell : CellWithValue(cell, value));
}

} // namespace wexel
