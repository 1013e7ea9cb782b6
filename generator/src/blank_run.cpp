#include "blank_run.h"

#include "jumblore/source_reader.h"
#include "jumblore/source_stream.h"

#if defined(JUMBLORE_LANES_16)
#include <immintrin.h>
#endif

namespace jumblore {
namespace {

bool ReadsAsBlank(std::uint8_t c) noexcept {
    return c != SourceStream::EndOfTextMark && BlankControlChar(c) == Blank;
}

// A sparse file or a disk image is mostly zeros, and merging them must cost little
// beside the system's copy into the block: the lanes test a group of four at a time,
// with one branch for the group, and look lane by lane only in the group that holds
// the byte that stops the run.
constexpr std::size_t LanesInGroup = 4;

#if defined(JUMBLORE_LANES_16)

// Bytes that continue the run, as all ones: every byte up to the blank, which
// BlankControlChar turns into one, but the Ctrl-Z; and DEL.
__m128i Continues(__m128i chunk) noexcept {
    const __m128i atMostBlank =
        _mm_cmpeq_epi8(_mm_min_epu8(chunk, _mm_set1_epi8(static_cast<char>(Blank))), chunk);
    const __m128i endMark =
        _mm_cmpeq_epi8(chunk, _mm_set1_epi8(static_cast<char>(SourceStream::EndOfTextMark)));
    const __m128i del = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(127));
    return _mm_or_si128(_mm_andnot_si128(endMark, atMostBlank), del);
}

__m128i Lane(std::span<const std::uint8_t> bytes, std::size_t at) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
}

#endif

#if defined(JUMBLORE_LANES_32)

__attribute__((target("avx2"))) __m256i Continues(__m256i chunk) noexcept {
    const __m256i atMostBlank = _mm256_cmpeq_epi8(
        _mm256_min_epu8(chunk, _mm256_set1_epi8(static_cast<char>(Blank))), chunk);
    const __m256i endMark =
        _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(static_cast<char>(SourceStream::EndOfTextMark)));
    const __m256i del = _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(127));
    return _mm256_or_si256(_mm256_andnot_si256(endMark, atMostBlank), del);
}

__attribute__((target("avx2"))) __m256i WideLane(std::span<const std::uint8_t> bytes,
                                                 std::size_t at) noexcept {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes.data() + at));
}

#endif

} // namespace

namespace blank_scan {

std::size_t Bytewise(std::span<const std::uint8_t> bytes) noexcept {
    std::size_t i = 0;
    while (i < bytes.size() && ReadsAsBlank(bytes[i]))
        ++i;
    return i;
}

#if defined(JUMBLORE_LANES_16)

std::size_t Lanes16(std::span<const std::uint8_t> bytes) noexcept {
    constexpr std::size_t Width = 16;
    std::size_t i = 0;
    for (; i + LanesInGroup * Width <= bytes.size(); i += LanesInGroup * Width) {
        const __m128i all = _mm_and_si128(
            _mm_and_si128(Continues(Lane(bytes, i)), Continues(Lane(bytes, i + 16))),
            _mm_and_si128(Continues(Lane(bytes, i + 32)), Continues(Lane(bytes, i + 48))));
        if (_mm_movemask_epi8(all) != 0xFFFF)
            break;
    }
    for (; i + Width <= bytes.size(); i += Width) {
        const auto stops =
            ~static_cast<unsigned>(_mm_movemask_epi8(Continues(Lane(bytes, i)))) & 0xFFFFu;
        if (stops != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(stops));
    }
    return i + Bytewise(bytes.subspan(i));
}

#endif

#if defined(JUMBLORE_LANES_32)

bool ProcessorHasLanes32() noexcept {
    return __builtin_cpu_supports("avx2");
}

__attribute__((target("avx2"))) std::size_t Lanes32(std::span<const std::uint8_t> bytes) noexcept {
    constexpr std::size_t Width = 32;
    std::size_t i = 0;
    for (; i + LanesInGroup * Width <= bytes.size(); i += LanesInGroup * Width) {
        const __m256i all = _mm256_and_si256(
            _mm256_and_si256(Continues(WideLane(bytes, i)), Continues(WideLane(bytes, i + 32))),
            _mm256_and_si256(Continues(WideLane(bytes, i + 64)),
                             Continues(WideLane(bytes, i + 96))));
        if (_mm256_movemask_epi8(all) != -1)
            break;
    }
    for (; i + Width <= bytes.size(); i += Width) {
        const auto stops =
            ~static_cast<unsigned>(_mm256_movemask_epi8(Continues(WideLane(bytes, i))));
        if (stops != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(stops));
    }
    return i + Lanes16(bytes.subspan(i));
}

#endif

} // namespace blank_scan

namespace {

using Scan = std::size_t (*)(std::span<const std::uint8_t>) noexcept;

Scan WidestScan() noexcept {
#if defined(JUMBLORE_LANES_32)
    if (blank_scan::ProcessorHasLanes32())
        return blank_scan::Lanes32;
#endif
#if defined(JUMBLORE_LANES_16)
    return blank_scan::Lanes16;
#else
    return blank_scan::Bytewise;
#endif
}

} // namespace

std::size_t LeadingBlankRun(std::span<const std::uint8_t> bytes) noexcept {
    // Chosen once: the processor does not change under the program.
    static const Scan scan = WidestScan();
    return scan(bytes);
}

} // namespace jumblore
