// Wexel: Othello against the computer.
#include <QTimer>

#include <cstdio>
#include <exception>
#include <string>

#include "app/CommandLine.h"
#include "app/ScaleFactor.h"
#include "app/TAboutBox.h"
#include "app/WexelApplication.h"
#include "engine/SettingsFile.h"
#include "resources/Pictures.h"
#include "seam/Identity.h"
#include "ui/GameController.h"
#include "ui/qt/TForm1.h"
#include "ui/qt/Translation.h"

namespace {

// The usage for a command line the program does not take, or the version,
// before any window exists; nothing when the game is to start.
std::optional<int> RefuseCommandLine(const wexel::CommandLine& line) {
    if (line.action == wexel::CommandLine::Play) return std::nullopt;
    if (line.action == wexel::CommandLine::Wrong) {
        std::fputs(wexel::UsageText, stderr);
        return 2;
    }
    if (line.action == wexel::CommandLine::Version) {
        std::printf("wexel %s\n", wexel::identity::Version);
    } else {
        std::fputs(wexel::UsageText, stdout);
    }
    // What was asked for is the output: one that cannot be written (a full
    // disk, a closed standard output) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("wexel: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const wexel::CommandLine line = wexel::ReadCommandLine(argc, argv);
    if (const std::optional<int> status = RefuseCommandLine(line)) return *status;
    if (const std::optional<std::string> warning = wexel::KeepScaleFactorDrawable())
        std::fprintf(stderr, "%s\n", warning->c_str());
    // The arguments are the game's own: Qt is given none to read but the
    // instance name of the windows' X11 class, the desktop id, by which
    // docks and task switchers find the desktop entry.
    char name[] = "-name";
    std::string appId = wexel::identity::AppId;
    char* qtArgv[] = {argv[0], name, appId.data(), nullptr};
    int qtArgc = 3;
    wexel::WexelApplication Application(qtArgc, qtArgv);
    // The texts follow the system's locale; English ones and C keep them as written.
    wexel::UseLanguage(QLocale());
    try {
        Application.setWindowIcon(wexel::pictures::appIcon());
        // The main window builds the whole initial game as it is created.
        wexel::TForm1 Form1(wexel::SettingsFile(wexel::SettingsFile::DefaultLocation()));
        wexel::TAboutBox AboutBox(&Form1);
        Form1.setAboutBox(&AboutBox);
        Form1.show();
        if (line.file) {
            // Once the window is up, as "Open game..." would open it; a bad
            // file leaves the start position and says why.
            QTimer::singleShot(0, &Form1,
                               [&Form1, file = *line.file] { Form1.controller().open(file); });
        }
        const int status = Application.exec();
        return Application.failed() ? 1 : status;
    } catch (const std::exception& error) {
        Application.ShowException(error);
        return 1;
    }
}
