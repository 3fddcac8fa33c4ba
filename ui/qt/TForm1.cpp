#include "ui/qt/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "engine/Levels.h"
#include "engine/SettingsFile.h"
#include "resources/Pictures.h"
#include "seam/ControlTable.h"
#include "seam/Identity.h"
#include "ui/BoardKeys.h"
#include "ui/GameController.h"
#include "ui/Speech.h"
#include "ui/ViewOptions.h"
#include "ui/qt/BoardPainter.h"
#include "ui/qt/BoardView.h"
#include "ui/qt/ClientScale.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/GameFileDialogs.h"
#include "ui/qt/InputHold.h"
#include "ui/qt/JobRunner.h"
#include "ui/qt/PictureButton.h"
#include "ui/qt/RecentGamesMenu.h"
#include "ui/qt/StatusLineWidget.h"
#include "ui/qt/Translation.h"
#include "ui/qt/ViewPanels.h"
#include "ui/qt/WindowPlacement.h"

namespace wexel {

namespace {

const QColor FormColor(235, 237, 211);

struct LabelDesign {
    Control control;
    int left, top;
    DesignFace face;
    int pixelSize;
    int style;
};

constexpr LabelDesign Labels[] = {
    {Control::Label2, 16, 0, DesignFace::MsSansSerif, 11, Italic},
    {Control::lblhdisc, 56, 0, DesignFace::Arial, 11, Italic},
    {Control::Label3, 96, 0, DesignFace::MsSansSerif, 11, Italic},
    {Control::lblpdisc, 128, 0, DesignFace::Arial, 11, Italic},
    {Control::lblover, 200, 0, DesignFace::MsSansSerif, 11, Bold},
};

struct ButtonDesign {
    Control control;
    int left, top, width, height;
};

// Listed in the keyboard's tab order.
constexpr ButtonDesign Buttons[] = {
    {Control::Hintb, 136, 416, 33, 25},     {Control::dxButton1, 8, 416, 33, 25},
    {Control::dxButton2, 40, 416, 33, 25},  {Control::dxButton3, 72, 416, 33, 25},
    {Control::dxButton4, 104, 416, 33, 25}, {Control::btnpass, 184, 408, 57, 41},
    {Control::white, 240, 408, 49, 25},     {Control::black, 240, 432, 49, 25},
};

struct PictureDesign {
    Control control;
    int left, top;
    pictures::ButtonPicture picture;
};

constexpr PictureDesign PictureButtons[] = {
    {Control::putwhite, 288, 408, pictures::ButtonPicture::PutWhite},
    {Control::putblack, 288, 432, pictures::ButtonPicture::PutBlack},
    {Control::putnothing, 336, 432, pictures::ButtonPicture::PutNothing},
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The control's object name, its tooltip, and its name and description for
// assistive technology (the labels keep their texts as names).
void Describe(QWidget* widget, Control control) {
    const ControlRow& row = RowOf(control);
    widget->setObjectName(Text(row.name));
    if (row.tooltip) widget->setToolTip(Text(row.tooltip));
    if (row.accessibleName) widget->setAccessibleName(Text(row.accessibleName));
    if (row.accessibleDescription) {
        widget->setAccessibleDescription(Text(row.accessibleDescription));
    }
}

int Index(Control c) {
    return static_cast<int>(c);
}

} // namespace

// The client area: paints the board from the picture the game keeps of it,
// and passes mouse presses on the window itself (not on a control) to the
// game.
class TForm1::ClientArea : public QWidget {
public:
    ClientArea(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        form_.pieces_->paint(painter, event->region(), form_.picture(), devicePixelRatioF(),
                             form_.board_->cursor(), form_.scale());
        if (!form_.moveValues_.squares.empty()) {
            PaintMoveValues(painter, form_.moveValues_, form_.scale());
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        if (childAt(at.toPoint()) != nullptr || !form_.controller_) return;
        // Positions can be fractional at a scale factor other than 1; the
        // client pixel is the one the point falls in at the board's size.
        const QPoint pixel = Unscaled(at, form_.scale());
        if (form_.board_->geometry().contains(at.toPoint())) form_.board_->mousePressed();
        form_.controller_->mouseclick(pixel.x(), pixel.y());
    }

    // Keys that a focused button has no use for; the square names among
    // them play on the board.
    void keyPressEvent(QKeyEvent* event) override {
        if (form_.board_->takeKey(event)) return;
        QWidget::keyPressEvent(event);
    }

private:
    TForm1& form_;
};

TForm1::TForm1(SettingsFile settings, QWidget* parent)
    : QMainWindow(parent), pieces_(std::make_unique<BoardPainter>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Wexel ") + QString::fromLatin1(identity::Version));
    setAcceptDrops(true);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    panels_ = new ViewPanels(pieces_->cell(LightDisc), pieces_->cell(DarkDisc), this);
    client_ = new ClientArea(*this, panels_);
    panels_->setClient(client_);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, FormColor);
    client_->setPalette(palette);
    panels_->setPalette(palette);
    client_->setFont(DesignFont(DesignFace::MsSansSerif, 13, Bold));
    setCentralWidget(panels_);

    createControls();
    scaler_ = std::make_unique<ClientScaler>(client_);
    panels_->onScaleChanged([this](double scale) { scaleTo(scale); });
    createMenu();
    controller_ = std::make_unique<GameController>(*this, std::move(settings), this);
    panels_->onEntryClicked([this](int entry) { controller_->showEntry(entry); });
    panels_->onMoveValues([this](const MoveValues& values) { showMoveValues(values); });
    controller_->attachView(*panels_);
    keys_ = std::make_unique<BoardKeys>(*controller_);
    board_->attach(*keys_);
    hold_ = std::make_unique<InputHold>(
        [this](std::function<void()> giveAgain) { controller_->later(std::move(giveAgain)); });
    if (const std::optional<int> stored = ReadBoardScale(controller_->view().file())) {
        storedScale_ = *stored;
        panels_->setScale(*stored / 1000.0);
    }
    centreOnPrimaryScreen();
}

TForm1::~TForm1() = default;

double TForm1::scale() const {
    return scaler_ ? scaler_->scale() : 1;
}

void TForm1::scaleTo(double scale) {
    scaler_->apply(scale);
    board_->setScale(scale);
    client_->update();
}

void TForm1::createControls() {
    board_ = new BoardView(*this, client_);

    for (const LabelDesign& d : Labels) {
        auto* label = new QLabel(Text(RowOf(d.control).caption), client_);
        label->setFont(DesignFont(d.face, d.pixelSize, d.style));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->move(d.left, d.top);
        label->adjustSize();
        Describe(label, d.control);
        widgets_[Index(d.control)] = label;
    }

    QWidget* previous = nullptr;
    for (const ButtonDesign& d : Buttons) {
        auto* button = new QPushButton(Text(RowOf(d.control).caption), client_);
        button->setFont(DesignFont(DesignFace::Tahoma, 13));
        button->setAutoDefault(false);
        button->setGeometry(d.left, d.top, d.width, d.height);
        const Control c = d.control;
        connect(button, &QPushButton::clicked, this, [this, c] { forward(c); });
        Describe(button, c);
        board_->takeArrowsFrom(button);
        widgets_[Index(c)] = button;
        if (previous) setTabOrder(previous, button);
        previous = button;
    }

    for (const PictureDesign& d : PictureButtons) {
        auto* button = new PictureButton(d.picture, client_);
        button->setGeometry(d.left, d.top, 49, 25);
        const Control c = d.control;
        connect(button, &QAbstractButton::clicked, this, [this, c] { forward(c); });
        Describe(button, c);
        widgets_[Index(c)] = button;
    }

    moveprogress_ = new QProgressBar(client_);
    moveprogress_->setGeometry(8, 448, 57, 9);
    moveprogress_->setRange(0, 100);
    moveprogress_->setValue(0);
    moveprogress_->setTextVisible(false);
    Describe(moveprogress_, Control::moveprogress);
    widgets_[Index(Control::moveprogress)] = moveprogress_;
}

void TForm1::createMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The client area lies below the menu bar, also on desktops that would
    // move the menu to a panel of their own.
    bar->setNativeMenuBar(false);

    QMenu* game = bar->addMenu(QStringLiteral("Game"));
    game->setObjectName(QStringLiteral("Game"));
    addItem(game, Control::New_game);
    addItem(game, Control::Change_side);
    game->addSeparator()->setObjectName(QStringLiteral("N1"));
    for (Control item : {Control::tback, Control::forw, Control::Showmoves1, Control::Invertdiscs1,
                         Control::Hint1}) {
        addItem(game, item);
    }
    game->addSeparator()->setObjectName(QStringLiteral("N4"));
    addItem(game, Control::Opengame1);
    game->addMenu(new RecentGamesMenu(game, [this] { return controller_.get(); }));
    for (Control item : {Control::Savegame1, Control::Copymoves1, Control::Pastegame1}) {
        addItem(game, item);
    }
    game->addSeparator()->setObjectName(QStringLiteral("N2"));
    addItem(game, Control::Setupboard);
    game->addSeparator()->setObjectName(QStringLiteral("N5"));
    QAction* quit = game->addAction(QStringLiteral("Quit"));
    quit->setObjectName(QStringLiteral("Quit1"));
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* level = bar->addMenu(QStringLiteral("Level"));
    level->setObjectName(QStringLiteral("Level1"));
    // One radio group; the separator after Fun2 does not split it.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const Level& l : Levels) {
        if (l.Item == Control::Candidatemaster1) {
            level->addSeparator()->setObjectName(QStringLiteral("N3"));
        }
        group->addAction(addItem(level, l.Item));
    }

    QMenu* view = bar->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("View1"));
    for (Control item : {Control::LastMove1, Control::StatusLine1, Control::MoveList1,
                         Control::Coordinates1, Control::MoveValues1, Control::GameChart1}) {
        addItem(view, item);
    }

    addItem(bar, Control::About1);

    // Alt and a title's first letter open its menu, F10 the first one; the
    // captions stay as they are, without a marked letter.
    const auto opens = [this, bar](const QKeySequence& key, QMenu* menu) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [bar, menu] { bar->setActiveAction(menu->menuAction()); });
    };
    opens(Qt::ALT | Qt::Key_G, game);
    opens(Qt::Key_F10, game);
    opens(Qt::ALT | Qt::Key_L, level);
    opens(Qt::ALT | Qt::Key_V, view);
    auto* aboutKey = new QShortcut(Qt::ALT | Qt::Key_A, this);
    connect(aboutKey, &QShortcut::activated, this, [this] { forward(Control::About1); });

    // A menu closed by Escape leaves the bar holding the keys, waiting for
    // more navigation; the keys go back to where they were, so that the
    // board has them again, unless another menu of the bar has opened.
    for (QMenu* menu : {game, level, view}) {
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] { giveKeysBack(); });
        });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != menuBar() && isAncestorOf(now)) keysWith_ = now;
    });
}

void TForm1::giveKeysBack() {
    if (QApplication::activePopupWidget() || !menuBar()->hasFocus()) return;
    QWidget* to = keysWith_ ? keysWith_.data() : client_;
    to->setFocus(Qt::OtherFocusReason);
}

QAction* TForm1::addItem(QWidget* menu, Control item) {
    const ControlRow& row = RowOf(item);
    auto* action = new QAction(Text(row.caption), menu);
    menu->addAction(action);
    action->setObjectName(Text(row.name));
    if (row.shortcuts) {
        action->setShortcuts(
            QKeySequence::listFromString(Text(row.shortcuts), QKeySequence::PortableText));
    }
    action->setCheckable(row.kind == ControlKind::CheckItem);
    connect(action, &QAction::triggered, this, [this, item] { forward(item); });
    actions_[Index(item)] = action;
    return action;
}

void TForm1::forward(Control control) {
    restoreCheckMarks();
    if (controller_) controller_->trigger(control);
}

void TForm1::restoreCheckMarks() {
    for (int i = 0; i < ControlCount; ++i) {
        QAction* action = actions_[i];
        if (action && action->isCheckable() && action->isChecked() != checked_[i]) {
            action->setChecked(checked_[i]);
        }
    }
}

void TForm1::centreOnPrimaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // A screen too small for the window gets a smaller board.
    const QSize around = frameGeometry().size() - size() + QSize(0, menuBar()->sizeHint().height());
    const double fits = panels_->scaleFitting(panels_->scale(), available.size(), around);
    if (fits != panels_->scale()) panels_->setScale(fits);
    // adjustSize() would keep a window within two thirds of the screen.
    resize(sizeHint());
    // The outer size, frame included, once the window manager has framed
    // the window; before that, the window's own.
    const QRect outer = frameGeometry();
    const QPoint corner = PlacedOn(available, outer.size());
    if (outer.width() <= available.width() && outer.height() <= available.height()) {
        // Placing the inside, the window stays centred however wide a frame
        // is added around it later.
        setGeometry(QRect(corner + (geometry().topLeft() - outer.topLeft()), size()));
    } else {
        // move() places the frame's own corner: the title bar stays on the
        // screen.
        move(corner);
    }
}

void TForm1::fitOnScreen() {
    // Shown, the window has its frame and its menu bar's true height: a
    // window that does not fit its screen gets the board that lets it.
    QScreen* on = screen();
    if (!on || isMaximized() || isFullScreen()) return;
    const QSize around = frameGeometry().size() - panels_->size();
    const double fits = panels_->scaleFitting(panels_->scale(), on->availableGeometry().size(), around);
    if (fits < panels_->scale()) panels_->setScale(fits);
}

void TForm1::setText(Control label, std::string_view text) {
    auto* widget = qobject_cast<QLabel*>(widgets_[Index(label)]);
    if (!widget) return;
    ShowText(widget, text);
    widget->adjustSize();
    if (label == Control::lblover) board_->announce(ResultText(text));
}

void TForm1::setVisible(Control control, bool visible) {
    if (control == Control::btnpass && visible && widgets_[Index(control)]->isHidden()) {
        board_->announce(MustPassText);
    }
    if (QWidget* widget = widgets_[Index(control)]) widget->setVisible(visible);
    if (QAction* action = actions_[Index(control)]) action->setVisible(visible);
}

void TForm1::setEnabled(Control control, bool enabled) {
    if (QWidget* widget = widgets_[Index(control)]) widget->setEnabled(enabled);
    if (QAction* action = actions_[Index(control)]) action->setEnabled(enabled);
}

void TForm1::setChecked(Control item, bool checked) {
    if (checked && IsLevelItem(item)) {
        for (const Level& l : Levels) checked_[Index(l.Item)] = false;
    }
    checked_[Index(item)] = checked;
    restoreCheckMarks();
}

bool TForm1::isChecked(Control item) const {
    return checked_[Index(item)];
}

void TForm1::setProgress(int position) {
    moveprogress_->setValue(std::clamp(position, 0, 100));
    if (controller_) controller_->searchRunning();
    // The search holds the thread, so nothing reaches the screen through the
    // event loop until the turn is over. Painting the client area now puts
    // the board, the labels and the bar on screen as they stand, and the
    // status line, when shown, saying that the computer is thinking.
    client_->repaint();
    if (panels_->statusLine()->isVisible()) panels_->statusLine()->repaint();
}

void TForm1::showAboutModal() {
    if (aboutBox_) aboutBox_->exec();
}

void TForm1::played(Side side, int square) {
    board_->announce(PlayedText(side, square));
}

void TForm1::startBackground(Job& job, std::function<void(bool)> ended) {
    if (!analysisRunner_) analysisRunner_ = std::make_unique<JobRunner>();
    if (analysisRunner_->start(job, ended)) return;
    // No thread to be had: the job runs here, as without a window.
    RunInPlace(job);
    ended(true);
}

void TForm1::stopBackground() {
    if (analysisRunner_) analysisRunner_->stop();
}

bool TForm1::analysing() const {
    return analysisRunner_ && analysisRunner_->busy();
}

void TForm1::showMoveValues(const MoveValues& values) {
    moveValues_ = values;
    board_->setMoveValues(values);
    client_->update(Scaled(QRect(CellLeft(1), CellTop(1), 8 * 48 + 1, 8 * 48 + 1), scale()));
}

bool TForm1::runJob(Job& job) {
    if (!runner_) runner_ = std::make_unique<JobRunner>();
    hold_->begin();
    board_->holdTelling(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ran = runner_->runAndWait(job);
    QGuiApplication::restoreOverrideCursor();
    board_->holdTelling(false);
    hold_->end();
    return ran && !controller_->ending();
}

std::optional<std::filesystem::path> TForm1::chooseGameToOpen() {
    return AskForGameFile(this, GameDialog::Open, gameFolder_);
}

std::optional<std::filesystem::path> TForm1::chooseGameToSave() {
    return AskForGameFile(this, GameDialog::Save, gameFolder_);
}

std::optional<std::size_t> TForm1::chooseFromList(std::string_view title,
                                                  const std::vector<std::string>& rows) {
    return ChooseFromList(this, title, rows);
}

namespace {

// The first local file of a drop, if it brings one.
std::optional<std::filesystem::path> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return std::filesystem::path(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return std::nullopt;
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (DroppedFile(data) || (data != nullptr && data->hasText())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (const std::optional<std::filesystem::path> file = DroppedFile(data)) {
        event->acceptProposedAction();
        controller_->open(*file);
    } else if (data != nullptr && data->hasText()) {
        event->acceptProposedAction();
        controller_->openText(data->text().toStdString());
    }
}

std::optional<std::string> TForm1::clipboardText() {
    return ClipboardText();
}

void TForm1::setClipboardText(std::string_view text) {
    SetClipboardText(text);
}

void TForm1::showMessage(std::string_view title, std::string_view text) {
    ShowGameMessage(this, title, text);
}

void TForm1::cellPainted(int column, int row) {
    client_->update(Scaled(QRect(CellLeft(column), CellTop(row), CellSize, CellSize), scale()));
    board_->cellPainted(column, row);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The analysis is called off at once; the worker is waited for with
    // the window.
    stopBackground();
    if (runner_ && runner_->busy()) {
        // Closed while the computer thinks: the program ends at once. The
        // search is called off, the rest of the turn and the input held
        // meanwhile are dropped, and nothing is stored.
        controller_->endNow();
        runner_->stop();
        QMainWindow::closeEvent(event);
        QCoreApplication::exit(0);
        return;
    }
    if (controller_) {
        controller_->closing();
        const int kept = int(std::lround(panels_->scale() * 1000));
        if (kept != storedScale_) WriteBoardScale(controller_->view().file(), kept);
    }
    QMainWindow::closeEvent(event);
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && controller_) controller_->activated();
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The system asks for the window's picture: it was mapped, uncovered or
    // restored. Qt may put its stored picture back without a paint event,
    // so the request is taken from the expose itself; painting that the
    // game causes never comes this way.
    if (event->type() == QEvent::Expose && watched == windowHandle() && controller_ &&
        windowHandle()->isExposed()) {
        controller_->Bupdate();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    // The platform window exists from the first show on; installing the
    // filter again is harmless.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] { fitOnScreen(); });
}

} // namespace wexel
