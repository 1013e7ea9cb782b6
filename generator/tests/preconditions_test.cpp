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
constexpr bool HasAssertions = false;
#else
constexpr bool HasAssertions = true;
#endif

struct OutOfRange {
    const char* name;
    GenerationSettings settings;
};

TEST(PreconditionsDeathTest, RunGenerationRefusesSettingsOutsideTheRanges) {
    if (!HasAssertions)
        GTEST_SKIP() << "assertions are compiled out of this build";
    const OutOfRange cases[] = {
        {"pattern 12", {12, 300, 1000, false}}, {"pattern 1", {1, 300, 1000, false}},
        {"target 19", {4, 19, 1000, false}},    {"target 1001", {4, 1001, 1000, false}},
        {"seed 0", {4, 300, 0, false}},         {"seed 1009", {4, 300, 1009, false}},
    };
    TempFolder folder;
    const std::string path = folder.Write("cat.txt", "the cat sat on the mat");
    for (const auto& c : cases) {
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
    EXPECT_DEATH(
        {
            CodeTable table;
            table[31] = 1;
        },
        "");
    // The lowest code in range is fine.
    CodeTable table;
    table[LowestCode] = 1;
    EXPECT_EQ(table[LowestCode], 1);
}

} // namespace
} // namespace jumblore
