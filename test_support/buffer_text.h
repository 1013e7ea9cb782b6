#pragma once

#include "jumblore/generator_state.h"

#include <string>

// The positions of the text buffer in use, 1 to TextLength, as bytes.
inline std::string BufferText(const jumblore::GeneratorState& state) {
    return {state.TextBuffer.begin() + 1, state.TextBuffer.begin() + 1 + state.TextLength};
}
