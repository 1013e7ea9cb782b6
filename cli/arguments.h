#pragma once

#include <string>
#include <vector>

namespace jumblore::cli {

// The program's arguments after its name, in UTF-8, whatever the system hands over:
// on Windows the narrow arguments go through the ANSI code page, so they are taken
// from the wide command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

} // namespace jumblore::cli
