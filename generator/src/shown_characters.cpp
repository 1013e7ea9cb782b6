/*
 * Turns bytes into UTF-16 text, judging the encoding afresh at each position. ShownCharacters
 * takes ASCII as it is, then tries DecodeUtf8, and reads a single byte as Windows-1252 when that
 * reports length 0. No input is refused, and text that mixes both encodings still comes out.
 */
#include "jumblore/shown_characters.h"

#include <array>
#include <cstdint>

namespace jumblore {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves undefined keep their
// Latin-1 meaning. From 0xA0 on it is Latin-1.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t Windows1252(std::uint8_t byte) {
    return (byte >= 0x80 && byte < 0xA0) ? Windows1252High[byte - 0x80] : char16_t(byte);
}

// The code point of the well-formed UTF-8 sequence at bytes[at], and its length;
// length 0 when none starts there (overlong forms and surrogates included).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t lowest = 0;
    // C0 and C1 could begin only overlong forms, and F5 and above would pass 0x10FFFF, so none of
    // them counts as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, lowest = 0x10000;
    } else {
        return {};
    }
    if (at + length > bytes.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return {};
        codePoint = (codePoint << 6) | (byte(at + k) & 0x3F);
    }
    // The lead alone cannot rule these out: E0 9F BF gives 0x7FF, below the lowest 0x800, and ED
    // A0 80 gives the surrogate 0xD800.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

void AppendUtf16(std::u16string& text, char32_t codePoint) {
    if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    // For 0x1F600 this leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten,
    // 0x200, give 0xDE00.
    codePoint -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

} // namespace

std::u16string ShownCharacters(std::string_view bytes) {
    std::u16string text;
    // Enough for any input, as no sequence gives more units than it has bytes.
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte < 0x80) {
            text += static_cast<char16_t>(byte);
            ++i;
        } else if (const Decoded decoded = DecodeUtf8(bytes, i); decoded.length != 0) {
            AppendUtf16(text, decoded.codePoint);
            i += decoded.length;
        } else {
            // One byte is taken, so UTF-8 is tried again at the very next one.
            text += Windows1252(byte);
            ++i;
        }
    }
    return text;
}

} // namespace jumblore
