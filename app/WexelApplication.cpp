#include "app/WexelApplication.h"

#include <QMessageBox>

#include <csignal>

#include "app/DisplayWatch.h"
#include "seam/Identity.h"

namespace wexel {

namespace {

// Runs before the application object opens the display.
int& PrepareProcess(int& argc) {
    // Past a file-size limit a write fails with EFBIG, and the signal that
    // comes with it would end the game, whoever writes: the game's own
    // files, or Qt's and the font library's caches. Ignored, the game goes
    // on and each writer sees a failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    BeginDisplayWatch();
    return argc;
}

} // namespace

WexelApplication::WexelApplication(int& argc, char** argv)
    : QApplication(PrepareProcess(argc), argv) {
    EndDisplayWatch();
    setApplicationName(QStringLiteral("Wexel"));
    setApplicationVersion(QString::fromLatin1(identity::Version));
    // Docks and task switchers tie the windows to the desktop entry by this
    // name (the Wayland app id) and by the X11 class's instance name, which
    // main() sets to the same id.
    setDesktopFileName(QString::fromLatin1(identity::AppId));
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
