/*
 * Picks each next character at random, weighted by how often it follows the current pattern in the
 * text. The chains are built once per run; each round then counts followers, chooses one and
 * shifts the pattern. Counting only adds, so it relies on the counts having been cleared, which
 * the shift does for the next round.
 */
#include "jumblore/next_char_choice.h"

#include <cassert>

namespace jumblore {

void ClearFollowerCounts(GeneratorState& state) noexcept {
    state.FollowerCount.Fill(0);
}

void BuildOccurrenceChains(GeneratorState& state) noexcept {
    const std::int32_t pastEnd = state.TextLength + 1;
    state.ChainHead.Fill(pastEnd);
    // Going backwards, the head is always the nearest later position. For "aba", position 1 links
    // to 3, and 2 and 3 link to 4, past the end.
    for (std::int32_t j = state.TextLength; j >= 1; --j) {
        const std::uint8_t c = state.TextBuffer[j];
        state.ChainNext[j] = state.ChainHead[c];
        state.ChainHead[c] = j;
    }
}

void CountFollowers(GeneratorState& state) noexcept {
    const std::int32_t size = state.PatternSize;
    const std::int32_t lastStart = state.TextLength - size;
    const auto& text = state.TextBuffer;
    const auto& pattern = state.Pattern;
    // Chains ascend and end at TextLength + 1, which exceeds lastStart, so this one test also
    // stops at the chain's end.
    for (std::int32_t j = state.ChainHead[pattern[1]]; j <= lastStart; j = state.ChainNext[j]) {
        std::int32_t k = 2;
        while (k <= size && text[j + k - 1] == pattern[k])
            ++k;
        if (k > size)
            ++state.FollowerCount[text[j + size]];
    }
}

double NextRandomFraction(GeneratorState& state) noexcept {
    const double r = state.RandomState / static_cast<double>(RandomModulus);
    // Seed 1000 returns 1000/1009 and leaves 31011 mod 1009 = 741.
    state.RandomState = static_cast<std::int32_t>(
        (static_cast<std::int64_t>(state.RandomState) * 31 + 11) % RandomModulus);
    return r;
}

std::uint8_t ChooseNextChar(GeneratorState& state) noexcept {
    std::int32_t total = 0;
    for (int code = LowestCode; code <= HighestCode; ++code)
        total += state.FollowerCount[static_cast<std::uint8_t>(code)];
    assert(total > 0);

    const double r = NextRandomFraction(state);
    // Since r is below 1, toss lies between 1 and total. With counts a = 2, b = 1 and r = 0.7,
    // toss is 3: a leaves 1, b leaves 0, so b is chosen.
    std::int32_t toss = static_cast<std::int32_t>(r * total) + 1;
    // The bound keeps the walk inside the table even if the counts were all zero.
    int code = LowestCode - 1;
    do {
        ++code;
        toss -= state.FollowerCount[static_cast<std::uint8_t>(code)];
    } while (toss > 0 && code < HighestCode);

    state.NextChar = static_cast<std::uint8_t>(code);
    return state.NextChar;
}

void ShiftPattern(GeneratorState& state, std::uint8_t c) noexcept {
    for (std::int32_t k = 1; k < state.PatternSize; ++k)
        state.Pattern[k] = state.Pattern[k + 1];
    state.Pattern[state.PatternSize] = c;
    ClearFollowerCounts(state);
}

} // namespace jumblore
