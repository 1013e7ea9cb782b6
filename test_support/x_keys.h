#pragma once

#include <QStringList>
#include <QtGui/qwindowdefs.h>

// Keys as an X server gets them from a keyboard, through xdotool with no delay between
// keys: SendXKeys({"type", "+12"}), SendXKeys({"key", "ctrl+g"}), SendXKeys({"keydown",
// "Return"}). They go to the window with the X server's input focus. Ends the test
// program when xdotool fails, as nothing after it would be a test of the keys.
void SendXKeys(const QStringList& arguments);

// Whether the X server's input focus is `window` (xdotool getwindowfocus). The toolkit
// can call its window active a moment before a window manager has moved the server's
// focus there, and a key sent in that moment goes to the window that had it.
bool XInputFocusIs(WId window);
