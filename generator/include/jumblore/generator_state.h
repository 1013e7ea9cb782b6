#pragma once

#include "jumblore/source_stream.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace jumblore {

// Sizes and marks. Positions in the text and in the pattern are 1-based; index 0 of
// those arrays is never used.
inline constexpr std::int32_t TextCapacity = 3000;
// Reading fills at most this many positions, leaving room for the closing blank and
// the wraparound of the longest pattern.
inline constexpr std::int32_t ReadLimit = 2991;
inline constexpr std::int32_t BreakInterval = 50;
inline constexpr std::uint8_t Blank = 32;
inline constexpr std::uint8_t LineMark = '|';

// The codes that can stand in the text once it has been read: every control byte has
// become a blank, so the blank is the lowest and the tables start there.
inline constexpr int LowestCode = 32;
inline constexpr int HighestCode = 255;

inline constexpr std::int32_t MinPatternSize = 2;
inline constexpr std::int32_t MaxPatternSize = 8;
inline constexpr std::int32_t MinOutputTarget = 20;
inline constexpr std::int32_t MaxOutputTarget = 1000;
inline constexpr std::int32_t MinStartSeed = 1;
inline constexpr std::int32_t MaxStartSeed = 1000;

// The four user settings of one run. The generator is only ever given values inside
// these ranges; the table sizes depend on it.
struct GenerationSettings {
    std::int32_t PatternSize = 4;    // MinPatternSize to MaxPatternSize
    std::int32_t OutputTarget = 300; // MinOutputTarget to MaxOutputTarget
    std::int32_t StartSeed = 1000;   // MinStartSeed to MaxStartSeed
    bool VerseStyle = false;
};

// One entry for each code from LowestCode to HighestCode, indexed by the code.
class CodeTable {
public:
    static constexpr int Size = HighestCode - LowestCode + 1;

    std::int32_t& operator[](std::uint8_t code) noexcept {
        assert(code >= LowestCode);
        return entries_[code - LowestCode];
    }
    std::int32_t operator[](std::uint8_t code) const noexcept {
        assert(code >= LowestCode);
        return entries_[code - LowestCode];
    }
    void Fill(std::int32_t value) noexcept { entries_.fill(value); }

private:
    std::array<std::int32_t, Size> entries_{};
};

// All data of the generator, one instance for the life of the program. A run resets
// what belongs to it; only the position in SourceFile carries over to the next run.
struct GeneratorState {
    std::array<std::uint8_t, TextCapacity + 1> TextBuffer{};
    CodeTable FollowerCount{};
    // First text position holding each code, or TextLength + 1 when none does.
    CodeTable ChainHead{};
    std::array<std::uint8_t, MaxPatternSize + 2> Pattern{};
    // Next text position holding the same code, or TextLength + 1 when none does.
    std::array<std::int32_t, TextCapacity + 1> ChainNext{};
    std::int32_t OutputTarget = 0;
    std::int32_t PatternSize = 0;
    SourceStream SourceFile{};
    std::string OutputText{};
    std::string SourceFileName{};
    std::int32_t EmittedCount = 0;
    bool VerseStyle = false;
    bool LineBreakDue = false;
    std::uint8_t NextChar = 0;
    std::int32_t TextLength = 0;
    std::int32_t RandomState = 0;
};

} // namespace jumblore
