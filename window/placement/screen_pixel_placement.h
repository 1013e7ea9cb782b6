#pragma once

#include <QPoint>

class QWidget;

// The toolkit keeps a window's position in its own pixels, the screen's divided by the
// scale factor, and rounds them back when it places the window: at a fractional factor
// some screen pixels cannot be reached that way (at 1.25, y = 122 lies between 121 and
// 123). Where the platform lets a program place its own windows (X11, Windows), this
// moves the frame of the shown `window` to `screenPixels`, in the physical pixels of the
// desktop; elsewhere, as on Wayland, whose compositor places windows itself, the
// toolkit's placement stands.
void MoveFrameToScreenPixels(QWidget* window, QPoint screenPixels);
