// Wexel: Othello against the computer.
#include <exception>

#include "app/TAboutBox.h"
#include "app/WexelApplication.h"
#include "engine/SettingsFile.h"
#include "resources/Pictures.h"
#include "ui/qt/TForm1.h"

int main(int argc, char** argv) {
    wexel::WexelApplication Application(argc, argv);
    try {
        Application.setWindowIcon(wexel::pictures::appIcon());
        // The main window builds the whole initial game as it is created.
        wexel::TForm1 Form1(wexel::SettingsFile(wexel::SettingsFile::DefaultLocation()));
        wexel::TAboutBox AboutBox(&Form1);
        Form1.setAboutBox(&AboutBox);
        Form1.show();
        const int status = Application.exec();
        return Application.failed() ? 1 : status;
    } catch (const std::exception& error) {
        Application.ShowException(error);
        return 1;
    }
}
