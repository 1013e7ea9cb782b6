#pragma once

#include <QObject>

class QFrame;

// Keeps a scroll area's frame drawn at a fractional scale factor. There the frame's
// lines fall between screen pixels, onto pixels that the area's text and scroll bars,
// rounded out to whole screen pixels, paint over, or outside the area: the frame is
// drawn again, one screen pixel wide, on the outermost whole screen pixels of the area,
// which the children leave free.
class WholePixelFrame : public QObject {
    Q_OBJECT

public:
    explicit WholePixelFrame(QFrame* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
