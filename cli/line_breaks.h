#pragma once

#include <string>

namespace jumblore::cli {

// A run's text as the command line writes it, with the line break that closes it. The
// output's own line breaks are CR LF; a terminal or a script wants LF unless asked.
std::string WithLineBreaks(const std::string& output, bool crlf);

} // namespace jumblore::cli
