#include "languages/translations.h"

#include <QCoreApplication>

// The packages put Qt's translations beside the program, as they do its libraries.
QString QtTranslationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
