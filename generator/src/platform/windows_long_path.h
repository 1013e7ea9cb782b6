#pragma once

#include <string>

namespace jumblore {

// Without the machine's long-path setting, Windows refuses a plain path of MAX_PATH
// (260) units and more, while the "\\?\" form of the full path reaches 32,767 on
// every Windows 10 and 11. SystemName gives a name whose full path is that long that
// form ("\\?\UNC\" for a share), so that a sample deep in folders opens as on Linux;
// shorter ones, devices and names already in that form come back as they are. The
// form takes no "." or "..", nor "/": making the path whole resolves those first, as
// Windows would. Throws IoError when the system cannot make the path whole.
std::wstring SystemName(const std::wstring& name);

// Windows' file systems keep at most 255 UTF-16 units in one part of a path, as
// Linux's keep 255 bytes: a longer part is a name too long, as on Linux, whatever the
// system would make of it (wine finds no such file).
bool HasOverlongPart(const std::wstring& name);

} // namespace jumblore
