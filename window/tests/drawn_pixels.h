#pragma once

#include <QImage>
#include <QString>

class QWidget;

// What the screen shows of `window`: its pixels as it paints them for its screen, in
// the screen's own pixels (the toolkit's times the scale factor).
QImage ScreenPixels(QWidget* window);

// Where a button's caption comes nearer than `margin` screen pixels to what
// surrounds it, each button of `form` measured from the screen's pixels: the text's
// ink is what changes when the caption is taken away; around it, on the rows and
// columns the ink spans, the nearest pixel of another colour than the ground the text
// stands on is the frame (a push button's, or the group's around a radio button, whose
// indicator is its neighbour on the left). Empty when every caption keeps its margin.
QString CaptionsNearerThan(QWidget* form, int margin);

// Which edges of the frame of `control` are not drawn, seen in the screen's pixels
// of its window: each edge must be a line, along the middle of that side, darker than
// the window's ground, within the outermost two screen pixels of the control and as
// many more as the scale factor rounds up to. Empty when the frame is whole.
QString FrameEdgesMissing(QWidget* control);
