#pragma once

#include <QStringList>

// Keys as an X server gets them from a keyboard, through xdotool with no delay between
// keys: SendXKeys({"type", "+12"}), SendXKeys({"key", "ctrl+g"}), SendXKeys({"keydown",
// "Return"}). They go to the window with the X server's input focus. Ends the test
// program when xdotool fails, as nothing after it would be a test of the keys.
void SendXKeys(const QStringList& arguments);
