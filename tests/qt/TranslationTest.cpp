// The window in each language it is translated into: every text changes
// (but the names and the words the language shares with English), none is
// cut off at the window's size, and the messages keep their values.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include "engine/ComputerTurn.h"
#include "tests/qt/FormFixture.h"
#include "ui/StatusLine.h"
#include "ui/qt/GameFileDialogs.h"
#include "ui/qt/StatusLineWidget.h"
#include "ui/qt/Translation.h"

namespace wexel::test {
namespace {

const char* const Languages[] = {"de", "fr", "es", "ja", "zh_CN"};

struct ShownText {
    QString where;
    QString text;
};

// Every text the window and its about box show, in the order they were made.
std::vector<ShownText> TextsOf(QWidget* window) {
    std::vector<ShownText> texts;
    auto add = [&texts](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty()) texts.push_back({o->objectName() + QLatin1Char(':') + what, text});
    };
    std::vector<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>()) widgets.push_back(w);
    for (QWidget* w : widgets) {
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "tip", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
        if (auto* menu = qobject_cast<QMenu*>(w)) add(w, "title", menu->title());
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) {
            // The recent games are file names; the menu bar's own menu of
            // the items it has no room for (no name) repeats them.
            if (w->objectName() == QStringLiteral("OpenRecent1") || w->objectName().isEmpty()) {
                continue;
            }
            for (QAction* a : w->actions()) {
                if (!a->isSeparator()) add(w, "item", a->text());
            }
        }
    }
    return texts;
}

// A text of words, not only the program's name, its addresses, numbers
// and signs ("|<", "?", "__", "Wexel 5.5").
bool HasWords(const QString& text) {
    if (text.contains(QLatin1Char('@')) || text.contains(QStringLiteral(".example."))) return false;
    QString rest = text;
    rest.remove(QRegularExpression(QStringLiteral("[Ww]exel")));
    return rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

class TranslatedForm : public FormTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        UseLanguage(QLocale::c());
        FormTest::SetUp();
        about->show();
        english = TextsOf(form.get());
        const std::vector<ShownText> box = TextsOf(about);
        english.insert(english.end(), box.begin(), box.end());
        FormTest::TearDown();

        UseLanguage(QLocale(QString::fromLatin1(GetParam())));
        FormTest::SetUp();
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    }
    void TearDown() override {
        FormTest::TearDown();
        UseLanguage(QLocale::c());
    }

    std::vector<ShownText> english;
};

TEST_P(TranslatedForm, EveryTextOfTheWindowAndAboutBoxIsTranslated) {
    std::vector<ShownText> shown = TextsOf(form.get());
    const std::vector<ShownText> box = TextsOf(about);
    shown.insert(shown.end(), box.begin(), box.end());
    ASSERT_EQ(shown.size(), english.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ShownText& e = english[i];
        ASSERT_EQ(shown[i].where, e.where);
        if (!HasWords(e.text) || KeptAsInEnglish(GetParam(), e.text.toStdString())) continue;
        EXPECT_NE(shown[i].text, e.text) << "left in English: " << e.where.toStdString();
    }
}

TEST_P(TranslatedForm, NoTextIsCutOffAtTheWindowsSize) {
    // The results too, which the label shows at the end of a game.
    for (const char* result : {ComputerWinsText, HumanWinsText, DrawText}) {
        form->setText(Control::lblover, result);
        // Each label of the top row ends before the next begins, the last
        // inside the client area.
        const char* row[] = {"Label2", "lblhdisc", "Label3", "lblpdisc", "lblover"};
        for (std::size_t i = 0; i < std::size(row); ++i) {
            auto* label = find<QLabel>(row[i]);
            ASSERT_NE(label, nullptr);
            const int end = label->x() + label->sizeHint().width();
            const int room =
                i + 1 < std::size(row) ? find<QLabel>(row[i + 1])->x() : client()->width();
            EXPECT_LE(end, room) << row[i] << ": " << label->text().toStdString();
        }
    }
    // A push button's text keeps three pixels of margin on either side.
    std::vector<QWidget*> owners{client(), about};
    for (QWidget* owner : owners) {
        for (auto* button : owner->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
            EXPECT_LE(width + 6, button->width())
                << button->objectName().toStdString() << ": " << button->text().toStdString();
        }
    }
    for (auto* label : about->findChildren<QLabel*>()) {
        if (label->wordWrap()) continue;
        EXPECT_LE(label->x() + label->sizeHint().width(), label->parentWidget()->width())
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    QMenuBar* bar = form->menuBar();
    const QList<QAction*> menus = bar->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_LE(bar->actionGeometry(menus.last()).right(), bar->width());
}

// The status line, when the player turns it on, holds its longest texts
// and the level beside them in the window's width.
TEST_P(TranslatedForm, EveryStatusTextFitsTheWindow) {
    action(Control::StatusLine1)->trigger();
    auto* line = find<StatusLineWidget>("StatusLine");
    auto* text = find<QLabel>("StatusText");
    auto* level = find<QLabel>("StatusLevel");
    ASSERT_TRUE(line && text && level);
    const std::string over = GameOverText(64, 64);
    for (const char* t :
         {SetupText, ComputerToMoveText, HumanMustPassText, ComputerPassedText, over.c_str()}) {
        const bool play = std::string_view(t) != SetupText;
        line->showLine(StatusLine{LightDisc, DarkDisc, play, t, "Grand Master"});
        line->layout()->activate();
        const std::string shown = text->text().toStdString();
        EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text())) << shown;
        EXPECT_LE(text->geometry().right(), line->width() - 1) << shown;
        if (play) {
            EXPECT_GT(level->geometry().left(), text->geometry().right()) << shown;
            EXPECT_LE(level->geometry().right(), line->width() - 1)
                << shown << " | " << level->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedForm, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return std::string(info.param); });

// The catalogue holds what no window shows at the start: messages, the
// status line, the move list.
TEST(TranslationCatalogue, EveryTextIsTranslatedWithItsValues) {
    const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const char* language : Languages) {
        UseLanguage(QLocale(QString::fromLatin1(language)));
        for (const char* text : CatalogueTexts()) {
            const QString english = QString::fromUtf8(text);
            const QString translated = QCoreApplication::translate("Wexel", text);
            if (!KeptAsInEnglish(language, text)) {
                EXPECT_NE(translated, english) << language << ": " << text;
            }
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(english)) {
                EXPECT_TRUE(translated.contains(m.captured())) << language << ": " << text;
            }
        }
    }
    UseLanguage(QLocale::c());
}

TEST(TranslationCatalogue, EnglishAndCLocalesKeepEveryTextAsWritten) {
    for (const char* name : {"C", "en_US", "en_GB"}) {
        UseLanguage(QLocale(QString::fromLatin1(name)));
        for (const char* text : CatalogueTexts()) {
            EXPECT_EQ(Translated(std::string_view(text)), QString::fromUtf8(text)) << name;
        }
        const std::string message = "Cannot open \"/tmp/a.wexel\".\nLine 3: unknown field \"X\".";
        EXPECT_EQ(Translated(message).toStdString(), message);
    }
}

// Messages the game composes: the sentence is translated, the values kept,
// a value that is a text of its own translated in turn, a clause the
// catalogue does not know left as it is.
TEST(TranslatedMessages, KeepTheirValues) {
    struct Case {
        const char* language;
        const char* english;
        const char* translated;
    };
    const Case cases[] = {
        {"de", "Cannot open \"/tmp/a: b.wexel\".\nLine 3: unknown field \"Foo\".",
         "\"/tmp/a: b.wexel\" kann nicht geöffnet werden.\nZeile 3: unbekanntes Feld \"Foo\"."},
        {"de", "Cannot open \"x\".\nIt is empty.",
         "\"x\" kann nicht geöffnet werden.\nSie ist leer."},
        {"de", "Line 7: f5 is not a legal move for black.",
         "Zeile 7: f5 ist kein erlaubter Zug für Schwarz."},
        {"de", "Line 2: something new.", "Zeile 2: something new."},
        {"de", "Game over: wexel 40, you 24", "Partie vorbei: wexel 40, du 24"},
        {"de",
         "Cannot save \"s\": the folder \"/gone\" does not exist.\n"
         "An earlier file of that name is left as it was.",
         "\"s\" kann nicht gespeichert werden: der Ordner \"/gone\" existiert nicht.\n"
         "Eine frühere Datei dieses Namens bleibt, wie sie war."},
        {"ja", "Cannot open \"x\".\nIt is a folder.", "\"x\" を開けません。\nフォルダです。"},
        {"ja", "Line 4: the board has 63 squares instead of 64.",
         "4 行目: 盤面が 64 マスではなく 63 マスです。"},
        {"zh_CN", "12. set up", "12. 摆棋"},
        {"fr", "Wexel's move", "Coup de Wexel"},
        {"de", "f5, black, last move", "f5, schwarz, letzter Zug"},
        {"de", "f5, black", "f5, schwarz"},
        {"ja", "You played c4", "あなたは c4 に打った"},
        {"es", "Game over: it's a draw", "Fin de la partida: empate"},
        {"de", "Line 5: SquareWeights: \"99\" is outside -10..30.",
         "Zeile 5: SquareWeights: \"99\" liegt außerhalb von -10..30."},
        {"de", "Line 2: Board needs 64 letters written together, not 3 words.",
         "Zeile 2: Board braucht 64 zusammengeschriebene Buchstaben, nicht 3 Wörter."},
        {"zh_CN", "Line 1: unexpected a blank after the side to move.",
         "第 1 行：轮走方之后有多余的 空格。"},
        {"de",
         "Cannot save \"s\": cannot write the file: No space left on device.\n"
         "An earlier file of that name is left as it was.",
         "\"s\" kann nicht gespeichert werden: die Datei kann nicht geschrieben werden: No space "
         "left on "
         "device.\nEine frühere Datei dieses Namens bleibt, wie sie war."},
        {"fr",
         "Line 1, column 5: square e1: \"q\" is not a square (X or * black, O white, - or . "
         "empty).",
         "Ligne 1, colonne 5 : case e1 : \"q\" n'est pas un signe de case (X ou * noir, O blanc, - "
         "ou . vide)."},
        {"es",
         "Cannot open a game from the dropped text.\nLine 1, column 9: the game is \"chess\", not "
         "Othello.",
         "No se puede abrir una partida del texto soltado.\nLínea 1, columna 9: la partida es "
         "\"chess\", no Othello."},
        {"ja", "Cannot open \"x.wtb\".\nIt is shorter than the 16 bytes of a WTHOR header.",
         "\"x.wtb\" を開けません。\nWTHOR のヘッダの 16 バイトより短いです。"},
        {"de", "Cannot open \"x.wtb\".\nIt is larger than 64 MiB.",
         "\"x.wtb\" kann nicht geöffnet werden.\nSie ist größer als 64 MiB."},
        {"zh_CN", "Cannot open \"/a.wexel\".\nIt no longer exists and is taken off the list.",
         "无法打开 \"/a.wexel\"。\n该文件已不存在，已从列表中移除。"},
        {"de", "Cannot open \"x.wtb\".\nGame 2, f5 is not a legal move for black.",
         "\"x.wtb\" kann nicht geöffnet werden.\nPartie 2, f5 ist kein erlaubter Zug für Schwarz."},
        {"zh_CN", "Game 7 holds no move.", "第 7 局没有任何着法。"},
        {"de", "The text holds 3 games; the first one is opened.",
         "Der Text enthält 3 Partien; die erste wird geöffnet."},
    };
    for (const Case& c : cases) {
        UseLanguage(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(Translated(std::string_view(c.english)).toStdString(), std::string(c.translated))
            << c.language << ": " << c.english;
    }
    UseLanguage(QLocale::c());
}

// The dialogs as the game opens them, in German: their titles, the file
// types, Qt's own buttons and the message composed of values.
TEST(TranslatedDialogs, ShowTheirTextsInTheLanguage) {
    UseLanguage(QLocale(QStringLiteral("de")));
    QStringList seen;
    auto look = [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen << modal->windowTitle();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen << dialog->nameFilters().join(QLatin1Char('|'));
            // Choosing the GGF type makes a name without an ending a GGF file,
            // whatever language the type is shown in.
            if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
                const int ggf = types->findText(QStringLiteral("GGF-Partien (*.ggf)"));
                if (ggf >= 0) {
                    // As a choice in the list tells it.
                    types->setCurrentIndex(ggf);
                    Q_EMIT types->activated(ggf);
                    Q_EMIT types->textActivated(types->itemText(ggf));
                    seen << dialog->defaultSuffix();
                }
            }
            for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
                if (auto* cancel = box->button(QDialogButtonBox::Cancel)) seen << cancel->text();
            }
            dialog->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box->accept();
        }
    };
    QTimer::singleShot(0, look);
    QString folder = QDir::tempPath();
    EXPECT_FALSE(AskForGameFile(nullptr, GameDialog::Save, folder));
    QTimer::singleShot(0, look);
    ShowGameMessage(nullptr, "Open game", "Cannot open \"x\".\nIt is a folder.");
    UseLanguage(QLocale::c());
    const QStringList expected = {
        QStringLiteral("Partie speichern"),
        QStringLiteral("Wexel-Partien (*.wexel)|GGF-Partien (*.ggf)|Alle Dateien (*)"),
        QStringLiteral("ggf"),
        QStringLiteral("Abbrechen"),
        QStringLiteral("Partie öffnen"),
        QStringLiteral("\"x\" kann nicht geöffnet werden.\nSie ist ein Ordner."),
    };
    EXPECT_EQ(seen.join(QLatin1Char('|')).toStdString(),
              expected.join(QLatin1Char('|')).toStdString());
}

// The game reads the result back from its label to save it: in any language
// it gets the English text it put there.
// A label the game sets shows its text in the language, and keeps the
// English one it was given.
TEST_P(TranslatedForm, ALabelTheGameSetsKeepsItsEnglishText) {
    form->setText(Control::lblover, HumanWinsText);
    const QLabel* label = find<QLabel>("lblover");
    EXPECT_NE(label->text().toStdString(), HumanWinsText);
    EXPECT_EQ(SourceText(label), HumanWinsText);
}

} // namespace
} // namespace wexel::test
