#include "ui/qt/InputHold.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

// Qt's entries for input as the platform gives it (its test library gives
// its input through them too): the event takes the whole way of a real one.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods,
                                      int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorep, ushort count);

namespace wexel {

InputHold::InputHold(Keep keep, QObject* parent) : QObject(parent), keep_(std::move(keep)) {}

InputHold::~InputHold() {
    end();
}

void InputHold::begin() {
    if (holding_) return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::end() {
    if (!holding_) return;
    holding_ = false;
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    if (!holding_) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut fires now: accepted here, the key comes on to the
        // window as a key press, held below; given again, it finds its
        // shortcut then.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!receiver->isWindowType()) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        QPointer<QWindow> window(static_cast<QWindow*>(receiver));
        keep_([window, type = key->type(), code = key->key(), mods = key->modifiers(),
               text = key->text(), repeat = key->isAutoRepeat(), count = key->count()] {
            if (window) qt_handleKeyEvent(window, type, code, mods, text, repeat, ushort(count));
        });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        if (!receiver->isWindowType()) return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        QPointer<QWindow> window(static_cast<QWindow*>(receiver));
        keep_([window, type = mouse->type(), local = mouse->position(),
               global = mouse->globalPosition(), buttons = mouse->buttons(),
               button = mouse->button(), mods = mouse->modifiers(),
               time = int(mouse->timestamp())] {
            if (window) qt_handleMouseEvent(window, local, global, buttons, button, type, mods, time);
        });
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Given again, the presses make their double click anew.
        return receiver->isWindowType();
    default:
        return false;
    }
}

} // namespace wexel
