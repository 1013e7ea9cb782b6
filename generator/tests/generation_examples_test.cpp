// Whole runs on small samples whose text and output can be worked out by hand.

#include "buffer_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace jumblore {
namespace {

const std::string Cat = "the cat sat on the mat";
const std::string CrLf = "\r\n";

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines)
        joined += line + CrLf;
    return joined;
}

// Bytes without any blank, cycling through the alphabet, so that every slice of the
// file can be told from every other.
std::string Letters(std::size_t count, std::size_t from = 0) {
    std::string bytes;
    for (std::size_t i = from; i < from + count; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

std::string Repeat(const std::string& piece, int times) {
    std::string bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

GenerationSettings Prose(std::int32_t pattern, std::int32_t target, std::int32_t seed) {
    return {pattern, target, seed, false};
}
GenerationSettings Verse(std::int32_t pattern, std::int32_t target, std::int32_t seed) {
    return {pattern, target, seed, true};
}

std::string Summary(int count) {
    return "Characters read, plus wraparound = " + std::to_string(count);
}

struct RunCase {
    std::string name;
    std::string sample;
    GenerationSettings settings;
    int priorRuns = 0; // runs made with the same settings before the one checked
    // TextBuffer positions 1 to TextLength, and the output; a row without one does not
    // check it.
    std::optional<std::string> text = std::nullopt;
    std::optional<std::string> output = std::nullopt;
    std::string summary;
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    return out << c.name;
}

class WorkedExample : public ::testing::TestWithParam<RunCase> {};

TEST_P(WorkedExample, ReadsAndGeneratesExactBytes) {
    const RunCase& c = GetParam();
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("sample.txt", c.sample));
    for (int run = 0; run < c.priorRuns; ++run)
        RunGeneration(state, c.settings);

    const RunResult result = RunGeneration(state, c.settings);

    EXPECT_EQ(result.ReadSummary, c.summary);
    if (c.text) {
        EXPECT_EQ(BufferText(state), *c.text);
    }
    if (c.output) {
        EXPECT_EQ(result.OutputText, *c.output);
    }
    EXPECT_EQ(result.OutputText, state.OutputText);
}

const RunCase WorkedExamples[] = {
    {.name = "CatProsePattern2",
     .sample = Cat,
     .settings = Prose(2, 60, 1),
     .text = "the cat sat on the mat th",
     .output = "the cat the cat the mat the cat on the cat the cat " + CrLf + "on the ca",
     .summary = Summary(25)},
    {.name = "CatVersePattern4",
     .sample = Cat,
     .settings = Verse(4, 120, 1000),
     .text = "the cat sat on the mat the ",
     .output = " the mat the mat the cat sat on the mat the mat the " + CrLf +
               "     mat the cat sat on the mat the mat the cat sat on " + CrLf +
               "     the cat sat on the ",
     .summary = Summary(27)},
    {.name = "VerseLineMarks",
     .sample = "a|b|c|d|a|b|c|e|",
     .settings = Verse(2, 70, 7),
     .text = "a|b|c|d|a|b|c|e| a|",
     .output = Lines({" a|b", "c", "e",      " a", "b",  "c", "e", " a", "b", "c", "d",
                      "a",    "b", "c",      "e",  " a", "b", "c", "d",  "a", "b", "c",
                      "e",    " ", "     a", "b",  "c",  "d", "a", "b",  "c", "d", "a"}),
     .summary = Summary(19)},
    {.name = "AbacRepeatsItselfSeed1000",
     .sample = "abac",
     .settings = Prose(2, 30, 1000),
     .text = "abac ab",
     .output = "abac abac abac abac abac abac ",
     .summary = Summary(7)},
    {.name = "AbacRepeatsItselfSeed1",
     .sample = "abac",
     .settings = Prose(2, 30, 1),
     .text = "abac ab",
     .output = "abac abac abac abac abac abac ",
     .summary = Summary(7)},
    {.name = "AbacRepeatsItselfSeed517",
     .sample = "abac",
     .settings = Prose(2, 30, 517),
     .text = "abac ab",
     .output = "abac abac abac abac abac abac ",
     .summary = Summary(7)},
    {.name = "AbabTossPassesTheBlank",
     .sample = "abab",
     .settings = Prose(2, 20, 1000),
     .text = "abab ab",
     .output = "ababab abab ababab a",
     .summary = Summary(7)},
    // The only occurrence of the first pattern that counts is at position 1, so the
    // twelve chosen characters copy the text.
    {.name = "ShortestRunLongestPattern",
     .sample = Cat,
     .settings = Prose(8, 20, 1000),
     .text = "the cat sat on the mat the cat ",
     .output = "the cat sat on the m",
     .summary = Summary(31)},
    {.name = "RunAtEndOfStream",
     .sample = Cat,
     .settings = Prose(4, 60, 1000),
     .priorRuns = 1,
     .text = "     ",
     .output = std::string(50, ' ') + CrLf + std::string(10, ' '),
     .summary = Summary(5)},
    {.name = "EndOfStreamVerse",
     .sample = Cat,
     .settings = Verse(2, 60, 3),
     .priorRuns = 1,
     .text = "   ",
     .output = std::string(51, ' ') + CrLf + "     " + std::string(10, ' '),
     .summary = Summary(3)},
    {.name = "EmptyFile",
     .sample = "",
     .settings = Prose(4, 20, 1000),
     .text = "     ",
     .summary = Summary(5)},
    {.name = "BlanksMerge",
     .sample = "the  cat\r\nsat\r\n",
     .settings = Prose(4, 20, 1000),
     .text = "the cat sat the ",
     .summary = Summary(16)},
    {.name = "TabsMergeToo",
     .sample = "\t\tthe\t \r\ncat",
     .settings = Prose(2, 20, 1000),
     .text = " the cat  t",
     .summary = Summary(11)},
    {.name = "ShortTextRepeats",
     .sample = "ab",
     .settings = Prose(8, 20, 1000),
     .text = "ab ab ab ab",
     .summary = Summary(11)},
    {.name = "BlanksMeetAtTheJoin",
     .sample = " abc ",
     .settings = Prose(3, 20, 1000),
     .text = " abc  ab",
     .summary = Summary(8)},
    {.name = "CtrlZEndsTheText",
     .sample = "abc\x1a"
               "def",
     .settings = Prose(2, 20, 1000),
     .text = "abc ab",
     .summary = Summary(6)},
    {.name = "NothingAfterCtrlZEver",
     .sample = "abc\x1a"
               "def",
     .settings = Prose(2, 20, 1000),
     .priorRuns = 2,
     .text = "   ",
     .summary = Summary(3)},
    {.name = "FirstPortionStopsAtReadLimit",
     .sample = Letters(5000),
     .settings = Prose(4, 20, 1000),
     .text = Letters(2991) + " " + Letters(4),
     .summary = Summary(2996)},
    {.name = "SecondPortionStartsAtNextByte",
     .sample = Letters(5000),
     .settings = Prose(4, 20, 1000),
     .priorRuns = 1,
     .text = Letters(5000 - 2991, 2991) + " " + Letters(4, 2991),
     .summary = Summary(2014)},
    {.name = "PortionsCrossReadBlocks",
     .sample = Letters(10000),
     .settings = Prose(3, 20, 1000),
     .priorRuns = 2,
     .text = Letters(2991, 2 * 2991) + " " + Letters(3, 2 * 2991),
     .summary = Summary(2995)},
    {.name = "LastStoredBlankNeedsNoClosingBlank",
     .sample = Repeat("ab ", 997),
     .settings = Prose(5, 20, 1000),
     .text = Repeat("ab ", 997) + "ab ab",
     .summary = Summary(2996)},
    // The blanks after the last stored one are left in the stream, not dropped.
    {.name = "BlanksBeyondReadLimitStayForNextRun",
     .sample = Repeat("ab ", 997) + "   xyz",
     .settings = Prose(2, 20, 1000),
     .priorRuns = 1,
     .text = " xyz  x",
     .summary = Summary(7)},
    // The limit falls between the CR and the LF of a line end: the LF is the next
    // run's first blank. A reader that turned CR LF into one byte would lose it.
    {.name = "CrLfCutByReadLimitFirstRun",
     .sample = Repeat("ab\r\n", 1000),
     .settings = Prose(3, 20, 1000),
     .text = Repeat("ab ", 997) + "ab ",
     .summary = Summary(2994)},
    {.name = "CrLfCutByReadLimitSecondRun",
     .sample = Repeat("ab\r\n", 1000),
     .settings = Prose(3, 20, 1000),
     .priorRuns = 1,
     .text = " ab ab ab  ab",
     .summary = Summary(13)},
    // Long runs of blanks and control bytes are merged across read blocks, and the
    // Ctrl-Z after them still ends the text for good.
    {.name = "BlankRunsSpanReadBlocks",
     .sample = std::string(300000, '\0') + "\x7f\x01x" + std::string(200001, ' ') + "\t\x7fy\x1az",
     .settings = Prose(2, 20, 1000),
     .text = " x y  x",
     .summary = Summary(7)},
    {.name = "NothingAfterCtrlZBeyondBlankRuns",
     .sample = std::string(300000, '\0') + "\x7f\x01x" + std::string(200001, ' ') + "\t\x7fy\x1az",
     .settings = Prose(2, 20, 1000),
     .priorRuns = 1,
     .text = "   ",
     .summary = Summary(3)},
};

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, ::testing::ValuesIn(WorkedExamples),
                         [](const auto& row) { return row.param.name; });

// A run of blank-reading bytes long enough for the block-wide scan, with the Ctrl-Z
// at every offset of a 16-byte lane: the text ends there, in this run and for good.
// `before` is the number of run bytes before the Ctrl-Z.
std::string CtrlZInBlankRun(std::size_t before) {
    std::string run;
    const char kinds[] = {' ', '\0', '\t', '\r', '\n', '\x7f', '\x1f'};
    for (std::size_t i = 0; i < before; ++i)
        run += kinds[i % std::size(kinds)];
    return "ab" + run + "\x1a" + std::string(20, ' ') + "cd";
}

// The same, with the Ctrl-Z `offset` bytes from the end of the first read block
// (negative: before it), inside blanks that run across the block's end.
std::string CtrlZAcrossBlockEnd(int offset) {
    const auto at = static_cast<std::size_t>(static_cast<int>(SourceStream::BlockSize) + offset);
    return "ab" + std::string(at - 2, '\0') + "\x1a" + std::string(40, ' ') + "cd";
}

std::vector<RunCase> CtrlZInBlankRuns() {
    std::vector<RunCase> cases;
    for (std::size_t before = 0; before < 33; ++before) {
        const std::string name = "CtrlZAfter" + std::to_string(before) + "Blanks";
        cases.push_back({.name = name,
                         .sample = CtrlZInBlankRun(before),
                         .settings = Prose(2, 20, 1000),
                         .text = "ab ab",
                         .summary = Summary(5)});
        cases.push_back({.name = name + "NothingLater",
                         .sample = CtrlZInBlankRun(before),
                         .settings = Prose(2, 20, 1000),
                         .priorRuns = 1,
                         .text = "   ",
                         .summary = Summary(3)});
    }
    for (int offset = -17; offset <= 17; ++offset) {
        const std::string name = "CtrlZAtBlockEnd" + std::string(offset < 0 ? "Minus" : "Plus") +
                                 std::to_string(offset < 0 ? -offset : offset);
        cases.push_back({.name = name,
                         .sample = CtrlZAcrossBlockEnd(offset),
                         .settings = Prose(2, 20, 1000),
                         .text = "ab ab",
                         .summary = Summary(5)});
        cases.push_back({.name = name + "NothingLater",
                         .sample = CtrlZAcrossBlockEnd(offset),
                         .settings = Prose(2, 20, 1000),
                         .priorRuns = 1,
                         .text = "   ",
                         .summary = Summary(3)});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(CtrlZ, WorkedExample, ::testing::ValuesIn(CtrlZInBlankRuns()),
                         [](const auto& row) { return row.param.name; });

TEST(GenerationRun, ProseEndsEachLineAtTheFirstBlankOnceTheCountReaches50) {
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("cat.txt", Cat));

    const RunResult result = RunGeneration(state, GenerationSettings{});

    EXPECT_EQ(result.ReadSummary, Summary(27));
    std::string counted; // the output without its line breaks
    std::size_t lineStart = 0;
    std::size_t due = BreakInterval;
    for (std::size_t end; (end = result.OutputText.find(CrLf, lineStart)) != std::string::npos;
         lineStart = end + 2, due += BreakInterval) {
        counted += result.OutputText.substr(lineStart, end - lineStart);
        ASSERT_GE(counted.size(), due);
        EXPECT_EQ(counted.back(), ' ');
        EXPECT_EQ(counted.find(' ', due - 1), counted.size() - 1) << counted;
    }
    counted += result.OutputText.substr(lineStart);
    EXPECT_GE(due, 300u) << "a line break was skipped";
    EXPECT_EQ(counted.size(), 300u);
    EXPECT_EQ(counted.substr(0, 4), "the ");
}

// A Load in the middle of a read block starts the file afresh: nothing read ahead
// from the stream before is used, even when the file has changed meanwhile.
TEST(GenerationRun, AFreshLoadInTheMiddleOfABlockForgetsWhatWasReadAhead) {
    TempFolder folder;
    const std::string path = folder.Write("letters.txt", Letters(10000));
    GeneratorState state;
    OpenSource(state, path);
    RunGeneration(state, Prose(4, 20, 1000));

    OpenSource(state, path);
    RunGeneration(state, Prose(4, 20, 1000));
    EXPECT_EQ(BufferText(state), Letters(2991) + " " + Letters(4));

    folder.Write("letters.txt", Letters(10000, 7));
    OpenSource(state, path);
    RunGeneration(state, Prose(4, 20, 1000));
    EXPECT_EQ(BufferText(state), Letters(2991, 7) + " " + Letters(4, 7));
}

TEST(GenerationRun, SameSettingsOnAFreshOpenGiveTheSameOutput) {
    TempFolder folder;
    const std::string path =
        folder.Write("long.txt", Repeat("the cat sat on the mat and the dog ", 100));
    GeneratorState state;
    const GenerationSettings settings = Verse(3, 1000, 42);

    OpenSource(state, path);
    const RunResult first = RunGeneration(state, settings);
    const RunResult continued = RunGeneration(state, settings);
    OpenSource(state, path);
    const RunResult again = RunGeneration(state, settings);

    EXPECT_EQ(again.OutputText, first.OutputText);
    EXPECT_EQ(again.ReadSummary, first.ReadSummary);
    EXPECT_NE(continued.ReadSummary, first.ReadSummary);
}

} // namespace
} // namespace jumblore
