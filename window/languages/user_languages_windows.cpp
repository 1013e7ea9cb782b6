#include "languages/translations.h"

#include <QLocale>

// The display languages of the user's Windows settings, "de-AT" written as "de_AT".
QStringList PreferredLanguages() {
    QStringList languages;
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        languages << language;
        if (const QString alone = language.section(QLatin1Char('_'), 0, 0); alone != language)
            languages << alone;
    }
    return languages;
}
