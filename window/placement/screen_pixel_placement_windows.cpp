#include "placement/screen_pixel_placement.h"

#include <QGuiApplication>
#include <QWidget>
#include <dwmapi.h>
#include <windows.h>

void MoveFrameToScreenPixels(QWidget* window, QPoint screenPixels) {
    // Only the toolkit's own Windows platform has a real window to move.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    const auto handle = reinterpret_cast<HWND>(window->winId());
    // Since Windows 10 the window's rectangle holds resize borders that are not drawn;
    // the frame the user sees is what the compositor reports, in physical pixels, as
    // the program is aware of each monitor's dpi. Without a compositor they are one.
    RECT whole{};
    if (!::GetWindowRect(handle, &whole))
        return;
    RECT seen = whole;
    if (FAILED(::DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &seen, sizeof seen)))
        seen = whole;
    // A window the system will not move stays where the toolkit put it, a pixel away
    // at most.
    ::SetWindowPos(handle, nullptr, screenPixels.x() - (seen.left - whole.left),
                   screenPixels.y() - (seen.top - whole.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
