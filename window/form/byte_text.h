#pragma once

#include <QString>
#include <string>

// The generator's bytes as text for the screen, by the byte decision that the
// command line's console output shares (ShownCharacters); CR LF becomes one line
// break.
QString TextFromBytes(const std::string& bytes);
