#include "app/WexelApplication.h"

#include <QMessageBox>

namespace wexel {

WexelApplication::WexelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Wexel"));
    setApplicationVersion(QStringLiteral("5.5"));
    setDesktopFileName(QStringLiteral("wexel"));
}

bool WexelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return true;
    }
}

void WexelApplication::ShowException(const std::exception& error) {
    failed_ = true;
    // Events keep arriving while the message box is open; a second failure
    // among them would stack a second box on the first.
    if (showing_) return;
    showing_ = true;
    QMessageBox box(QMessageBox::Critical, applicationName(), QString::fromLocal8Bit(error.what()),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ShowException"));
    box.exec();
    showing_ = false;
    exit(1);
}

} // namespace wexel
