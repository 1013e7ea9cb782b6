#pragma once

#include <QString>

// The text the window shows until the first Generate: lines separated by CR LF, with
// no line end after the last. This is the English, as bytes.
extern const char* const HelpText;

// The same in the user's language, each line translated on its own and indented as in
// English, the lines separated by "\n" as the text area takes them. In English it is
// HelpText exactly.
QString ShownHelpText();
