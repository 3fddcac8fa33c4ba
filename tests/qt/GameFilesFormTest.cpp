// The four commands that keep and share games on the real window, through
// their menu items and their shortcuts: paths typed into Qt's own file
// dialog, the clipboard, and the message box for a file without a game.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <vector>

#include "game/GameFile.h"
#include "game/GgfText.h"
#include "game/Transcript.h"
#include "support/WthorFixture.h"
#include "tests/qt/FormFixture.h"
#include "ui/GameController.h"
#include "ui/GameFiles.h"

namespace wexel::test {
namespace {

using Handler = std::function<void(QWidget* modal)>;

// Runs `command`; each modal window it opens goes, in turn, to the next of
// `handlers`. A modal window still open after a while is closed, failing
// the test, so that a fault cannot hang the run.
void WithModals(const std::function<void()>& command, const std::vector<Handler>& handlers) {
    std::size_t next = 0;
    QWidget* last = nullptr;
    QByteArray lastClass;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        const QByteArray type = modal->metaObject()->className();
        if (modal == last && type == lastClass) return;
        last = modal;
        lastClass = type;
        if (next == handlers.size()) {
            ADD_FAILURE() << "an unexpected " << type.constData();
            modal->close();
            return;
        }
        handlers[next++](modal);
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        ADD_FAILURE() << "a modal window stayed open";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    poll.start();
    rescue.start(10000);
    command();
    EXPECT_EQ(next, handlers.size()) << "fewer modal windows than expected";
}

// Types the path into the file dialog's name field and presses Return.
Handler TypePath(const char* dialogName, const QString& path) {
    return [dialogName, path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(dialogName));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The completer's list fills while the folder loads and, shown at
        // the wrong moment, would take the Return for itself.
        name->setCompleter(nullptr);
        // Typed as into the focused field: the dialog follows the path as it
        // grows only while its field has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        name->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }, 5000));
        name->clear();
        QTest::keyClicks(name, path);
        // The dialog takes Return only once it has looked at what was typed.
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QPushButton* accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                  ? QDialogButtonBox::Save
                                                  : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return accept->isEnabled(); }, 5000));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Keeps the text of the message box and presses its OK button.
Handler ReadMessage(QString& text) {
    return [&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << modal->metaObject()->className();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

enum class Route { Shortcut, MenuItem };

class GameFilesForm : public FormTest, public ::testing::WithParamInterface<Route> {
protected:
    void run(Control item, QKeyCombination key) {
        if (GetParam() == Route::Shortcut) {
            QTest::keyClick(form.get(), key.key(), key.keyboardModifiers());
        } else {
            action(item)->trigger();
        }
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_P(GameFilesForm, OpenGameOpensTheFileTypedIntoItsDialog) {
    write("five.txt", "1. f5 d6 2. c3 d3 3. c4\n");
    WithModals([&] { run(Control::Opengame1, Qt::CTRL | Qt::Key_O); },
               {TypePath("OpenGameDialog", path("five.txt"))});
    EXPECT_EQ(state().MoveNumber, 5);
    EXPECT_EQ(state().HumanImage, LightDisc);
    EXPECT_EQ(shown(), BoardOf(state()));
    EXPECT_EQ(Discs(shown()), 9);
}

TEST_P(GameFilesForm, SaveGameWritesTheFileTypedIntoItsDialog) {
    playFirstMove();
    WithModals([&] { run(Control::Savegame1, Qt::CTRL | Qt::SHIFT | Qt::Key_S); },
               {TypePath("SaveGameDialog", path("kept"))});
    EXPECT_EQ(state().MoveNumber, 2) << "Ctrl+Shift+S is not Switch colors";
    QFile file(path("kept.wexel"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the dialog adds the suffix";
    EXPECT_EQ(file.readAll().toStdString(),
              WriteGameFile(CurrentGame(form->controller().state(), *form, *form)));
}

TEST_P(GameFilesForm, CopyMovesPutsTheTranscriptOnTheClipboard) {
    playFirstMove();
    run(Control::Copymoves1, Qt::CTRL | Qt::Key_C);
    const std::string moves = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(moves.substr(0, 2), "d3");
    EXPECT_EQ(TranscriptOf(state()), moves);
}

TEST_P(GameFilesForm, PasteGameOpensTheClipboardsText) {
    QGuiApplication::clipboard()->setText(QStringLiteral("F5 D6 C3"));
    run(Control::Pastegame1, Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(state().MoveNumber, 3);
    EXPECT_EQ(state().HumanImage, LightDisc);
    EXPECT_EQ(shown(), BoardOf(state()));
}

INSTANTIATE_TEST_SUITE_P(Window, GameFilesForm, ::testing::Values(Route::Shortcut, Route::MenuItem),
                         [](const auto& info) {
                             return info.param == Route::Shortcut ? "Shortcut" : "MenuItem";
                         });

// Reads where the file dialog starts and the name it suggests, and cancels.
Handler ReadStart(QString& folder, QString& name) {
    return [&folder, &name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        folder = dialog->directory().absolutePath();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        name = edit->text();
        dialog->reject();
    };
}

using SaveDialog = GameFilesForm;

TEST_F(SaveDialog, SuggestsANameOfNowInTheDocumentsFolderAndThenTheFolderLastUsed) {
    // A documents folder of the test's own, named where the desktop names it.
    QTemporaryDir desktop;
    const QString documents = desktop.filePath(QStringLiteral("Papers"));
    ASSERT_TRUE(QDir().mkpath(documents));
    QFile dirs(desktop.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", desktop.path().toUtf8());
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    QString start, name;
    WithModals([&] { action(Control::Savegame1)->trigger(); }, {ReadStart(start, name)});
    qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(start, QDir(documents).absolutePath());
    const QRegularExpression named(QStringLiteral(
        "^Wexel (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d)\\.wexel$"));
    const QRegularExpressionMatch match = named.match(name);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    const QDateTime when =
        QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH-mm"));
    EXPECT_LE(std::abs(when.secsTo(QDateTime::currentDateTime())), 120) << "the time of saving";

    WithModals([&] { action(Control::Savegame1)->trigger(); },
               {TypePath("SaveGameDialog", path("kept"))});
    WithModals([&] { action(Control::Savegame1)->trigger(); }, {ReadStart(start, name)});
    EXPECT_EQ(start, QDir(folder.path()).absolutePath()) << "the folder last used";
}

using GameFileMessages = GameFilesForm;

TEST_F(GameFileMessages, AFileWithoutAGameIsReportedInAMessageBoxAndChangesNothing) {
    playFirstMove();
    const BoardText before = shown();
    write("bad.txt", "f5\nf5\n");
    QString text;
    WithModals([&] { action(Control::Opengame1)->trigger(); },
               {TypePath("OpenGameDialog", path("bad.txt")), ReadMessage(text)});
    EXPECT_EQ(text,
              QStringLiteral("Cannot open \"%1\".\nLine 2, column 1: move 2 (f5) is not a legal "
                             "move for white.")
                  .arg(path("bad.txt")));
    EXPECT_EQ(state().MoveNumber, 2);
    EXPECT_EQ(shown(), before);

    // The same for the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("<html>"));
    WithModals([&] { action(Control::Pastegame1)->trigger(); }, {ReadMessage(text)});
    EXPECT_EQ(text,
              QStringLiteral("Cannot paste a game from the clipboard.\nLine 1, column 1: this is "
                             "not a Wexel game file, a GGF game, a transcript of "
                             "moves or a position."));
    EXPECT_EQ(shown(), before);
}

// The clipboard's text reaches the reader as its UTF-8 bytes; one far
// larger than a game is refused like a file of that size.
TEST_F(GameFileMessages, PastedTextIsReadAsUtf8AndAHugeOneIsRefused) {
    QGuiApplication::clipboard()->setText(
        QStringLiteral("(;GM[Othello]PB[\u00c9lodie]TY[8]B[f5]W[d6];)"));
    action(Control::Pastegame1)->trigger();
    EXPECT_EQ(state().MoveNumber, 2);
    EXPECT_EQ(form->tags.blackPlayer, "\xc3\x89lodie");

    const BoardText before = shown();
    QGuiApplication::clipboard()->setText(QString(8 << 20, QLatin1Char('-')));
    QString text;
    WithModals([&] { action(Control::Pastegame1)->trigger(); }, {ReadMessage(text)});
    EXPECT_EQ(text, QStringLiteral("Cannot paste a game from the clipboard.\nIt is larger than 1 MiB."));
    EXPECT_EQ(state().MoveNumber, 2);
    EXPECT_EQ(shown(), before);
}

TEST_F(GameFileMessages, OpenRecentListsWhatWasOpenedAndDropsWhatIsGone) {
    auto* game = find<QMenu>("Game");
    auto* recent = find<QMenu>("OpenRecent1");
    ASSERT_NE(recent, nullptr);
    Q_EMIT game->aboutToShow();
    EXPECT_FALSE(recent->menuAction()->isEnabled()) << "nothing opened yet";

    write("five & more.txt", "1. f5 d6 2. c3 d3 3. c4\n");
    WithModals([&] { action(Control::Opengame1)->trigger(); },
               {TypePath("OpenGameDialog", path("five & more.txt"))});
    action(Control::New_game)->trigger();
    Q_EMIT game->aboutToShow();
    ASSERT_TRUE(recent->menuAction()->isEnabled());
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("five && more.txt"));
    recent->actions()[0]->trigger();
    EXPECT_EQ(state().MoveNumber, 5);
    EXPECT_EQ(shown(), BoardOf(state()));

    action(Control::New_game)->trigger();
    QFile::remove(path("five & more.txt"));
    QString text;
    WithModals([&] { recent->actions()[0]->trigger(); }, {ReadMessage(text)});
    EXPECT_EQ(text, QStringLiteral("Cannot open \"%1\".\nIt no longer exists and is taken off the "
                                   "list.")
                        .arg(path("five & more.txt")));
    EXPECT_EQ(state().MoveNumber, 0);
    Q_EMIT game->aboutToShow();
    EXPECT_FALSE(recent->menuAction()->isEnabled());
}

TEST_F(GameFileMessages, ADatabaseOpensTheGameChosenInItsList) {
    const std::vector<WthorFixtureGame> games = {
        {"f5d6c3d3c4", 0, 0, 1, 36}, {"f5f6e6f4e3", 0, 1, 0, 30}, {"f5d6", 0, 0, 1, 33}};
    const std::string bytes = WthorDatabase(games, 2004);
    write("games.wtb", QByteArray(bytes.data(), qsizetype(bytes.size())));
    QStringList rows;
    WithModals([&] { action(Control::Opengame1)->trigger(); },
               {TypePath("OpenGameDialog", path("games.wtb")), [&](QWidget* modal) {
                    EXPECT_EQ(modal->objectName(), QStringLiteral("GameListDialog"));
                    auto* list = modal->findChild<QListWidget*>(QStringLiteral("GameList"));
                    ASSERT_NE(list, nullptr);
                    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
                    EXPECT_EQ(list->currentRow(), 0);
                    list->setFocus();
                    QTest::keyClick(list, Qt::Key_Down);
                    QTest::keyClick(list, Qt::Key_Return);
                }});
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.value(1), QStringLiteral("2. player 1 30-34 player 0, tournament 0 2004"));
    EXPECT_EQ(state().MoveNumber, 5);
    EXPECT_EQ(TranscriptOf(state()), "f5f6e6f4e3");
    EXPECT_EQ(shown(), BoardOf(state()));
}

TEST_F(GameFileMessages, AFileOrATextDroppedOntoTheWindowOpens) {
    const auto drop = [&](QMimeData& data) {
        const QPoint at = form->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &dropped);
        return dropped.isAccepted();
    };
    write("five.ggf", "(;GM[Othello]PB[Alpha]TY[8]B[f5]W[d6]B[c3]W[d3]B[c4];)\n");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path("five.ggf"))});
    EXPECT_TRUE(drop(file));
    EXPECT_EQ(state().MoveNumber, 5);
    EXPECT_EQ(form->tags.blackPlayer, "Alpha");

    QMimeData text;
    text.setText(QStringLiteral("f5 d6 c3"));
    EXPECT_TRUE(drop(text));
    EXPECT_EQ(state().MoveNumber, 3);
    EXPECT_EQ(shown(), BoardOf(state()));

    QMimeData nothing;
    nothing.setData(QStringLiteral("application/octet-stream"), "f5");
    EXPECT_FALSE(drop(nothing)) << "only files and text are taken";
    EXPECT_EQ(state().MoveNumber, 3);
}

TEST_F(GameFileMessages, SaveGameWritesGgfToANameEndingInGgf) {
    playFirstMove();
    WithModals([&] { action(Control::Savegame1)->trigger(); },
               {TypePath("SaveGameDialog", path("kept.ggf"))});
    QFile file(path("kept.ggf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              GgfOf(CurrentGame(form->controller().state(), *form, *form)));
}

TEST_F(GameFileMessages, AFailedSaveIsReportedInAMessageBox) {
    // A link to itself leads to no file.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.wexel"), path("loop.wexel")));
    QString text;
    WithModals([&] { action(Control::Savegame1)->trigger(); },
               {TypePath("SaveGameDialog", path("loop.wexel")), ReadMessage(text)});
    EXPECT_EQ(text, QStringLiteral("Cannot save \"%1\": the symbolic link cannot be followed.")
                        .arg(path("loop.wexel")));
    EXPECT_TRUE(QFileInfo(path("loop.wexel")).isSymLink());
}

} // namespace
} // namespace wexel::test
