// The choice of each next character, on hand-built texts and counts.

#include "jumblore/next_char_choice.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace jumblore {
namespace {

// Puts `text` at positions 1 onwards as a read would have left it.
void SetText(GeneratorState& state, const std::string& text, std::int32_t patternSize) {
    // A second call on the same state may bring a shorter text, so the bytes of the earlier one
    // are wiped first.
    state.TextBuffer.fill(0);
    for (std::size_t k = 0; k < text.size(); ++k)
        state.TextBuffer[k + 1] = static_cast<std::uint8_t>(text[k]);
    state.TextLength = static_cast<std::int32_t>(text.size());
    state.PatternSize = patternSize;
    // The pattern is the text's own beginning, so it occurs at position 1 at least. `patternSize`
    // must not exceed the text's length, or zeros get into the pattern.
    for (std::int32_t k = 1; k <= patternSize; ++k)
        state.Pattern[k] = state.TextBuffer[k];
    // Counts left from an earlier round would add to the next: the second result of the blanks
    // test below would be 8 instead of 7. The chains come last, as they depend on the text and its
    // length.
    ClearFollowerCounts(state);
    BuildOccurrenceChains(state);
}

struct SequenceCase {
    std::int32_t seed;
    // Starts with the seed itself, since each state is compared before the draw that replaces it.
    std::vector<std::int32_t> states;
};

TEST(NextRandomFraction, StateSequencesFromKnownSeeds) {
    // The listed values fit state * 31 + 11 modulo 1009: 1 gives 42, and 42 gives 1313 - 1009 =
    // 304.
    const SequenceCase cases[] = {
        {.seed = 1000, .states = {1000, 741, 784, 99, 53, 645}},
        {.seed = 1, .states = {1, 42, 304, 354}},
        {.seed = 1008, .states = {1008, 989}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        GeneratorState state;
        state.RandomState = c.seed;
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            // The draw below must return the fraction of the state it finds, 1000 / 1009 for seed
            // 1000, and then move on to 741.
            ASSERT_EQ(state.RandomState, c.states[i]) << "step " << i;
            EXPECT_DOUBLE_EQ(NextRandomFraction(state), c.states[i] / 1009.0);
        }
    }
}

TEST(NextRandomFraction, StaysBelowOneForEveryState) {
    GeneratorState state;
    // A fraction of 1 would make the toss total + 1, which no running sum reaches.
    for (std::int32_t s = 0; s < RandomModulus; ++s) {
        state.RandomState = s;
        const double r = NextRandomFraction(state);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_GE(state.RandomState, 0);
        ASSERT_LT(state.RandomState, RandomModulus);
    }
}

struct TossCase {
    const char* name;
    std::vector<std::pair<std::uint8_t, std::int32_t>> counts;
    std::int32_t randomState;
    std::uint8_t expected;
};

TEST(ChooseNextChar, FirstCodeWhoseRunningSumReachesTheToss) {
    // The toss is the fraction times the total, truncated, plus 1. With a total of 3, state 336
    // still gives 1 (1008 / 1009 truncates to 0), while 337 gives 2 (1011 / 1009 truncates to 1).
    const TossCase cases[] = {
        // 1000/1009 of 4 truncates to 3: the toss is 4, past the blank's 3.
        {.name = "seed 1000 over blank 3 and s 1",
         .counts = {{' ', 3}, {'s', 1}},
         .randomState = 1000,
         .expected = 's'},
        {.name = "toss 1 takes the blank",
         .counts = {{' ', 2}, {'a', 1}},
         .randomState = 0,
         .expected = ' '},
        {.name = "toss 2 still the blank",
         .counts = {{' ', 2}, {'a', 1}},
         .randomState = 337,
         .expected = ' '},
        {.name = "toss 3 takes a",
         .counts = {{' ', 2}, {'a', 1}},
         .randomState = 1008,
         .expected = 'a'},
        {.name = "order is by code, not by count",
         .counts = {{'z', 5}, {'b', 1}},
         .randomState = 0,
         .expected = 'b'},
        {.name = "bytes above the bar have entries",
         .counts = {{'|', 1}, {'~', 1}, {0xE9, 1}},
         .randomState = 1008,
         .expected = 0xE9},
        {.name = "the top code is reachable",
         .counts = {{0xFF, 7}},
         .randomState = 500,
         .expected = 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorState state;
        for (const auto& [code, count] : c.counts)
            state.FollowerCount[code] = count;
        state.RandomState = c.randomState;
        EXPECT_EQ(ChooseNextChar(state), c.expected);
        EXPECT_EQ(state.NextChar, c.expected);
    }
}

TEST(ChooseNextChar, DrawsOnceEvenWithASingleFollower) {
    GeneratorState state;
    state.FollowerCount['x'] = 1;
    state.RandomState = 1000;
    EXPECT_EQ(ChooseNextChar(state), 'x');
    // The outcome is certain, yet the state must move on; skipping the draw would shift the later
    // choices of the same seed.
    EXPECT_EQ(state.RandomState, 741);
}

TEST(CountFollowers, SkipsAnOccurrenceWhoseFollowerLiesPastTheText) {
    GeneratorState state;
    SetText(state, "abab ab", 2);

    CountFollowers(state);

    // 'ab' at 1 and 3 is counted; at 6 it would need position 8.
    EXPECT_EQ(state.FollowerCount['a'], 1);
    EXPECT_EQ(state.FollowerCount[' '], 1);
    EXPECT_EQ(state.FollowerCount['b'], 0);
}

TEST(CountFollowers, BlanksOnlyMatchEverywhereWithTheBlankAsFollower) {
    GeneratorState state;
    // At size 4 the match at 1 has its follower at 5, the last blank. At size 2 in nine blanks,
    // matches at 1 to 7 have followers at 3 to 9.
    SetText(state, std::string(5, ' '), 4);

    CountFollowers(state);

    EXPECT_EQ(state.FollowerCount[' '], 1);
    SetText(state, std::string(9, ' '), 2);
    CountFollowers(state);
    EXPECT_EQ(state.FollowerCount[' '], 7);
}

TEST(BuildOccurrenceChains, VisitsEachCodesPositionsInAscendingOrder) {
    GeneratorState state;
    SetText(state, "abcab cba ab", 2);

    std::vector<std::int32_t> positionsOfA;
    // The end value is TextLength + 1, so one comparison stops both a finished chain and an empty
    // one.
    for (std::int32_t j = state.ChainHead['a']; j <= state.TextLength; j = state.ChainNext[j])
        positionsOfA.push_back(j);

    EXPECT_EQ(positionsOfA, (std::vector<std::int32_t>{1, 4, 9, 11}));
    // Past the last of the text's 12 positions: the chain's end.
    EXPECT_EQ(state.ChainHead['z'], 13);
    EXPECT_EQ(state.ChainNext[11], 13);
}

TEST(ShiftPattern, MovesOnByOneAndClearsTheCounts) {
    GeneratorState state;
    SetText(state, "abcd abc", 3);
    state.FollowerCount['d'] = 2;

    // 'a' drops out of "abc", the other two move down one position and 'x' takes position 3.
    ShiftPattern(state, 'x');

    EXPECT_EQ(std::string(state.Pattern.begin() + 1, state.Pattern.begin() + 4), "bcx");
    EXPECT_EQ(state.FollowerCount['d'], 0);
}

} // namespace
} // namespace jumblore

#ifndef NDEBUG
namespace jumblore {
namespace {

// Where assertions are built in (the sanitizer and fuzz builds), a choice with no count
// set stops at once instead of walking off into a wrong character.
TEST(ChooseNextCharDeathTest, NoCountSetBreaksTheInvariant) {
    // A fresh state has no counts, so the total is 0. EXPECT_DEATH makes the call in a child
    // process and looks for the text in its error output.
    GeneratorState state;
    EXPECT_DEATH(ChooseNextChar(state), "total > 0");
}

} // namespace
} // namespace jumblore
#endif
