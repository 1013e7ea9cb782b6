#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jumblore::cli {

enum class StandardStream { Output, Error };

// Writes all of `bytes` unchanged (no system turns LF into CR LF behind the program's
// back), or returns why not, in the C library's words ("Broken pipe"). A Windows
// console is given the characters the bytes stand for instead, as the window shows
// them, since its code page is seldom UTF-8.
std::optional<std::string> WriteStandard(StandardStream stream, std::string_view bytes);

// The C library's words for a Windows error met while writing; kept apart from the
// system that produces such codes, so that the table is checked everywhere.
std::string WriteFailureFromWin32Error(unsigned long code);

} // namespace jumblore::cli
