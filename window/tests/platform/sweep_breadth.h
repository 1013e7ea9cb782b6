#pragma once

#include <QStringList>

// How widely the font and language sweeps go: natively a form takes milliseconds, so
// they go wide; under wine it takes seconds, so they keep to what matters most there.

// The families of the fonts desktops come with, the toolkit's default first (empty).
QStringList DesktopFontFamilies();

// The languages the form must fit the screen in.
QStringList LanguagesToFit();
