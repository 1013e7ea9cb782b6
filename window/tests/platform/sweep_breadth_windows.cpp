#include "sweep_breadth.h"

QStringList DesktopFontFamilies() {
    // Windows' own, which its users change only in size.
    return {QString()};
}

QStringList LanguagesToFit() {
    // English and the longest translation.
    return {"C", "fr_FR"};
}
