#include "blank_run.h"

#include "jumblore/source_reader.h"
#include "jumblore/source_stream.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jumblore {
namespace {

bool ReadsAsBlank(std::uint8_t c) noexcept {
    return c != SourceStream::EndOfTextMark && BlankControlChar(c) == Blank;
}

} // namespace

std::size_t LeadingBlankRun(std::span<const std::uint8_t> bytes) noexcept {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step: a sparse file or a disk image is mostly zeros, and merging
    // them must cost no more than scanning memory.
    const __m128i blank = _mm_set1_epi8(static_cast<char>(Blank));
    // What BlankControlChar turns into a blank: every byte up to the blank, and DEL.
    const __m128i del = _mm_set1_epi8(static_cast<char>(127));
    const __m128i endMark = _mm_set1_epi8(static_cast<char>(SourceStream::EndOfTextMark));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        // A byte stops the run when it is above the blank and not DEL, or a Ctrl-Z.
        const __m128i atMostBlank = _mm_cmpeq_epi8(_mm_subs_epu8(chunk, blank), zero);
        const __m128i stops =
            _mm_or_si128(_mm_andnot_si128(_mm_or_si128(atMostBlank, _mm_cmpeq_epi8(chunk, del)),
                                          _mm_set1_epi8(-1)),
                         _mm_cmpeq_epi8(chunk, endMark));
        if (const int mask = _mm_movemask_epi8(stops); mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    while (i < bytes.size() && ReadsAsBlank(bytes[i]))
        ++i;
    return i;
}

} // namespace jumblore
