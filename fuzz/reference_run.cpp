/*
 * Reads a sample into a normalised text, counts which byte follows each pattern in it, then builds
 * the output one drawn character at a time. The pattern slides along by each character chosen, and
 * the draws depend only on the seed and the counts. The read position stays in the Source, so
 * another Run on it goes on where this one stopped.
 */
#include "reference_run.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace reference {
namespace {

// Byte 26 ends the input like the real end and is not consumed, so later reads stop there too.
bool AtEnd(const Source& source) {
    return source.position >= source.bytes.size() || source.bytes[source.position] == 26;
}

// Every control byte and DEL reads as a blank.
char Cleaned(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return (c < 32 || c == 127) ? ' ' : byte;
}

std::string ReadText(Source& source, int patternSize) {
    std::string text; // text[0] is position 1
    while (!AtEnd(source) && text.size() < 2991) {
        const char c = Cleaned(source.bytes[source.position++]);
        text += c;
        if (c != ' ')
            continue;
        // Skips the rest of a run of blanks, so that one blank stands for it, and keeps the first
        // other character.
        while (!AtEnd(source) && text.size() < 2991) {
            const char next = Cleaned(source.bytes[source.position++]);
            if (next != ' ') {
                text += next;
                break;
            }
        }
    }
    if (text.empty() || text.back() != ' ')
        text += ' ';
    // In a text shorter than the pattern, this reads characters it has just appended: "a " with
    // size 4 becomes "a a a ".
    for (int k = 0; k < patternSize; ++k)
        text += text[static_cast<std::size_t>(k)];
    return text;
}

// A pattern is at most eight bytes: one word, which hashes and compares cheaply where
// a string would be compared byte by byte.
std::uint64_t Word(std::string_view pattern) {
    std::uint64_t word = 0;
    for (const char c : pattern)
        word = (word << 8) | static_cast<unsigned char>(c);
    return word;
}

} // namespace

Outcome Run(Source& source, const jumblore::GenerationSettings& settings) {
    if (!source.open)
        throw std::runtime_error("File not open");
    const int size = settings.PatternSize;
    const bool verse = settings.VerseStyle;
    int random = settings.StartSeed;

    Outcome outcome;
    outcome.text = ReadText(source, size);
    const std::string& text = outcome.text;
    outcome.summary = "Characters read, plus wraparound = " + std::to_string(text.size());

    // Every pattern of the text, with its followers in ascending code order and how
    // often each follows it; only starts from which the follower still lies inside
    // the text count.
    const auto length = static_cast<std::size_t>(size);
    std::unordered_map<std::uint64_t, std::map<unsigned char, long>> followers;
    for (std::size_t j = 0; j + length < text.size(); ++j)
        ++followers[Word(std::string_view(text).substr(j, length))]
                   [static_cast<unsigned char>(text[j + length])];

    std::string pattern = text.substr(0, length);
    outcome.chosen = pattern;
    int counted = size;
    bool breakDue = false;
    if (verse)
        outcome.output += ' ';
    outcome.output += pattern;

    do {
        // The wraparound makes the text end in its start pattern, so a walk that reaches the end
        // has followers to go on with.
        const auto found = followers.find(Word(pattern));
        if (found == followers.end())
            throw std::logic_error("a pattern without a counted occurrence");
        long total = 0;
        for (const auto& [code, count] : found->second)
            total += count;
        const double fraction = random / 1009.0;
        random = static_cast<int>((static_cast<long long>(random) * 31 + 11) % 1009);
        // For random = 1000 and a total of 3, the fraction is about 0.991 and toss is 2 + 1 = 3.
        // With counts a:2 and b:1, subtracting leaves 1, then 0, which picks b.
        long toss = static_cast<long>(fraction * static_cast<double>(total)) + 1;
        char c = 0;
        for (const auto& [code, count] : found->second) {
            toss -= count;
            if (toss <= 0) {
                c = static_cast<char>(code);
                break;
            }
        }

        outcome.chosen += c;
        // A '|' is not printed, but it still counts and stays in the pattern.
        if (c != '|')
            outcome.output += c;
        ++counted;
        // The break waits for the next blank, so words stay whole.
        if (counted % 50 == 0)
            breakDue = true;
        if (verse && c == '|')
            outcome.output += "\r\n";
        if (breakDue && c == ' ') {
            outcome.output += verse ? "\r\n     " : "\r\n";
            breakDue = false;
        }
        pattern = pattern.substr(1) + c;
    } while (counted < settings.OutputTarget);
    return outcome;
}

} // namespace reference
