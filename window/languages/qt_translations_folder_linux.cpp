#include "languages/translations.h"

#include <QLibraryInfo>

// Debian's qt6-translations-l10n, where the system's Qt looks for it.
QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
