#include "desktop_keys.h"

QList<std::pair<const char*, QKeySequence>> PlatformRedoKeys() {
    return {};
}

// X11's and Wayland's desktops.
QKeySequence DesktopQuitKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}
