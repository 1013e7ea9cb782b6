// The characters shown for the generator's bytes: what the window's text area and a
// Windows console are given. Every expected text is written out here, unit by unit.

#include "jumblore/shown_characters.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace jumblore {
namespace {

// "20AC 0041": the UTF-16 units in hexadecimal, so that a failure shows which differ.
std::string Units(const std::u16string& text) {
    std::string shown;
    for (const char16_t unit : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
        if (!shown.empty())
            shown += ' ';
        shown += hex;
    }
    return shown;
}

// Windows-1252 as its code page defines it, and for the five bytes it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) the Latin-1 control character of the same value.
TEST(ShownCharacters, EveryByteFrom0x80To0x9FAloneIsItsWindows1252Character) {
    const std::pair<unsigned char, const char*> table[] = {
        {0x80, "20AC"}, // euro sign
        {0x81, "0081"}, // undefined
        {0x82, "201A"}, // single low-9 quotation mark
        {0x83, "0192"}, // f with hook
        {0x84, "201E"}, // double low-9 quotation mark
        {0x85, "2026"}, // horizontal ellipsis
        {0x86, "2020"}, // dagger
        {0x87, "2021"}, // double dagger
        {0x88, "02C6"}, // modifier circumflex
        {0x89, "2030"}, // per mille sign
        {0x8A, "0160"}, // S with caron
        {0x8B, "2039"}, // single left-pointing angle quotation mark
        {0x8C, "0152"}, // ligature OE
        {0x8D, "008D"}, // undefined
        {0x8E, "017D"}, // Z with caron
        {0x8F, "008F"}, // undefined
        {0x90, "0090"}, // undefined
        {0x91, "2018"}, // left single quotation mark
        {0x92, "2019"}, // right single quotation mark
        {0x93, "201C"}, // left double quotation mark
        {0x94, "201D"}, // right double quotation mark
        {0x95, "2022"}, // bullet
        {0x96, "2013"}, // en dash
        {0x97, "2014"}, // em dash
        {0x98, "02DC"}, // small tilde
        {0x99, "2122"}, // trade mark sign
        {0x9A, "0161"}, // s with caron
        {0x9B, "203A"}, // single right-pointing angle quotation mark
        {0x9C, "0153"}, // ligature oe
        {0x9D, "009D"}, // undefined
        {0x9E, "017E"}, // z with caron
        {0x9F, "0178"}, // Y with diaeresis
    };
    ASSERT_EQ(std::size(table), 32u);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
        const auto& [tableByte, expected] = table[byte - 0x80];
        ASSERT_EQ(tableByte, byte);
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        EXPECT_EQ(Units(ShownCharacters(std::string(1, static_cast<char>(byte)))), expected);
        // Between letters, as in a sample, the same.
        const std::string between = {'a', static_cast<char>(byte), 'z'};
        EXPECT_EQ(Units(ShownCharacters(between)), std::string("0061 ") + expected + " 007A");
    }
}

// Outside a valid sequence every byte from 0xA0 on is the Latin-1 character of its value,
// and every byte below 0x80 stands for itself.
TEST(ShownCharacters, OtherBytesAloneAreTheirLatin1Character) {
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        if (byte >= 0x80 && byte <= 0x9F)
            continue;
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const std::u16string shown = ShownCharacters(std::string(1, static_cast<char>(byte)));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(static_cast<unsigned>(shown[0]), byte);
    }
}

struct Case {
    const char* name;
    std::string bytes;
    const char* units;
};

void ExpectShown(const Case& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Units(ShownCharacters(c.bytes)), c.units);
}

TEST(ShownCharacters, WellFormedUtf8IsItsCharacters) {
    const Case cases[] = {
        {"empty", "", ""},
        {"line ends and controls", std::string("a\r\n\t\x00\x7f", 6),
         "0061 000D 000A 0009 0000 007F"},
        {"the lowest of two bytes, U+0080", "\xc2\x80", "0080"},
        {"the highest of two bytes, U+07FF", "\xdf\xbf", "07FF"},
        {"the lowest of three bytes, U+0800", "\xe0\xa0\x80", "0800"},
        {"the last before the surrogates, U+D7FF", "\xed\x9f\xbf", "D7FF"},
        {"the first after the surrogates, U+E000", "\xee\x80\x80", "E000"},
        {"the highest of three bytes, U+FFFF", "\xef\xbf\xbf", "FFFF"},
        {"the lowest of four bytes, U+10000", "\xf0\x90\x80\x80", "D800 DC00"},
        {"a face, U+1F600", "\xf0\x9f\x98\x80", "D83D DE00"},
        {"the highest there is, U+10FFFF", "\xf4\x8f\xbf\xbf", "DBFF DFFF"},
        {"cafe with an accent and a euro", "caf\xc3\xa9 \xe2\x82\xac",
         "0063 0061 0066 00E9 0020 20AC"},
    };
    for (const Case& c : cases)
        ExpectShown(c);
}

// A sequence that is not well-formed is shown byte by byte, each as if alone.
TEST(ShownCharacters, IllFormedUtf8IsShownByteByByte) {
    const Case cases[] = {
        {"just above U+10FFFF", "\xf4\x90\x80\x80", "00F4 0090 20AC 20AC"},
        {"the highest a four-byte form can hold", "\xf7\xbf\xbf\xbf", "00F7 00BF 00BF 00BF"},
        {"a lead byte past F4", "\xf5\x80\x80\x80", "00F5 20AC 20AC 20AC"},
        {"five bytes", "\xf8\x88\x80\x80\x80", "00F8 02C6 20AC 20AC 20AC"},
        {"overlong NUL in two bytes", "\xc0\x80", "00C0 20AC"},
        {"overlong U+007F in two bytes", "\xc1\xbf", "00C1 00BF"},
        {"overlong NUL in three bytes", "\xe0\x80\x80", "00E0 20AC 20AC"},
        {"overlong U+07FF in three bytes", "\xe0\x9f\xbf", "00E0 0178 00BF"},
        {"overlong U+FFFF in four bytes", "\xf0\x8f\xbf\xbf", "00F0 008F 00BF 00BF"},
        {"the first surrogate, U+D800", "\xed\xa0\x80", "00ED 00A0 20AC"},
        {"the last surrogate, U+DFFF", "\xed\xbf\xbf", "00ED 00BF 00BF"},
        {"a surrogate pair in three bytes each", "\xed\xa0\xbd\xed\xb8\x80",
         "00ED 00A0 00BD 00ED 00B8 20AC"},
        {"cut at the end", "br\xc3\xbbl\xc3", "0062 0072 00FB 006C 00C3"},
        {"four bytes cut after three", "\xf0\x9f\x98", "00F0 0178 02DC"},
        {"a missing continuation",
         "\xe2\x82"
         "A",
         "00E2 201A 0041"},
        {"a stray continuation", "a\xa9z", "0061 00A9 007A"},
        {"two lead bytes", "\xc3\xc3\xa9", "00C3 00E9"},
    };
    for (const Case& c : cases)
        ExpectShown(c);
}

} // namespace
} // namespace jumblore
