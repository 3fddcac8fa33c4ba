// The application object. An exception that escapes an event handler ends
// up here: it is shown in a message box with its message, and the program
// then ends with exit status 1.
#pragma once

#include <QApplication>

#include <exception>

namespace wexel {

class WexelApplication : public QApplication {
    Q_OBJECT
public:
    WexelApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of `error` and makes the event loop, when it runs,
    // end with status 1. Also used for an exception of start-up.
    void ShowException(const std::exception& error);

    // Whether an exception has been shown; the program's exit status is then
    // 1 whatever the event loop returns.
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
    bool showing_ = false;
};

} // namespace wexel
