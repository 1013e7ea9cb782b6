#include "jumblore/source_reader.h"

namespace jumblore {

void OpenSource(GeneratorState& state, const std::string& name) {
    state.SourceFileName = name;
    state.SourceFile.Open(name);
}

std::uint8_t BlankControlChar(std::uint8_t c) noexcept {
    return (c < Blank || c == 127) ? Blank : c;
}

std::string ReadSourceText(GeneratorState& state, std::int32_t patternSize) {
    SourceStream& source = state.SourceFile;
    auto& text = state.TextBuffer;

    // The end test comes before every byte taken, so a Ctrl-Z is seen before it could
    // be consumed and no blank beyond ReadLimit is ever taken from the stream.
    std::int32_t i = 1;
    while (!source.AtEnd() && i <= ReadLimit) {
        const std::uint8_t c = BlankControlChar(source.TakeByte());
        text[i++] = c;
        if (c != Blank)
            continue;
        while (!source.AtEnd() && i <= ReadLimit) {
            const std::uint8_t next = BlankControlChar(source.TakeByte());
            if (next != Blank) {
                text[i++] = next;
                break;
            }
        }
    }
    state.TextLength = i - 1;

    if (state.TextLength == 0 || text[state.TextLength] != Blank)
        text[++state.TextLength] = Blank;

    // One position at a time, so a text shorter than the pattern repeats as often as
    // needed: the last patternSize positions always equal the first ones.
    for (std::int32_t k = 1; k <= patternSize; ++k)
        text[state.TextLength + k] = text[k];
    state.TextLength += patternSize;

    return ReadSummaryPrefix + std::to_string(state.TextLength);
}

} // namespace jumblore
