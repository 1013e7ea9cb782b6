// The generator is only ever given settings inside the controls' ranges; its tables
// are sized for them. Builds with assertions stop at once on anything else, rather
// than writing past a table.

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace jumblore {
namespace {

#if defined(NDEBUG)
// A constant instead of an #if around the tests, so both tests compile in either build and one
// without assertions reports them as skipped.
constexpr bool HasAssertions = false;
#else
constexpr bool HasAssertions = true;
#endif

// One refused set of settings; the name is printed with a failure to tell which case survived.
struct OutOfRange {
    const char* name;
    GenerationSettings settings;
};

TEST(PreconditionsDeathTest, RunGenerationRefusesSettingsOutsideTheRanges) {
    if (!HasAssertions)
        GTEST_SKIP() << "assertions are compiled out of this build";
    // Each case puts a single field out of range and keeps ordinary values in the others: with
    // pattern 4 and seed 1000, a target of 19 can only be refused for the target.
    const OutOfRange cases[] = {
        {.name = "pattern 12",
         .settings =
             {.PatternSize = 12, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false}},
        {.name = "pattern 1",
         .settings =
             {.PatternSize = 1, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false}},
        {.name = "target 19",
         .settings =
             {.PatternSize = 4, .OutputTarget = 19, .StartSeed = 1000, .VerseStyle = false}},
        {.name = "target 1001",
         .settings =
             {.PatternSize = 4, .OutputTarget = 1001, .StartSeed = 1000, .VerseStyle = false}},
        {.name = "seed 0",
         .settings = {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 0, .VerseStyle = false}},
        {.name = "seed 1009",
         .settings =
             {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1009, .VerseStyle = false}},
    };
    TempFolder folder;
    const std::string path = folder.Write("cat.txt", "the cat sat on the mat");
    for (const auto& c : cases) {
        // The statement runs in a child process, so its death leaves this loop to go on to the
        // next case. The empty pattern accepts whatever message the child prints.
        EXPECT_DEATH(
            {
                GeneratorState state;
                OpenSource(state, path);
                RunGeneration(state, c.settings);
            },
            "")
            << c.name;
    }
}

TEST(PreconditionsDeathTest, CodeTablesRefuseCodesBelowTheBlank) {
    if (!HasAssertions)
        GTEST_SKIP() << "assertions are compiled out of this build";
    // 31 is one below the blank's code, 32.
    EXPECT_DEATH(
        {
            CodeTable table;
            table[31] = 1;
        },
        "");
    // The lowest code in range is fine.
    CodeTable table;
    // Done in the test's own process, where a failing assertion would end the whole run.
    table[LowestCode] = 1;
    EXPECT_EQ(table[LowestCode], 1);
}

} // namespace
} // namespace jumblore
