#include "ui/qt/Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace wexel {

namespace {

constexpr const char* Context = "Wexel";

const char* const Catalogue[] = {
#include "ui/qt/TranslationCatalogue.inc"
};

struct Kept {
    std::string_view language;
    std::string_view text;
};
constexpr Kept KeptTexts[] = {
#include "ui/qt/TranslationKept.inc"
};

// The properties that remember what a translated text was in English and
// what was put in its place; a text changed since is taken as new English.
constexpr const char* SourceProperty = "wexelSourceText";
constexpr const char* ShownProperty = "wexelShownText";

QString Lookup(const QString& english) {
    return QCoreApplication::translate(Context, english.toUtf8().constData());
}

// The catalogue texts that take values, as patterns: the longest literal
// text first, so that the most particular sentence wins.
struct Pattern {
    QRegularExpression match;
    const char* english;
};

std::size_t Opening(const char* english) {
    return std::strcspn(english, "%");
}

// The text's length without its placeholders.
std::size_t Literal(const char* english) {
    const std::string_view text(english);
    return text.size() - 2 * std::size_t(std::count(text.begin(), text.end(), '%'));
}

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> list;
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (const char* text : Catalogue) {
            const QString english = QString::fromUtf8(text);
            // A pattern of values and signs alone ("%1.") is no sentence of
            // its own; it serves the sentences.
            static const QRegularExpression words(QStringLiteral("[A-Za-z]"));
            if (!english.contains(placeholder) ||
                !QString(english).remove(placeholder).contains(words))
                continue;
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(english)) {
                expression += QRegularExpression::escape(english.mid(at, m.capturedStart() - at));
                expression += QStringLiteral("(.+?)");
                at = m.capturedEnd();
            }
            expression += QRegularExpression::escape(english.mid(at)) + QStringLiteral("$");
            list.push_back({QRegularExpression(expression), text});
        }
        // A sentence that opens with words frames the line ("Line %1: %2."),
        // the longest opening first; then those that open with a value. Of
        // equal openings the one with more words of its own is the more
        // particular ("Line %1, column %2: %3." before "Line %1: %2.").
        std::stable_sort(list.begin(), list.end(), [](const Pattern& a, const Pattern& b) {
            if (Opening(a.english) != Opening(b.english))
                return Opening(a.english) > Opening(b.english);
            return Literal(a.english) > Literal(b.english);
        });
        return list;
    }();
    return patterns;
}

QString TranslateLine(const QString& line, int depth);

// A sentence the game made of a clause ("It is empty." of "it is empty").
QString TranslateSentence(const QString& line, int depth) {
    if (line.size() < 2 || !line.endsWith(QLatin1Char('.')) || !line[0].isUpper()) return line;
    QString clause = line.left(line.size() - 1);
    clause[0] = clause[0].toLower();
    const QString translated = TranslateLine(clause, depth + 1);
    if (translated == clause) return line;
    QString sentence = translated;
    sentence[0] = sentence[0].toUpper();
    return Lookup(QStringLiteral("%1.")).arg(sentence);
}

QString TranslateLine(const QString& line, int depth) {
    if (line.isEmpty()) return line;
    const QString exact = Lookup(line);
    if (exact != line || depth > 3) return exact;
    for (const Pattern& p : Patterns()) {
        const QRegularExpressionMatch m = p.match.match(line);
        if (!m.hasMatch()) continue;
        QString translated = Lookup(QString::fromUtf8(p.english));
        if (translated == QString::fromUtf8(p.english)) return line;
        // arg() replaces the lowest marker first; the values go in by their
        // own numbers, however the language orders them.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            translated.replace(QStringLiteral("%") + QString::number(i),
                               QStringLiteral("\x01%1\x01").arg(i));
        }
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            translated.replace(QStringLiteral("\x01%1\x01").arg(i),
                               TranslateLine(m.captured(i), depth + 1));
        }
        return translated;
    }
    return TranslateSentence(line, depth);
}

// Applies the translation to one text of an object, once.
template <typename Get, typename Set>
void TranslateText(QObject* object, const char* which, Get get, Set set) {
    const QString now = get();
    if (now.isEmpty()) return;
    const QByteArray shown = QByteArray(ShownProperty) + which;
    if (object->property(shown.constData()).toString() == now) return;
    const QString translated = Translated(now);
    object->setProperty((QByteArray(SourceProperty) + which).constData(), now);
    object->setProperty(shown.constData(), translated);
    if (translated != now) set(translated);
}

void TranslateAction(QAction* action) {
    TranslateText(
        action, "", [action] { return action->text(); },
        [action](const QString& t) { action->setText(t); });
    TranslateText(
        action, "Tip", [action] { return action->toolTip(); },
        [action](const QString& t) { action->setToolTip(t); });
}

void TranslateMenu(QWidget* menu) {
    // The recent games are file names, not texts of the game.
    if (menu->objectName() == QStringLiteral("OpenRecent1")) return;
    for (QAction* action : menu->actions()) TranslateAction(action);
}

// A widget's own text by its getter and setter.
void TranslateMember(QWidget* widget, const char* which, QString (QWidget::*get)() const,
                     void (QWidget::*set)(const QString&)) {
    TranslateText(
        widget, which, [widget, get] { return (widget->*get)(); },
        [widget, set](const QString& t) { (widget->*set)(t); });
}

void TranslateOwnTexts(QWidget* widget) {
    if (widget->isWindow()) {
        TranslateMember(widget, "Title", &QWidget::windowTitle, &QWidget::setWindowTitle);
    }
    TranslateMember(widget, "Tip", &QWidget::toolTip, &QWidget::setToolTip);
    TranslateMember(widget, "Name", &QWidget::accessibleName, &QWidget::setAccessibleName);
    TranslateMember(widget, "Description", &QWidget::accessibleDescription,
                    &QWidget::setAccessibleDescription);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        TranslateText(
            label, "", [label] { return label->text(); },
            [label](const QString& t) {
                label->setText(t);
                // A label placed by hand takes the room of its new text.
                if (!label->parentWidget() || !label->parentWidget()->layout()) label->adjustSize();
            });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        TranslateText(
            button, "", [button] { return button->text(); },
            [button](const QString& t) { button->setText(t); });
    } else if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget)) {
        TranslateMenu(widget);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
        QStringList filters = dialog->nameFilters();
        const QString selected = dialog->selectedNameFilter();
        bool changed = false;
        for (QString& filter : filters) {
            const QString translated = Translated(filter);
            changed = changed || translated != filter;
            filter = translated;
        }
        if (changed) {
            dialog->setNameFilters(filters);
            dialog->selectNameFilter(Translated(selected));
        }
    }
}

// Translates each widget as it is polished, and each window as it shows.
class PolishTranslator : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) TranslateOwnTexts(widget);
        // A window as it shows: also what was set after its parts were
        // polished (a name given after a label sized itself), and the menus,
        // which are polished only when they open.
        if (event->type() == QEvent::Show && widget->isWindow()) TranslateTexts(widget);
        return QObject::eventFilter(watched, event);
    }
};

struct Loaded {
    std::vector<std::unique_ptr<QTranslator>> translators;
    PolishTranslator* filter = nullptr;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

} // namespace

void UseLanguage(const QLocale& locale) {
    Loaded& loaded = Current();
    for (const auto& translator : loaded.translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    loaded.translators.clear();
    if (!loaded.filter && qApp) {
        loaded.filter = new PolishTranslator(qApp);
        qApp->installEventFilter(loaded.filter);
    }
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const std::pair<QString, QString> sources[] = {
        {QStringLiteral("wexel"), QStringLiteral(":/i18n")},
        {QStringLiteral("qtbase"), qtFolder},
    };
    // English is what the game is written in; the C locale asks for no
    // language at all (whatever LANGUAGE lists).
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return;
    for (const auto& [name, folder] : sources) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            loaded.translators.push_back(std::move(translator));
        }
    }
}

QString Translated(const QString& english) {
    if (!english.contains(QLatin1Char('\n'))) return TranslateLine(english, 0);
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines) line = TranslateLine(line, 0);
    return lines.join(QLatin1Char('\n'));
}

QString Translated(std::string_view english) {
    return Translated(QString::fromUtf8(english.data(), qsizetype(english.size())));
}

void ShowText(QLabel* label, std::string_view english) {
    const QString source = QString::fromUtf8(english.data(), qsizetype(english.size()));
    const QString translated = Translated(source);
    label->setProperty(SourceProperty, source);
    label->setProperty(ShownProperty, translated);
    label->setText(translated);
}

std::string SourceText(const QLabel* label) {
    const QString shown = label->text();
    if (label->property(ShownProperty).toString() == shown) {
        return label->property(SourceProperty).toString().toStdString();
    }
    return shown.toStdString();
}

void TranslateTexts(QWidget* widget) {
    TranslateOwnTexts(widget);
    for (QWidget* child : widget->findChildren<QWidget*>()) TranslateOwnTexts(child);
    for (QMenu* menu : widget->findChildren<QMenu*>()) TranslateMenu(menu);
}

std::span<const char* const> CatalogueTexts() {
    return Catalogue;
}

bool KeptAsInEnglish(std::string_view language, std::string_view english) {
    const QString text = QString::fromUtf8(english.data(), qsizetype(english.size()));
    for (const Kept& k : KeptTexts) {
        if (k.language != language) continue;
        // A kept sentence with values keeps them too ("Version 5.5").
        const QStringList pieces = QString::fromUtf8(k.text.data(), qsizetype(k.text.size()))
                                       .split(QRegularExpression(QStringLiteral("%[1-9]")));
        QStringList escaped;
        for (const QString& piece : pieces) escaped.append(QRegularExpression::escape(piece));
        const QString expression = escaped.join(QStringLiteral(".+"));
        if (QRegularExpression(QRegularExpression::anchoredPattern(expression))
                .match(text)
                .hasMatch())
            return true;
    }
    return false;
}

} // namespace wexel
