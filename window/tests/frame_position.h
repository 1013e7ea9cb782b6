#pragma once

#include <QPoint>

class QWidget;

// Where the frame of the shown `window` begins, in the screen's own pixels: asked of
// the platform itself where it has real windows (the X server's window that holds the
// window manager's frame, or the frame that Windows draws), so that a rounding of
// the toolkit's cannot hide a pixel; elsewhere the toolkit's position times the scale
// factor, the most that can be known there.
QPoint FrameTopLeftInScreenPixels(const QWidget& window);

// The toolkit's position of the frame times the scale factor: what a platform without
// real windows can tell, and what the platform's own answer falls back on.
QPoint ToolkitFrameTopLeftInScreenPixels(const QWidget& window);
