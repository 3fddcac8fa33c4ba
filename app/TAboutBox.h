// The about box: the program's name, its version, a credit line and two
// links to the maker, closed with "ok". It is created once at start-up,
// stays hidden, and is shown modally by the About command.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace wexel {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The clicks on the two links: open the maker's e-mail address and web
    // page with the desktop's standard handlers.
    // The e-mail link (a mailto: address), despite its name.
    void homepage();
    // The web page link.
    void Label1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace wexel
