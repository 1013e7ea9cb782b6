#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The window in the user's language: the program's own translations, compiled in,
// and Qt's for its dialogs and standard texts. English is the source: a language
// without a translation, C included, shows the English texts as they stand.
//
// Installs the translators for `locale` in place of any installed before. Returns
// whether the program's own translation for it was found.
bool InstallTranslations(const QLocale& locale = QLocale());

// The languages the user asks for, best first, each with a region followed by the
// language alone ("pt_BR", "pt"): on Linux read from the environment as GNU gettext
// reads it, on Windows the system's display languages. Empty: English.
QStringList PreferredLanguages();

// As GNU gettext chooses from the environment's values: the locale is the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty. When it is C or POSIX, or
// none is set, the answer is English (empty), whatever LANGUAGE says. Otherwise
// LANGUAGE's colon-separated entries, or without it the locale, in order.
QStringList GettextLanguages(const QString& lcAll, const QString& lcMessages, const QString& lang,
                             const QString& language);

// Installs the translators of the first of `languages` that the program has a
// translation of, Qt's own for the same language beside them; English, the source,
// ends the search where it stands. Returns the language installed ("de"), or empty
// for English.
QString InstallPreferredTranslations(const QStringList& languages = PreferredLanguages());

// Where Qt's own translations (qtbase_LANG.qm) are: the system's Qt on Linux, the
// "translations" folder beside the program on Windows.
QString QtTranslationsFolder();
