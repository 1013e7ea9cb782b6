#pragma once

// Started where no session bus is named (a root or ssh shell, a bare X server), the
// toolkit's D-Bus library would launch a bus of its own: a daemon that outlives the
// window and a file in the user's home. This names no bus there instead, so the window
// runs without one, as it would on a system with no D-Bus at all. A bus that the session
// names, or the user's own bus in the runtime folder, is used as before. Call it before
// the application object is made.
void UseOnlyTheSessionsBus();
