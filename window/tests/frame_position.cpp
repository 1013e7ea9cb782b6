#include "frame_position.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>

#if defined(_WIN32)
#include <dwmapi.h>
#include <windows.h>
#else
#include "platform/x11_connection.h"

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <xcb/xcb.h>
#endif

namespace {

QPoint ScaledPosition(const QWidget& window) {
    const double ratio = window.devicePixelRatioF();
    const QPoint position = window.frameGeometry().topLeft();
    return {static_cast<int>(std::lround(position.x() * ratio)),
            static_cast<int>(std::lround(position.y() * ratio))};
}

} // namespace

#if defined(_WIN32)

QPoint FrameTopLeftInScreenPixels(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return ScaledPosition(window);
    // The frame as drawn, without the resize borders that Windows 10 leaves undrawn.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    if (FAILED(
            ::DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)) &&
        !::GetWindowRect(handle, &frame))
        return ScaledPosition(window);
    return {frame.left, frame.top};
}

#else

QPoint FrameTopLeftInScreenPixels(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return ScaledPosition(window);
    const auto reply = [](auto* pointer) {
        return std::unique_ptr<std::remove_pointer_t<decltype(pointer)>, decltype(&std::free)>(
            pointer, &std::free);
    };
    // A window manager puts the window inside a frame window of its own: the one
    // whose parent is the root is what the user sees placed.
    auto placed = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        const auto tree =
            reply(xcb_query_tree_reply(connection, xcb_query_tree(connection, placed), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        placed = tree->parent;
    }
    const auto geometry =
        reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, placed), nullptr));
    if (!geometry)
        return ScaledPosition(window);
    return {geometry->x, geometry->y};
}

#endif
