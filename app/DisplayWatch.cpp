#include "app/DisplayWatch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace wexel {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;
bool watching = false;

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Qt's own words for what went wrong: its first message about the
// platform (for X, "could not connect to display :1"), else the first line
// of the fatal one.
QString Reason(const QString& fatal) {
    const QString platform =
        qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    const bool x = platform == QLatin1String("xcb") ||
                   (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (x && qEnvironmentVariableIsEmpty("DISPLAY")) return QStringLiteral("DISPLAY is not set");
    for (const HeldMessage& m : held) {
        if (m.category.startsWith("qt.qpa") && !m.text.trimmed().isEmpty()) {
            return FirstLine(m.text);
        }
    }
    return FirstLine(fatal);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(heldLock);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "wexel: cannot open the display: %s\n",
                     Reason(text).toLocal8Bit().constData());
        std::fflush(stderr);
        // Nothing of the game exists yet; nothing is lost.
        std::_Exit(1);
    }
    held.push_back({type, QByteArray(context.category), text});
}

} // namespace

void BeginDisplayWatch() {
    const std::lock_guard<std::mutex> lock(heldLock);
    if (watching) return;
    watching = true;
    previous = qInstallMessageHandler(Hold);
}

void EndDisplayWatch() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        if (!watching) return;
        watching = false;
        qInstallMessageHandler(previous);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        if (previous != nullptr) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
            previous(m.type, context, m.text);
        } else {
            std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
        }
    }
}

} // namespace wexel
