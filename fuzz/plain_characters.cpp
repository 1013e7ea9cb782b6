#include "plain_characters.h"

#include <cstdint>

namespace plain {
namespace {

// 0x80 to 0x9F, as the code page's chart shows them.
constexpr char16_t Windows1252[32] = {
    u'€', u'\u0081', u'‚',      u'ƒ', u'„',      u'…',      u'†', u'‡',      u'ˆ', u'‰', u'Š',
    u'‹', u'Œ',      u'\u008D', u'Ž', u'\u008F', u'\u0090', u'‘', u'’',      u'“', u'”', u'•',
    u'–', u'—',      u'˜',      u'™', u'š',      u'›',      u'œ', u'\u009D', u'ž', u'Ÿ',
};

// One row of the table of well-formed sequences: the range of each byte in turn.
struct Form {
    int length;
    std::uint8_t low[4];
    std::uint8_t high[4];
};
constexpr Form WellFormed[] = {
    {2, {0xC2, 0x80}, {0xDF, 0xBF}},
    {3, {0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}},
    {3, {0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}},
    {3, {0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}},
    {3, {0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}},
    {4, {0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}},
    {4, {0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}},
    {4, {0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}},
};

// The length of the well-formed sequence at bytes[at], or 0.
int SequenceAt(std::string_view bytes, std::size_t at) {
    for (const Form& form : WellFormed) {
        if (at + static_cast<std::size_t>(form.length) > bytes.size())
            continue;
        bool fits = true;
        for (int k = 0; k < form.length && fits; ++k) {
            const auto byte = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(k)]);
            fits = byte >= form.low[k] && byte <= form.high[k];
        }
        if (fits)
            return form.length;
    }
    return 0;
}

} // namespace

std::u16string Characters(std::string_view bytes) {
    std::u16string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const int length = lead < 0x80 ? 1 : SequenceAt(bytes, i);
        if (length == 0) {
            text += (lead >= 0x80 && lead <= 0x9F) ? Windows1252[lead - 0x80] : char16_t(lead);
            ++i;
            continue;
        }
        // The lead's payload bits are those below its first zero bit; a continuation
        // byte carries six.
        const unsigned payload[] = {0x7F, 0x1F, 0x0F, 0x07};
        std::uint32_t code = lead & payload[length - 1];
        for (int k = 1; k < length; ++k)
            code = code * 64 +
                   (static_cast<std::uint8_t>(bytes[i + static_cast<std::size_t>(k)]) - 0x80);
        if (code <= 0xFFFF) {
            text += static_cast<char16_t>(code);
        } else {
            text += static_cast<char16_t>(0xD800 + (code - 0x10000) / 0x400);
            text += static_cast<char16_t>(0xDC00 + (code - 0x10000) % 0x400);
        }
        i += static_cast<std::size_t>(length);
    }
    return text;
}

} // namespace plain
