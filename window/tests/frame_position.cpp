/*
 * Scales the frame's logical top-left corner by the device pixel ratio, rounding each coordinate
 * to the nearest pixel.
 */
#include "frame_position.h"

#include <QWidget>
#include <cmath>

QPoint ToolkitFrameTopLeftInScreenPixels(const QWidget& window) {
    const double ratio = window.devicePixelRatioF();
    const QPoint position = window.frameGeometry().topLeft();
    return {static_cast<int>(std::lround(position.x() * ratio)),
            static_cast<int>(std::lround(position.y() * ratio))};
}
