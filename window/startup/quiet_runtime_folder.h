#pragma once

// Qt warns at every start that XDG_RUNTIME_DIR is not set, as in a root shell or over
// ssh, and then makes a folder of its own. The warning tells the user nothing to do:
// this drops that one message, every other goes where it went before. Call it before
// the application object is made.
void QuietenMissingRuntimeFolder();
