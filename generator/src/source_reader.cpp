#include "jumblore/source_reader.h"

#include "blank_run.h"

namespace jumblore {
namespace {

// Takes every byte that reads as a blank, a block at a time, up to the first other
// byte or the end of the stream.
void DropBlanks(SourceStream& source) {
    while (!source.AtEnd()) {
        const auto pending = source.Pending();
        const std::size_t blanks = LeadingBlankRun(pending);
        source.Skip(blanks);
        if (blanks < pending.size())
            return;
    }
}

} // namespace

void OpenSource(GeneratorState& state, const std::string& name, SourceAccess access) {
    state.SourceFileName = name;
    state.SourceFile.Open(name, access);
}

void OpenStandardInput(GeneratorState& state, const std::string& name) {
    state.SourceFileName = name;
    state.SourceFile.OpenStandardInput();
}

std::uint8_t BlankControlChar(std::uint8_t c) noexcept {
    return (c < Blank || c == 127) ? Blank : c;
}

std::string ReadSourceText(GeneratorState& state, std::int32_t patternSize) {
    SourceStream& source = state.SourceFile;
    auto& text = state.TextBuffer;

    // The end test comes before every byte taken, so a Ctrl-Z is seen before it could
    // be consumed and no blank beyond ReadLimit is ever taken from the stream. The
    // blanks after a stored blank are dropped, unless that blank filled the last
    // position; the byte after them is stored at the next turn.
    std::int32_t i = 1;
    while (!source.AtEnd() && i <= ReadLimit) {
        const std::uint8_t c = BlankControlChar(source.TakeByte());
        text[i++] = c;
        if (c == Blank && i <= ReadLimit)
            DropBlanks(source);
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
