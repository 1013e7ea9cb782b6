#pragma once

#include <QKeySequence>
#include <QList>
#include <utility>

// The redo keys that this platform's users have besides the toolkit's own and
// Ctrl+Shift+Z, each with its name.
QList<std::pair<const char*, QKeySequence>> PlatformRedoKeys();

// The key that ends a program on this platform's desktops; none where the system
// itself closes the window.
QKeySequence DesktopQuitKey();
