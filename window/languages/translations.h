#pragma once

#include <QLocale>
#include <QString>

// The window in the user's language: the program's own translations, compiled in,
// and Qt's for its dialogs and standard texts. English is the source: a language
// without a translation, C included, shows the English texts as they stand.
//
// Installs the translators for `locale` in place of any installed before. Returns
// whether the program's own translation for it was found.
bool InstallTranslations(const QLocale& locale = QLocale());

// Where Qt's own translations (qtbase_LANG.qm) are: the system's Qt on Linux, the
// "translations" folder beside the program on Windows.
QString QtTranslationsFolder();
