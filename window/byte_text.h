#pragma once

#include <QString>
#include <string>

// The generator's bytes as text for the screen: valid UTF-8 stays its characters;
// every byte outside a valid sequence (a Latin-1 sample, a character cut at the end)
// becomes its Windows-1252 character, so nothing is dropped or replaced by a mark.
// CR LF becomes one line break.
QString TextFromBytes(const std::string& bytes);
