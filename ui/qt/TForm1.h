// The main window: the board, the count labels, the buttons, the progress
// bar and the menu, laid out at fixed pixel positions in a client area of
// 396 x 460 below the menu bar. It implements the window operations of the
// game logic and forwards every event to the GameController.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "seam/Window.h"
#include "ui/Analysis.h"
#include "ui/GameFileWindow.h"

class QAction;
class QDialog;
class QLabel;
class QProgressBar;

namespace wexel {

class BoardKeys;
class BoardPainter;
class BoardView;
class ClientScaler;
class GameController;
class InputHold;
class JobRunner;
class SettingsFile;
class ViewPanels;

class TForm1 : public QMainWindow, public Window, public GameFileWindow {
    Q_OBJECT
public:
    // Builds the controls, then the initial game, and centres the window on
    // the primary screen (see WindowPlacement.h for a screen too small for
    // it); the caller shows it.
    explicit TForm1(SettingsFile settings, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about box that the About command shows; it is created once at
    // start-up and reused.
    void setAboutBox(QDialog* box) { aboutBox_ = box; }

    GameController& controller() { return *controller_; }
    // How many times its default size the client area is shown.
    double scale() const;

    // The window operations of the game logic.
    using QMainWindow::setVisible;
    using QWidget::setEnabled;
    void setText(Control label, std::string_view text) override;
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void setChecked(Control item, bool checked) override;
    bool isChecked(Control item) const override;
    void setProgress(int position) override;
    void showAboutModal() override;
    void played(Side side, int square) override;
    // Runs the search on a thread of its own; the window stays live (see
    // JobRunner.h and InputHold.h).
    bool runJob(Job& job) override;
    // The analysis of the View menu's move values and chart, on a worker of
    // its own.
    void startBackground(Job& job, std::function<void(bool ran)> ended) override;
    void stopBackground() override;
    // A background job is running or ending.
    bool analysing() const;
    // The values the board shows on its legal squares.
    const MoveValues& moveValues() const { return moveValues_; }

    // What the commands that keep and share games need of the window.
    std::optional<std::filesystem::path> chooseGameToOpen() override;
    std::optional<std::filesystem::path> chooseGameToSave() override;
    std::optional<std::size_t> chooseFromList(std::string_view title,
                                              const std::vector<std::string>& rows) override;
    std::optional<std::string> clipboardText() override;
    void setClipboardText(std::string_view text) override;
    void showMessage(std::string_view title, std::string_view text) override;

protected:
    void cellPainted(int column, int row) override;
    void closeEvent(QCloseEvent* event) override;
    // A file dropped onto the window opens as "Open game..." would, text as
    // "Paste game" would.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class ClientArea;

    void createControls();
    void createMenu();
    // The menu item or menu bar command as its row of the control table
    // describes it.
    QAction* addItem(QWidget* menu, Control item);
    void forward(Control control);
    void restoreCheckMarks();
    void giveKeysBack();
    void centreOnPrimaryScreen();
    void scaleTo(double scale);
    void fitOnScreen();
    void showMoveValues(const MoveValues& values);

    ClientArea* client_ = nullptr;
    std::unique_ptr<ClientScaler> scaler_;
    // The board's size as View.ini held it at start-up, in thousandths.
    int storedScale_ = 1000;
    ViewPanels* panels_ = nullptr;
    QProgressBar* moveprogress_ = nullptr;
    QDialog* aboutBox_ = nullptr;
    // The image list of the board cells, loaded once with the window.
    std::unique_ptr<BoardPainter> pieces_;
    BoardView* board_ = nullptr;
    std::array<QWidget*, ControlCount> widgets_{};
    std::array<QAction*, ControlCount> actions_{};
    // The check marks as the game set them: Qt's own toggling of a clicked
    // item is undone before the click reaches the game.
    std::array<bool, ControlCount> checked_{};
    // Where the game file dialogs start: the folder of the last file chosen.
    QString gameFolder_;
    // The widget of the window that last had the keyboard focus, which a
    // closed menu gives it back to.
    QPointer<QWidget> keysWith_;
    std::unique_ptr<GameController> controller_;
    std::unique_ptr<BoardKeys> keys_;
    // Declared last, so gone first: the worker ends before the game it
    // works for.
    std::unique_ptr<InputHold> hold_;
    std::unique_ptr<JobRunner> runner_;
    // The analysis's worker, gone before the computer's.
    std::unique_ptr<JobRunner> analysisRunner_;
    MoveValues moveValues_;
};

} // namespace wexel
