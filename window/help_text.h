#pragma once

// The text the window shows until the first Generate: lines separated by CR LF, with
// no line end after the last.
extern const char* const HelpText;
