#include "ui/qt/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "engine/Levels.h"
#include "resources/Pictures.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/GameFileDialogs.h"
#include "ui/qt/PictureButton.h"

namespace wexel {

namespace {

// A switch rather than a table, so that the compiler checks every control
// has its name whatever the order of the enumeration.
const char* NameOf(Control c) {
    switch (c) {
    case Control::Label2:
        return "Label2";
    case Control::lblhdisc:
        return "lblhdisc";
    case Control::Label3:
        return "Label3";
    case Control::lblpdisc:
        return "lblpdisc";
    case Control::lblover:
        return "lblover";
    case Control::dxButton1:
        return "dxButton1";
    case Control::dxButton2:
        return "dxButton2";
    case Control::dxButton3:
        return "dxButton3";
    case Control::dxButton4:
        return "dxButton4";
    case Control::Hintb:
        return "Hintb";
    case Control::btnpass:
        return "btnpass";
    case Control::white:
        return "white";
    case Control::black:
        return "black";
    case Control::putwhite:
        return "putwhite";
    case Control::putblack:
        return "putblack";
    case Control::putnothing:
        return "putnothing";
    case Control::moveprogress:
        return "moveprogress";
    case Control::New_game:
        return "New_game";
    case Control::Change_side:
        return "Change_side";
    case Control::tback:
        return "tback";
    case Control::forw:
        return "forw";
    case Control::Showmoves1:
        return "Showmoves1";
    case Control::Invertdiscs1:
        return "Invertdiscs1";
    case Control::Hint1:
        return "Hint1";
    case Control::Opengame1:
        return "Opengame1";
    case Control::Savegame1:
        return "Savegame1";
    case Control::Copymoves1:
        return "Copymoves1";
    case Control::Pastegame1:
        return "Pastegame1";
    case Control::Setupboard:
        return "Setupboard";
    case Control::Fun11:
        return "Fun11";
    case Control::Fun21:
        return "Fun21";
    case Control::Candidatemaster1:
        return "Candidatemaster1";
    case Control::Master1:
        return "Master1";
    case Control::Gmaster1:
        return "Gmaster1";
    case Control::Wexel1:
        return "Wexel1";
    case Control::About1:
        return "About1";
    }
    return "";
}

const QColor FormColor(235, 237, 211);

struct LabelDesign {
    Control control;
    int left, top;
    const char* caption;
    DesignFace face;
    int pixelSize;
    int style;
};

constexpr LabelDesign Labels[] = {
    {Control::Label2, 16, 0, "wexel:", DesignFace::MsSansSerif, 11, Italic},
    {Control::lblhdisc, 56, 0, "__", DesignFace::Arial, 11, Italic},
    {Control::Label3, 96, 0, "you:", DesignFace::MsSansSerif, 11, Italic},
    {Control::lblpdisc, 128, 0, "__", DesignFace::Arial, 11, Italic},
    {Control::lblover, 200, 0, "", DesignFace::MsSansSerif, 11, Bold},
};

struct ButtonDesign {
    Control control;
    int left, top, width, height;
    const char* caption;
};

// Listed in the keyboard's tab order.
constexpr ButtonDesign Buttons[] = {
    {Control::Hintb, 136, 416, 33, 25, "?"},      {Control::dxButton1, 8, 416, 33, 25, "|<"},
    {Control::dxButton2, 40, 416, 33, 25, "<"},   {Control::dxButton3, 72, 416, 33, 25, ">"},
    {Control::dxButton4, 104, 416, 33, 25, ">|"}, {Control::btnpass, 184, 408, 57, 41, "PASS"},
    {Control::white, 240, 408, 49, 25, "white"},  {Control::black, 240, 432, 49, 25, "black"},
};

struct PictureDesign {
    Control control;
    int left, top;
    const char* picture;
};

constexpr PictureDesign PictureButtons[] = {
    {Control::putwhite, 288, 408, pictures::PutWhite},
    {Control::putblack, 288, 432, pictures::PutBlack},
    {Control::putnothing, 336, 432, pictures::PutNothing},
};

int Index(Control c) {
    return static_cast<int>(c);
}

} // namespace

// The client area: paints the board from the picture the game keeps of it,
// and passes mouse presses on the window itself (not on a control) to the
// game.
class TForm1::ClientArea : public QWidget {
public:
    explicit ClientArea(TForm1& form) : QWidget(&form), form_(form) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRegion& dirty = event->region();
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                const QRect cell(CellLeft(x), CellTop(y), CellSize, CellSize);
                if (!dirty.intersects(cell)) continue;
                const int image = form_.picture().at(x, y);
                if (image < 0 || image >= int(form_.pieces_.size())) continue;
                painter.drawPixmap(cell.topLeft(), form_.pieces_[image]);
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        if (childAt(at.toPoint()) != nullptr || !form_.controller_) return;
        // Positions can be fractional at a scale factor other than 1; the
        // logical pixel is the one the point falls in.
        form_.controller_->mouseclick(int(std::floor(at.x())), int(std::floor(at.y())));
    }

private:
    TForm1& form_;
};

TForm1::TForm1(SettingsFile settings, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Wexel 5.5"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    for (int i = 0; i < pictures::CellCount; ++i) {
        pieces_[i] = QPixmap::fromImage(pictures::load(pictures::cellPath(i)));
    }

    client_ = new ClientArea(*this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, FormColor);
    client_->setPalette(palette);
    client_->setFont(DesignFont(DesignFace::MsSansSerif, 13, Bold));
    setCentralWidget(client_);
    // Neither the user nor the window manager can resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls();
    createMenu();
    controller_ = std::make_unique<GameController>(*this, std::move(settings));
    centreOnPrimaryScreen();
}

TForm1::~TForm1() = default;

QWidget* TForm1::clientArea() const {
    return client_;
}

const char* TForm1::controlName(Control control) {
    return NameOf(control);
}

void TForm1::createControls() {
    for (const LabelDesign& d : Labels) {
        auto* label = new QLabel(QString::fromLatin1(d.caption), client_);
        label->setObjectName(QString::fromLatin1(controlName(d.control)));
        label->setFont(DesignFont(d.face, d.pixelSize, d.style));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->move(d.left, d.top);
        label->adjustSize();
        widgets_[Index(d.control)] = label;
    }

    QWidget* previous = nullptr;
    for (const ButtonDesign& d : Buttons) {
        auto* button = new QPushButton(QString::fromLatin1(d.caption), client_);
        button->setObjectName(QString::fromLatin1(controlName(d.control)));
        button->setFont(DesignFont(DesignFace::Tahoma, 13));
        button->setAutoDefault(false);
        button->setGeometry(d.left, d.top, d.width, d.height);
        const Control c = d.control;
        connect(button, &QPushButton::clicked, this, [this, c] { forward(c); });
        widgets_[Index(c)] = button;
        if (previous) setTabOrder(previous, button);
        previous = button;
    }

    for (const PictureDesign& d : PictureButtons) {
        const QPixmap picture = QPixmap::fromImage(pictures::load(QString::fromLatin1(d.picture)));
        auto* button = new PictureButton(picture, client_);
        button->setObjectName(QString::fromLatin1(controlName(d.control)));
        button->setGeometry(d.left, d.top, 49, 25);
        const Control c = d.control;
        connect(button, &QAbstractButton::clicked, this, [this, c] { forward(c); });
        widgets_[Index(c)] = button;
    }

    moveprogress_ = new QProgressBar(client_);
    moveprogress_->setObjectName(QStringLiteral("moveprogress"));
    moveprogress_->setGeometry(8, 448, 57, 9);
    moveprogress_->setRange(0, 100);
    moveprogress_->setValue(0);
    moveprogress_->setTextVisible(false);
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
    addItem(game, Control::New_game, QStringLiteral("New game"), Qt::CTRL | Qt::Key_N);
    addItem(game, Control::Change_side, QStringLiteral("Switch colors"), Qt::CTRL | Qt::Key_S);
    game->addSeparator()->setObjectName(QStringLiteral("N1"));
    addItem(game, Control::tback, QStringLiteral("Take back"), Qt::Key_Delete);
    addItem(game, Control::forw, QStringLiteral("Forward"), Qt::Key_Insert);
    addItem(game, Control::Showmoves1, QStringLiteral("Show moves"), Qt::CTRL | Qt::Key_M, true);
    addItem(game, Control::Invertdiscs1, QStringLiteral("Invert discs"), Qt::CTRL | Qt::Key_D,
            true);
    addItem(game, Control::Hint1, QStringLiteral("Hint"), Qt::CTRL | Qt::Key_H);
    game->addSeparator()->setObjectName(QStringLiteral("N4"));
    addItem(game, Control::Opengame1, QStringLiteral("Open game..."), Qt::CTRL | Qt::Key_O);
    addItem(game, Control::Savegame1, QStringLiteral("Save game..."),
            Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    addItem(game, Control::Copymoves1, QStringLiteral("Copy moves"), Qt::CTRL | Qt::Key_C);
    addItem(game, Control::Pastegame1, QStringLiteral("Paste game"), Qt::CTRL | Qt::Key_V);
    game->addSeparator()->setObjectName(QStringLiteral("N2"));
    addItem(game, Control::Setupboard, QStringLiteral("Setup Board"), {}, true);

    QMenu* level = bar->addMenu(QStringLiteral("Level"));
    level->setObjectName(QStringLiteral("Level1"));
    // One radio group; the separator after Fun2 does not split it.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const Level& l : Levels) {
        if (l.Item == Control::Candidatemaster1) {
            level->addSeparator()->setObjectName(QStringLiteral("N3"));
        }
        QAction* item = addItem(level, l.Item, QString::fromLatin1(l.Caption),
                                QKeySequence(QString::fromLatin1(l.Shortcut)), true);
        group->addAction(item);
    }

    QAction* about = bar->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, [this] { forward(Control::About1); });
    actions_[Index(Control::About1)] = about;
}

QAction* TForm1::addItem(QMenu* menu, Control item, const QString& caption,
                         const QKeySequence& shortcut, bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(controlName(item)));
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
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
    adjustSize();
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void TForm1::setText(Control label, std::string_view text) {
    auto* widget = qobject_cast<QLabel*>(widgets_[Index(label)]);
    if (!widget) return;
    widget->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    widget->adjustSize();
}

void TForm1::setVisible(Control control, bool visible) {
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
    // The search holds the thread, so nothing reaches the screen through the
    // event loop until the turn is over. Painting the client area now puts
    // the board, the labels and the bar on screen as they stand.
    client_->repaint();
}

void TForm1::showAboutModal() {
    if (aboutBox_) aboutBox_->exec();
}

std::optional<std::filesystem::path> TForm1::chooseGameToOpen() {
    return AskForGameFile(this, GameDialog::Open, gameFolder_);
}

std::optional<std::filesystem::path> TForm1::chooseGameToSave() {
    return AskForGameFile(this, GameDialog::Save, gameFolder_);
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

bool TForm1::controlEnabled(Control control) const {
    if (const QWidget* widget = widgets_[Index(control)]) return widget->isEnabled();
    const QAction* action = actions_[Index(control)];
    return action && action->isEnabled();
}

bool TForm1::controlShown(Control control) const {
    if (const QWidget* widget = widgets_[Index(control)]) return !widget->isHidden();
    const QAction* action = actions_[Index(control)];
    return action && action->isVisible();
}

std::string TForm1::labelText(Control label) const {
    const auto* widget = qobject_cast<const QLabel*>(widgets_[Index(label)]);
    return widget ? widget->text().toStdString() : std::string();
}

void TForm1::cellPainted(int column, int row) {
    client_->update(CellLeft(column), CellTop(row), CellSize, CellSize);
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
}

} // namespace wexel
