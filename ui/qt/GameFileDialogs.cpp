#include "ui/qt/GameFileDialogs.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QVBoxLayout>
#include <QStandardPaths>

#include "game/GameText.h"

namespace wexel {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString SuggestedGameName(const QDateTime& when) {
    return QStringLiteral("Wexel %1.wexel").arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
}

std::optional<std::filesystem::path> AskForGameFile(QWidget* parent, GameDialog kind,
                                                    QString& folder) {
    const bool save = kind == GameDialog::Save;
    // A game is saved into the folder last used, the documents folder the
    // first time.
    const QString start = save && folder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : folder;
    QFileDialog dialog(parent, save ? QStringLiteral("Save game") : QStringLiteral("Open game"),
                       start);
    dialog.setObjectName(save ? QStringLiteral("SaveGameDialog")
                              : QStringLiteral("OpenGameDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString games = QStringLiteral("Wexel games (*.wexel)");
    const QString ggf = QStringLiteral("GGF games (*.ggf)");
    const QString wthor = QStringLiteral("WTHOR databases (*.wtb)");
    const QString all = QStringLiteral("All files (*)");
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({games, ggf, all});
        dialog.setDefaultSuffix(QStringLiteral("wexel"));
        // A name without an ending gets the one of the type chosen; the
        // ending then decides what is written.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                // The filter is told by its pattern: its words are shown in
                // the user's language.
                const bool isGgf = filter.endsWith(QStringLiteral("(*.ggf)"));
                dialog.setDefaultSuffix(isGgf ? QStringLiteral("ggf") : QStringLiteral("wexel"));
            });
        dialog.selectFile(SuggestedGameName(QDateTime::currentDateTime()));
    } else {
        // Games are told apart by what they hold, so every file is offered:
        // transcripts and positions of other programs have names of their own.
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({all, games, ggf, wthor});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    folder = QFileInfo(chosen).absolutePath();
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

std::optional<std::size_t> ChooseFromList(QWidget* parent, std::string_view title,
                                          const std::vector<std::string>& rows) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("GameListDialog"));
    dialog.setWindowTitle(FromUtf8(title));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("GameList"));
    for (const std::string& row : rows) list->addItem(FromUtf8(row));
    if (list->count() > 0) list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(560, 400);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    return static_cast<std::size_t>(list->currentRow());
}

std::optional<std::string> ClipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    // Plain text is taken as the UTF-8 bytes it is, and no more of it than
    // the reader looks at: one byte past the largest game text is enough for
    // it to refuse a larger one, and a huge clipboard is never copied over
    // and over on the way.
    QByteArray bytes = data->data(QStringLiteral("text/plain;charset=utf-8"));
    if (bytes.isEmpty()) bytes = data->data(QStringLiteral("text/plain"));
    if (bytes.isEmpty()) bytes = data->text().toUtf8();
    if (std::size_t(bytes.size()) > MaxGameTextSize) bytes.truncate(qsizetype(MaxGameTextSize + 1));
    return bytes.toStdString();
}

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(FromUtf8(text));
}

void ShowGameMessage(QWidget* parent, std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Warning, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("GameFileMessage"));
    box.exec();
}

} // namespace wexel
