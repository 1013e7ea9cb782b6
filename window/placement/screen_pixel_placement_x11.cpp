#include "placement/x11_connection.h"
#include "placement/screen_pixel_placement.h"

#include <QWidget>
#include <cstdint>
#include <xcb/xcb.h>

void MoveFrameToScreenPixels(QWidget* window, QPoint screenPixels) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    // The toolkit gives a window that is placed by its frame north-west gravity, so a
    // window manager puts the frame's top-left corner here; without one the window
    // itself goes there.
    const std::int32_t position[] = {screenPixels.x(), screenPixels.y()};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    xcb_flush(connection);
}
