// A main window with its about box, shown on the offscreen platform, with a
// settings file of its own; and ways to read what the window shows.
#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <QPoint>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TAboutBox.h"
#include "engine/SettingsFile.h"
#include "tests/qt/BoardReading.h"
#include "ui/GameController.h"
#include "ui/qt/TForm1.h"

namespace wexel::test {

// The client area, or another widget of the window, as the platform shows it
// now (the window's stored picture, not a fresh rendering).
// The form's 396 x 460 area below the menu bar; mouse positions are
// relative to it.
QWidget* ClientArea(const TForm1& form);
QImage ClientOnScreen(TForm1& form);
QImage OnScreen(TForm1& form, QWidget* widget);
// The client area rendered afresh from the window's state.
QImage ClientRendered(TForm1& form);

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window; a subclass may make a derived one.
    virtual std::unique_ptr<TForm1> makeForm(SettingsFile settings);

public:
    // Open to the tables of cases that drive a test.
    std::string settingsPath() const;
    QWidget* client() const { return ClientArea(*form); }
    template <typename T> T* find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* action(Control item) const;
    const GameState& state() const { return form->controller().state(); }

    // A left click on the board cell, as the user gives it.
    void clickCell(int column, int row);
    // The human's first move on 43, answered by the computer.
    void playFirstMove();
    BoardText shown() const;

    QTemporaryDir config;
    std::unique_ptr<TForm1> form;
    TAboutBox* about = nullptr;
};

} // namespace wexel::test
