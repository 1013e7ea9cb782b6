#pragma once

#include <QPoint>

class QFont;
class QMainWindow;
class QWidget;

// The form's positions and sizes are those of the toolkit's default font, 9 points
// at 96 dots per inch, whose pixel size this is.
inline constexpr int DesignFontPixels = 12;

// How much larger than the design the form must be for `font` to fit: the ratio of
// its line height to the design font's, never below 1. The screen's scale factor is
// applied by the toolkit on top of this, so it plays no part here.
double FontScaleFactor(const QFont& font);

// Scales every control of `clientArea`, the status bar's height and the window's size
// by `factor`: the whole form grows as one, as it does for a higher dpi.
void ScaleForm(QMainWindow* form, QWidget* clientArea, QWidget* statusBar, double factor);

// Puts a top-level window's top-left corner at `screenPixels` in the physical pixels
// of its screen, whatever the screen's scale factor.
void PlaceAtScreenPixels(QWidget* window, QPoint screenPixels);
