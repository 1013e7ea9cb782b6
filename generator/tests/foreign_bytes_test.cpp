// Bytes beyond plain ASCII text: control bytes merge into blanks, every other byte is
// kept, so UTF-8 samples give whole characters.

#include "buffer_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace jumblore {
namespace {

// The pairs sit on both sides of each border: 31, blank and '!' at the low end, '~', 127 and 0x80
// at the high end.
TEST(BlankControlChar, EveryControlByteIsABlankAndNothingElseIs) {
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0, ' '},   {8, ' '},   {9, ' '},     {10, ' '},    {11, ' '},    {13, ' '},
        {27, ' '},  {31, ' '},  {127, ' '},   {' ', ' '},   {'!', '!'},   {'|', '|'},
        {'}', '}'}, {'~', '~'}, {0x80, 0x80}, {0xC3, 0xC3}, {0xFF, 0xFF},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(BlankControlChar(in), out) << int(in);
}

TEST(ReadSourceText, StrayControlBytesMergeWithNeighbouringBlanks) {
    TempFolder folder;
    GeneratorState state;
    // The literal is split after \x0c because a hex escape takes every hex digit that follows, so
    // the letter b would become part of it.
    OpenSource(state, folder.Write("controls.txt", std::string("a\x01\x02 \x0c"
                                                               "b\x7f\x1b}~",
                                                               10)));

    RunGeneration(state,
                  {.PatternSize = 2, .OutputTarget = 20, .StartSeed = 1000, .VerseStyle = false});

    // Each mixed run of control bytes and blanks leaves one blank, giving six characters; a
    // closing blank and the first two characters again, for the pattern size of 2, make nine.
    EXPECT_EQ(BufferText(state), "a b }~ a ");
}

// True when `bytes` is well-formed UTF-8, a sequence cut short at the very end allowed.
bool IsUtf8ButPerhapsItsLastCharacter(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
        // is 14, so three. A continuation byte in lead position, such as 0xA9, gives 0 and fails.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k == bytes.size())
                return true;
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2)
                return false;
        }
        i += length;
    }
    return true;
}

// The longest character in the sample takes three bytes, so a pattern of three or more always
// holds the lead byte of a character still unfinished.
TEST(RunGeneration, UTF8SampleGivesWholeCharacters) {
    TempFolder folder;
    const std::string path = folder.Write("french.txt", "café crème brûlée, où ça? Noël à l’île.\n"
                                                        "Œuvre naïve: ½ € — ça déçoit.\n");
    GeneratorState state;
    for (std::int32_t pattern = 3; pattern <= MaxPatternSize; ++pattern) {
        for (std::int32_t seed : {1, 7, 500, 1000}) {
            for (bool verse : {false, true}) {
                // A run reads this short sample to its end, so without reopening the next run
                // would get only blanks.
                OpenSource(state, path);
                const RunResult result = RunGeneration(state, {pattern, 1000, seed, verse});
                EXPECT_TRUE(IsUtf8ButPerhapsItsLastCharacter(result.OutputText))
                    << "pattern " << pattern << " seed " << seed << ": " << result.OutputText;
            }
        }
    }
}

TEST(RunGeneration, HighBytesAreKeptAndChosen) {
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("latin1.txt", "\xe9t\xe9 \xff\xfe\xfd"));

    const RunResult result = RunGeneration(
        state, {.PatternSize = 2, .OutputTarget = 40, .StartSeed = 3, .VerseStyle = false});

    EXPECT_EQ(BufferText(state), "\xe9t\xe9 \xff\xfe\xfd \xe9t");
    // Every pair with a follower occurs once here, so the output copies the text and 0xFF comes
    // fifth, whatever the seed.
    EXPECT_NE(result.OutputText.find('\xff'), std::string::npos);
}

} // namespace
} // namespace jumblore
