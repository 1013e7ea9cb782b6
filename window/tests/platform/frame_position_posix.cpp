#include "frame_position.h"
#include "placement/x11_connection.h"

#include <QWidget>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <xcb/xcb.h>

QPoint FrameTopLeftInScreenPixels(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return ToolkitFrameTopLeftInScreenPixels(window);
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
        return ToolkitFrameTopLeftInScreenPixels(window);
    return {geometry->x, geometry->y};
}
