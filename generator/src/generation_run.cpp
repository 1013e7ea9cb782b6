#include "jumblore/generation_run.h"

#include "jumblore/next_char_choice.h"
#include "jumblore/source_reader.h"

#include <cassert>

namespace jumblore {
namespace {

constexpr const char* LineBreak = "\r\n";
constexpr const char* VerseIndent = "     ";

// The most a run can write: the leading blank and the start pattern, two bytes for
// every counted character (a "|" in verse), and an indented line break per interval.
std::size_t OutputCapacity(std::int32_t outputTarget) {
    const auto target = static_cast<std::size_t>(outputTarget);
    return 1 + MaxPatternSize + 2 * target + 7 * (target / BreakInterval + 1);
}

} // namespace

void ClearBuffers(GeneratorState& state) noexcept {
    state.TextBuffer.fill(0);
    state.Pattern.fill(0);
}

void StartPattern(GeneratorState& state) {
    for (std::int32_t k = 1; k <= state.PatternSize; ++k)
        state.Pattern[k] = state.TextBuffer[k];
    state.EmittedCount = state.PatternSize;
    state.LineBreakDue = false;
    if (state.VerseStyle)
        state.OutputText += static_cast<char>(Blank);
    for (std::int32_t k = 1; k <= state.PatternSize; ++k)
        state.OutputText += static_cast<char>(state.Pattern[k]);
}

void EmitChar(GeneratorState& state, std::uint8_t c) {
    if (c != LineMark)
        state.OutputText += static_cast<char>(c);
    ++state.EmittedCount;
    if (state.EmittedCount % BreakInterval == 0)
        state.LineBreakDue = true;
    if (state.VerseStyle && c == LineMark)
        state.OutputText += LineBreak;
    if (state.LineBreakDue && c == Blank) {
        state.OutputText += LineBreak;
        if (state.VerseStyle)
            state.OutputText += VerseIndent;
        state.LineBreakDue = false;
    }
}

RunResult RunGeneration(GeneratorState& state, const GenerationSettings& settings) {
    // The tables are sized for these ranges: a longer pattern would write past the
    // pattern and the text buffer, a seed past the modulus leave the fraction's range.
    assert(settings.PatternSize >= MinPatternSize && settings.PatternSize <= MaxPatternSize);
    assert(settings.OutputTarget >= MinOutputTarget && settings.OutputTarget <= MaxOutputTarget);
    assert(settings.StartSeed >= MinStartSeed && settings.StartSeed <= MaxStartSeed);
    state.RandomState = settings.StartSeed;
    state.OutputTarget = settings.OutputTarget;
    state.PatternSize = settings.PatternSize;
    state.VerseStyle = settings.VerseStyle;

    state.OutputText.clear();
    // Reserved up front so that the loop below never allocates.
    state.OutputText.reserve(OutputCapacity(state.OutputTarget));
    ClearFollowerCounts(state);
    ClearBuffers(state);

    RunResult result;
    result.ReadSummary = ReadSourceText(state, state.PatternSize);

    StartPattern(state);
    BuildOccurrenceChains(state);
    do {
        CountFollowers(state);
        const std::uint8_t c = ChooseNextChar(state);
        EmitChar(state, c);
        ShiftPattern(state, c);
    } while (state.EmittedCount < state.OutputTarget);

    result.OutputText = state.OutputText;
    return result;
}

} // namespace jumblore
