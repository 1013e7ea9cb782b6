#include "desktop_keys.h"

QList<std::pair<const char*, QKeySequence>> PlatformRedoKeys() {
    return {{"Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y)}};
}

// Windows' way is Alt+F4, which the system handles.
QKeySequence DesktopQuitKey() {
    return {};
}
