// Holds the user's input back while the computer thinks, and gives it again
// afterwards, in the order it came, as the platform gave it.
//
// While the search runs off the window's thread the event loop keeps going:
// the window is painted, answers the window manager and can be closed. The
// mouse and the keyboard must still wait, as they always did, until the
// turn is over, and then meet the window as it is then: a click lands on
// the control that is there after the turn, a shortcut reaches the menu
// item as enabled after the turn. So the presses, releases, moves and keys
// that reach a window of the program are taken before any widget sees them
// and handed to `keep`, which runs each again later; given again, each one
// takes the platform's whole path (shortcuts, focus, the widget under the
// pointer). Qt's own holding of user input cannot serve here: it holds the
// window manager's close request with it.
#pragma once

#include <QObject>

#include <functional>

namespace wexel {

class InputHold : public QObject {
public:
    using Keep = std::function<void(std::function<void()> giveAgain)>;

    explicit InputHold(Keep keep, QObject* parent = nullptr);
    ~InputHold() override;

    // From now on input is held, until end().
    void begin();
    void end();
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    Keep keep_;
    bool holding_ = false;
};

} // namespace wexel
