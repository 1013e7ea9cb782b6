/*
 * At a fractional device pixel ratio, lets the frame paint itself, then draws its border again in
 * device pixels; other events and whole ratios pass through untouched.
 */
#include "widgets/whole_pixel_frame.h"

#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

WholePixelFrame::WholePixelFrame(QFrame* frame)
    : QObject(frame) {
    frame->installEventFilter(this);
}

bool WholePixelFrame::eventFilter(QObject* watched, QEvent* event) {
    auto* frame = static_cast<QFrame*>(watched);
    if (event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    const double ratio = frame->devicePixelRatioF();
    if (ratio == std::floor(ratio))
        return QObject::eventFilter(watched, event);
    // The area paints itself as ever, its frame included, then the frame once more.
    static_cast<QObject*>(frame)->event(event);
    QPainter painter(frame);
    const QTransform toScreen = painter.deviceTransform();
    const QRectF onScreen = toScreen.mapRect(QRectF(frame->frameRect()));
    // Edges round inward to pixels wholly inside: 12.5 and 138.75 become 13 and 138. The 1e-6
    // keeps an edge computed as 13.0000001 at 13.
    const QPoint topLeft(static_cast<int>(std::ceil(onScreen.left() - 1e-6)),
                         static_cast<int>(std::ceil(onScreen.top() - 1e-6)));
    const QPoint end(static_cast<int>(std::floor(onScreen.right() + 1e-6)),
                     static_cast<int>(std::floor(onScreen.bottom() + 1e-6)));
    // Cancels the device scaling, so one painter unit is one screen pixel.
    painter.setWorldTransform(toScreen.inverted());
    QStyleOptionFrame option;
    option.initFrom(frame);
    // `end` is exclusive, while QRect takes the last pixel included.
    option.rect = QRect(topLeft, end - QPoint(1, 1));
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.frameShape = frame->frameShape();
    if (frame->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (frame->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    frame->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, frame);
    // The direct event() call has already painted; passing the event on would paint over the new
    // border.
    return true;
}
