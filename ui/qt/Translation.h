// The window in the user's language. Every English text of the window, its
// dialogs and its messages is listed once in a catalogue; the texts reach
// the screen in the language of the locale through Qt's translation
// system, and under an English or C locale exactly as written.
//
// The window is built with its English texts; the translation is applied
// where texts reach the widgets: every widget as it is first polished
// (labels, buttons, tooltips, window titles, the menus' items, the file
// dialogs' filters), and the texts the game changes later through ShowText
// and Translated. Messages the game composes with values ("Line 3: ...")
// are translated line by line by pattern: a catalogue text with %1, %2
// gives the sentence, the values are kept, and a value that is itself a
// catalogue text (a clause, a colour) is translated in turn.
#pragma once

#include <QLocale>
#include <QString>

#include <span>
#include <string>
#include <string_view>

class QLabel;
class QWidget;

namespace wexel {

// Loads the game's translation for `locale` and Qt's own (its dialogs'
// buttons), replacing those loaded before, and translates every widget from
// then on as it is polished. A locale without a translation keeps English.
void UseLanguage(const QLocale& locale);

// The text, or the message of catalogue texts and values, in the language
// in use; a text the catalogue does not know stays as it is.
QString Translated(std::string_view english);
QString Translated(const QString& english);

// Shows `english` on the label in the language in use; SourceText gives the
// English text back, for the game that reads its labels.
void ShowText(QLabel* label, std::string_view english);
std::string SourceText(const QLabel* label);

// Translates the texts of `widget` and of everything in it now, menus
// included (the filter does it as each is polished).
void TranslateTexts(QWidget* widget);

// Every text of the catalogue, in English.
std::span<const char* const> CatalogueTexts();
// Whether `language` ("de", "zh_CN", ...) writes `english` as English does
// (the program's name, a word both languages share).
bool KeptAsInEnglish(std::string_view language, std::string_view english);

} // namespace wexel
