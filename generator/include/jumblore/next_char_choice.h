#pragma once

#include "jumblore/generator_state.h"

#include <cstdint>

namespace jumblore {

inline constexpr std::int32_t RandomModulus = 1009;

void ClearFollowerCounts(GeneratorState& state) noexcept;

// Links every text position to the next one holding the same code, so that counting
// visits only the places that start like the pattern. Once per run, after reading.
void BuildOccurrenceChains(GeneratorState& state) noexcept;

// Adds one count to the follower of every occurrence of Pattern that starts at or
// before TextLength - PatternSize, so every follower lies inside the text.
void CountFollowers(GeneratorState& state) noexcept;

// A multiple of 1/1009 in [0, 1); the state moves on by x -> (31x + 11) mod 1009.
double NextRandomFraction(GeneratorState& state) noexcept;

// Draws one fraction and picks the first code, in ascending order, at which the
// running sum of counts reaches it. At least one count must be set; the wraparound
// of the text guarantees that for every pattern a run can reach.
std::uint8_t ChooseNextChar(GeneratorState& state) noexcept;

void ShiftPattern(GeneratorState& state, std::uint8_t c) noexcept;

} // namespace jumblore
