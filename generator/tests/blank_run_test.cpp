// The block-wide blank scan against the definition it speeds up: one byte at a time,
// a byte continues the run when it reads as a blank and is not the Ctrl-Z mark. Every
// width of lane is held to it, not only the one this processor would choose: the
// 16-byte lanes in every build, the 32-byte lanes wherever the processor runs them.

#include "blank_run.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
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

// The widest group is four lanes of 32 bytes. Three groups and a tail: positions in
// every lane of the first, a middle and the last group, and in the bytes after the
// last whole group, which the narrower lanes and the bytewise loop take.
constexpr std::size_t Widest = 4 * 32;
constexpr std::size_t Size = 3 * Widest + 40;

struct ScanCase {
    std::string name;
    std::size_t (*scan)(std::span<const std::uint8_t>) noexcept;
    bool (*runsHere)() noexcept;
};

void PrintTo(const ScanCase& row, std::ostream* out) {
    *out << row.name;
}

bool Always() noexcept {
    return true;
}

const ScanCase Scans[] = {
    {"Chosen", LeadingBlankRun, Always},
    {"Bytewise", blank_scan::Bytewise, Always},
#if defined(JUMBLORE_LANES_16)
    {"Lanes16", blank_scan::Lanes16, Always},
#endif
#if defined(JUMBLORE_LANES_32)
    {"Lanes32", blank_scan::Lanes32, blank_scan::ProcessorHasLanes32},
#endif
};

class BlankScan : public ::testing::TestWithParam<ScanCase> {
protected:
    void SetUp() override {
        if (!GetParam().runsHere())
            GTEST_SKIP() << "this processor has no AVX2";
    }
    std::size_t Scan(const std::vector<std::uint8_t>& bytes) const {
        return GetParam().scan(bytes);
    }
};

TEST_P(BlankScan, EveryByteValueAtEveryPositionStopsWhereTheDefinitionDoes) {
    for (std::size_t at = 0; at < Size; ++at) {
        std::vector<std::uint8_t> bytes = Filler(Size);
        for (int value = 0; value < 256; ++value) {
            bytes[at] = static_cast<std::uint8_t>(value);
            ASSERT_EQ(Scan(bytes), RunByDefinition(bytes)) << "byte " << value << " at " << at;
        }
    }
}

// Of two bytes that stop the run, in one lane or in different lanes of a group, the
// first counts.
TEST_P(BlankScan, OfTwoStopsTheFirstCounts) {
    for (std::size_t first = 0; first < Size; ++first) {
        for (std::size_t second = first + 1; second < Size; ++second) {
            std::vector<std::uint8_t> bytes = Filler(Size);
            bytes[first] = 'x';
            bytes[second] = 26;
            ASSERT_EQ(Scan(bytes), first) << first << " then " << second;
        }
    }
}

TEST_P(BlankScan, AllBlankReadsToTheEndAndEmptyIsNothing) {
    for (const std::size_t size :
         {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 64u, 127u, 128u, 129u, 1000u, 128u * 1024u})
        EXPECT_EQ(Scan(Filler(size)), size) << size;
}

// A view that starts anywhere in the block, as after bytes already taken.
TEST_P(BlankScan, AViewAtAnyOffsetScansTheSame) {
    std::vector<std::uint8_t> bytes = Filler(Size + Widest);
    bytes[Size + Widest - 7] = 'x';
    for (std::size_t from = 0; from < Widest; ++from) {
        const std::span<const std::uint8_t> view(bytes.data() + from, bytes.size() - from);
        ASSERT_EQ(GetParam().scan(view), Size + Widest - 7 - from) << from;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BlankScan, ::testing::ValuesIn(Scans),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace jumblore
