#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QMainWindow;
class QPushButton;
class QScreen;
class QWidget;

// The form's positions and sizes are those of the toolkit's default font, 9 points
// at 96 dots per inch, whose pixel size this is.
inline constexpr int DesignFontPixels = 12;

// How much larger than the design the form must be for `font` to fit: the ratio of
// its line height to the design font's, never below 1. The screen's scale factor is
// applied by the toolkit on top of this, so it plays no part here.
double FontScaleFactor(const QFont& font);

// How much larger than the design the form must be for the widest of `captions`
// (labels, which size themselves to their text) to end inside it, `RightMargin` from
// its right edge, never below 1: a bold font, or a translation, may be wider than the
// design's text by more than its line is taller.
inline constexpr int RightMargin = 7;
double CaptionScaleFactor(const QList<QWidget*>& captions, int designWidth);

// Scales every control of `clientArea`, the status bar's height and the window's size
// by `factor`: the whole form grows as one, as it does for a higher dpi.
void ScaleForm(QMainWindow* form, QWidget* clientArea, QWidget* statusBar, double factor);

// A screen as the toolkit describes it, in the toolkit's pixels: the screen's own
// divided by its scale factor `ratio`, counted from the screen's top-left corner,
// which alone is the same in both (a second monitor starts where the first ends in
// the screen's pixels).
struct ScreenArea {
    QRect geometry;     // the whole screen
    QRect available;    // the part free of panels
    double ratio = 1.0; // screen pixels to one of the toolkit's
};
ScreenArea AreaOf(const QScreen& screen);

// The toolkit's pixel where a window lands `screenPixels` from `screen`'s top-left
// corner, in the physical pixels of the screen, or as near as the toolkit's pixels
// reach at a fractional scale factor.
QPoint ToolkitPoint(const ScreenArea& screen, QPoint screenPixels);

// Where a form opens and how far it is scaled, so that its frame lies inside the
// screen's area free of panels. It opens at `wanted` when it fits there; otherwise it
// moves up and left just enough. A form scaled to the desktop font that is larger than
// the area is scaled less, never below its design; one whose design alone is larger
// opens at the area's top-left corner. Every size and position is in the toolkit's
// pixels; `frame` is what a window manager adds around the form.
struct FormFit {
    double factor = 1.0;
    QPoint position;       // of the frame's top-left corner
    bool atWanted = false; // where it was wanted, not moved to fit
};
FormFit FitForm(QSize design, double wantedFactor, const QMargins& frame, const ScreenArea& screen,
                QPoint wanted);

// What a window manager's title bar and borders are likely to add, before the window
// is shown and the real ones are known: generous, so that a form that fits does.
QMargins LikelyFrame(double ratio);

// Makes `button` wide and tall enough for its caption in its font with the margins
// and frame its style draws around a caption, keeping its top-left corner; a button
// that has room already keeps its size.
void WidenToCaption(QPushButton* button);
