// The block-wide blank scan against the definition it speeds up: one byte at a time,
// a byte continues the run when it reads as a blank and is not the Ctrl-Z mark.

#include "blank_run.h"
#include "jumblore/source_stream.h"

#include <gtest/gtest.h>
#include <vector>

namespace jumblore {
namespace {

bool ContinuesRun(std::uint8_t c) {
    return c != 26 && (c <= ' ' || c == 127);
}

std::size_t RunByDefinition(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && ContinuesRun(bytes[i]))
        ++i;
    return i;
}

// Blank-reading filler of every kind the scan treats alike.
std::vector<std::uint8_t> Filler(std::size_t size) {
    const std::uint8_t kinds[] = {' ', 0, '\t', '\r', '\n', 127, 31, 1};
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = kinds[i % std::size(kinds)];
    return bytes;
}

TEST(LeadingBlankRun, EveryByteValueAtEveryPositionOfALaneStopsWhereTheDefinitionDoes) {
    // Three lanes and a tail: positions in the first, a middle and the last lane,
    // and in the bytes after the last whole lane.
    constexpr std::size_t Size = 3 * 16 + 5;
    for (std::size_t at = 0; at < Size; ++at) {
        for (int value = 0; value < 256; ++value) {
            std::vector<std::uint8_t> bytes = Filler(Size);
            bytes[at] = static_cast<std::uint8_t>(value);
            ASSERT_EQ(LeadingBlankRun(bytes), RunByDefinition(bytes))
                << "byte " << value << " at " << at;
        }
    }
}

TEST(LeadingBlankRun, AllBlankReadsToTheEndAndEmptyIsNothing) {
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 64u, 1000u})
        EXPECT_EQ(LeadingBlankRun(Filler(size)), size) << size;
}

} // namespace
} // namespace jumblore
