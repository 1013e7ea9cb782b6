#include "sweep_breadth.h"

QStringList DesktopFontFamilies() {
    // GNOME's and Xfce's, KDE's, and the metric match of Windows' Arial.
    return {QString(), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
            QStringLiteral("Liberation Sans")};
}

QStringList LanguagesToFit() {
    return {"C", "de_DE", "fr_FR", "es_ES"};
}
