#pragma once

#include "jumblore/generator_state.h"

#include <cstdint>
#include <string>

namespace jumblore {

inline constexpr const char* ReadSummaryPrefix = "Characters read, plus wraparound = ";

// Records `name`, closes the stream open before and opens `name` (UTF-8) at its start.
// Throws IoError; the name is recorded and no stream is open afterwards. What else
// than a regular file may be opened is the caller's choice.
void OpenSource(GeneratorState& state, const std::string& name,
                SourceAccess access = SourceAccess::FilesOnly);
// As OpenSource, on standard input, recorded as `name`.
void OpenStandardInput(GeneratorState& state, const std::string& name);

// Every control byte (0 to 31 but the Ctrl-Z that ends the stream, and DEL) reads as
// a blank, so line ends, tabs and stray controls all merge into single blanks.
std::uint8_t BlankControlChar(std::uint8_t c) noexcept;

// Fills TextBuffer from the stream's position with at most ReadLimit cleaned bytes,
// closes it with a blank, repeats its first patternSize positions after its end and
// returns the read summary. Expects TextBuffer cleared. Throws IoError when no stream
// is open or reading fails; the stream then stays where it was.
std::string ReadSourceText(GeneratorState& state, std::int32_t patternSize);

} // namespace jumblore
