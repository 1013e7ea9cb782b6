// Arbitrary bytes three ways: as the bytes a run wrote, whose characters must be those a
// plain decoder finds and whose line breaks the command line must convert as a plain
// rewrite does; and, split at every NUL, as the command line's arguments, which must
// parse as the plain rules of GNU options say. Any difference aborts.

#include "command_line.h"
#include "jumblore/shown_characters.h"
#include "line_breaks.h"
#include "plain_characters.h"
#include "plain_command_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string Units(const std::u16string& text) {
    std::string shown;
    for (const char16_t unit : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %04X", static_cast<unsigned>(unit));
        shown += hex;
    }
    return shown;
}

void CheckCharacters(std::string_view bytes) {
    const std::u16string shown = jumblore::ShownCharacters(bytes);
    const std::u16string expected = plain::Characters(bytes);
    if (shown != expected)
        Fail("the characters shown differ",
             "shown:   " + Units(shown) + "\nexpected:" + Units(expected));
}

// Every CR LF pair becomes an LF, scanning on after each; a lone CR or LF stays.
std::string PlainLineBreaks(std::string text, bool crlf) {
    if (crlf)
        return text + "\r\n";
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text + "\n";
}

void CheckLineBreaks(const std::string& output, bool crlf) {
    if (jumblore::cli::WithLineBreaks(output, crlf) != PlainLineBreaks(output, crlf))
        Fail(crlf ? "the line breaks differ with --crlf" : "the line breaks differ",
             "[" + output + "]");
}

// What the command line made of the arguments, in the plain implementation's terms.
plain::Parsed Taken(const jumblore::cli::CommandLine& line) {
    plain::Parsed taken;
    using Action = jumblore::cli::CommandLine::Action;
    switch (line.action) {
    case Action::Generate:
        taken.action = plain::Parsed::Action::Generate;
        break;
    case Action::ShowHelp:
        taken.action = plain::Parsed::Action::ShowHelp;
        break;
    case Action::ShowVersion:
        taken.action = plain::Parsed::Action::ShowVersion;
        break;
    case Action::RefuseUsage:
        taken.action = plain::Parsed::Action::RefuseUsage;
        break;
    }
    taken.pattern = line.settings.PatternSize;
    taken.chars = line.settings.OutputTarget;
    taken.seed = line.settings.StartSeed;
    taken.verse = line.settings.VerseStyle;
    taken.runs = line.runs;
    taken.crlf = line.crlf;
    taken.summary = line.summary;
    taken.file = line.file;
    taken.problem = line.problem;
    return taken;
}

std::string Described(const plain::Parsed& line) {
    static const char* const actions[] = {"generate", "help", "version", "refuse"};
    return std::string(actions[static_cast<int>(line.action)]) +
           " p=" + std::to_string(line.pattern) + " n=" + std::to_string(line.chars) +
           " s=" + std::to_string(line.seed) + " verse=" + std::to_string(line.verse) +
           " r=" + std::to_string(line.runs) + " crlf=" + std::to_string(line.crlf) +
           " summary=" + std::to_string(line.summary) + " file=[" + line.file + "] problem=[" +
           line.problem + "]";
}

// Help and version care for nothing else; a refusal only for its reason.
bool Agree(const plain::Parsed& got, const plain::Parsed& expected) {
    using Action = plain::Parsed::Action;
    if (got.action != expected.action)
        return false;
    if (expected.action == Action::RefuseUsage)
        return got.problem == expected.problem;
    if (expected.action != Action::Generate)
        return true;
    return got.pattern == expected.pattern && got.chars == expected.chars &&
           got.seed == expected.seed && got.verse == expected.verse && got.runs == expected.runs &&
           got.crlf == expected.crlf && got.summary == expected.summary &&
           got.file == expected.file;
}

void CheckParsing(std::string_view bytes) {
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    const plain::Parsed got = Taken(jumblore::cli::ParseCommandLine(arguments));
    const plain::Parsed expected = plain::ParseArguments(arguments);
    if (!Agree(got, expected)) {
        std::string shown;
        for (const std::string& argument : arguments)
            shown += " [" + argument + "]";
        Fail("the command line parsed differently", "arguments:" + shown +
                                                        "\nparsed:   " + Described(got) +
                                                        "\nexpected: " + Described(expected));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckCharacters(bytes);
    CheckLineBreaks(bytes, false);
    CheckLineBreaks(bytes, true);
    CheckParsing(bytes);
    return 0;
}
