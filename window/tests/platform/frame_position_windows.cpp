/*
 * Finds the top left corner of a window's frame in screen pixels, asking the desktop compositor
 * first, then the plain window rectangle, then the toolkit.
 */
#include "frame_position.h"

#include <QGuiApplication>
#include <QWidget>
#include <dwmapi.h>
#include <windows.h>

QPoint FrameTopLeftInScreenPixels(const QWidget& window) {
    // Under another platform plugin, such as offscreen, winId() is no real HWND.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return ToolkitFrameTopLeftInScreenPixels(window);
    // The frame as drawn, without the resize borders that Windows 10 leaves undrawn.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    if (FAILED(
            ::DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)) &&
        !::GetWindowRect(handle, &frame))
        return ToolkitFrameTopLeftInScreenPixels(window);
    return {frame.left, frame.top};
}
