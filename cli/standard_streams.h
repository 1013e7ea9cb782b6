#pragma once

#include <string>
#include <vector>

namespace jumblore::cli {

// The program's arguments in UTF-8, whatever the system hands over: on Windows the
// narrow arguments go through the ANSI code page, so they are taken from the wide
// command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and standard error pass every byte unchanged: no system turns LF
// into CR LF behind the program's back.
void UseBinaryStandardStreams();

} // namespace jumblore::cli
