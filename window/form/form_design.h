#pragma once

#include <QPoint>
#include <QSize>

// The form as it was drawn: its frame's top-left corner this far from the screen's,
// in the screen's own pixels at every scale factor, and its size in the toolkit's
// pixels at the design font, before it grows for a larger one. main_form.ui shows the
// same size in Qt Designer; the window takes it from here.
struct FormGeometry {
    QPoint screenPixels;
    QSize size;
};
inline constexpr FormGeometry FormDesign{{344, 122}, {685, 456}};
