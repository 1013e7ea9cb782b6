#pragma once

// The name of the desktop entry, the icon and the AppStream metadata, everywhere.
inline constexpr const char* ApplicationId = "io.github.jumblore.Jumblore";

// Tells the desktop which entry the program is (the taskbar takes its name and icon
// from there) and gives every window the program's icon, compiled in: looking it up
// in the icon theme cost a few milliseconds of every start.
void SetApplicationIdentity();
