// The manual page and the bash completion against the program's own tables: they name
// exactly its options, and the page quotes its messages as the program writes them.

#include "command_line.h"
#include "jumblore/io_error.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace jumblore::cli {
namespace {

std::string Slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The page as a terminal shows it: mandoc's overstrikes for bold and underline gone.
std::string ManPage() {
    const std::string drawn = Slurp(JUMBLORE_MAN_TEXT);
    std::string text;
    for (const char c : drawn) {
        if (c == '\b') {
            if (!text.empty())
                text.pop_back();
            continue;
        }
        text += c;
    }
    return text;
}

bool Word(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

// Every "--name" and every lone "-x" in `text`.
std::set<std::string> OptionsNamedIn(const std::string& text) {
    std::set<std::string> named;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '-' || (i > 0 && Word(text[i - 1])))
            continue;
        if (text[i + 1] == '-') {
            std::size_t end = i + 2;
            while (end < text.size() && std::islower(static_cast<unsigned char>(text[end])))
                ++end;
            if (end > i + 2)
                named.insert(text.substr(i, end - i));
            i = end;
        } else if (std::isalpha(static_cast<unsigned char>(text[i + 1])) &&
                   (i + 2 == text.size() || !Word(text[i + 2]))) {
            named.insert(text.substr(i, 2));
        }
    }
    return named;
}

std::set<std::string> TableOptions() {
    std::set<std::string> options;
    for (const OptionDefinition& option : Options()) {
        options.insert(std::string("--") + option.longName);
        if (option.shortName)
            options.insert(std::string("-") + option.shortName);
    }
    return options;
}

TEST(Documentation, TheManualPageNamesExactlyTheOptionTable) {
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty()) << "no rendered page at " JUMBLORE_MAN_TEXT;
    EXPECT_EQ(OptionsNamedIn(page), TableOptions());
}

// The page's text with every line break and indent a single blank, as a sentence
// reads across the lines it is wrapped on.
std::string Flowing(const std::string& text) {
    std::string flowing;
    for (const char c : text) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            flowing += c;
        else if (!flowing.empty() && flowing.back() != ' ')
            flowing += ' ';
    }
    return flowing;
}

// The page's paragraph under `header` in its list of options, up to the blank line
// that ends it; empty when the page has no such item.
std::string ItemOf(const std::string& page, const std::string& header) {
    const std::size_t start = page.find("\n     " + header + "\n");
    if (start == std::string::npos)
        return {};
    const std::size_t body = start + header.size() + 7;
    return page.substr(body, page.find("\n\n", body) - body);
}

// Each option that takes a number says its range and its default as the table has them.
TEST(Documentation, TheManualPageGivesEveryRangeAndDefaultOfTheTable) {
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty()) << "no rendered page at " JUMBLORE_MAN_TEXT;
    int numbers = 0;
    for (const OptionDefinition& option : Options()) {
        if (!option.valueName)
            continue;
        ++numbers;
        const std::string value = option.valueName;
        const std::string header = std::string("-") + option.shortName + " " + value + ", --" +
                                   option.longName + "=" + value;
        SCOPED_TRACE(header);
        const std::string item = Flowing(ItemOf(page, header));
        ASSERT_FALSE(item.empty()) << "no item for the option";
        const std::string range =
            " " + std::to_string(option.low) + " to " + std::to_string(option.high);
        const std::size_t at = item.find(range);
        EXPECT_TRUE(at != std::string::npos &&
                    !std::isdigit(static_cast<unsigned char>(item[at + range.size()])))
            << item;
        EXPECT_NE(item.find("The default is " + std::to_string(option.defaultValue) + "."),
                  std::string::npos)
            << item;
    }
    EXPECT_EQ(numbers, 4);
}

// The words of the completion between `from` and the first `to` after it.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find(to, start + from.size());
    return end == std::string::npos ? std::string()
                                    : text.substr(start + from.size(), end - start - from.size());
}

std::set<std::string> Words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// The completion's `options` list is the table: each long option that takes a value
// with "=", so that the value follows at once, every short one bare.
TEST(Documentation, TheCompletionOffersExactlyTheOptionTable) {
    const std::string completion = Slurp(JUMBLORE_COMPLETION);
    ASSERT_FALSE(completion.empty()) << "no completion at " JUMBLORE_COMPLETION;
    std::set<std::string> expected;
    for (const OptionDefinition& option : Options()) {
        expected.insert(std::string("--") + option.longName + (option.valueName ? "=" : ""));
        if (option.shortName)
            expected.insert(std::string("-") + option.shortName);
    }
    EXPECT_EQ(Words(Between(completion, "local options=\"", "\"")), expected);
}

// After an option that takes a number the completion offers the whole range, as the
// table has it, or nothing where the range is too long to list; every such option,
// in both its forms, is in one case of its `case $prev`, and nothing else is.
TEST(Documentation, TheCompletionCompletesTheValuesOfTheTable) {
    const std::string completion = Slurp(JUMBLORE_COMPLETION);
    const std::string cases = Between(completion, "case $prev in", "esac");
    ASSERT_FALSE(cases.empty()) << "no case $prev in " JUMBLORE_COMPLETION;
    // Each case: its patterns, and the words it offers ("" for none).
    std::map<std::string, std::string> offered;
    std::istringstream lines(cases);
    std::string patterns;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        line = line.substr(first);
        if (line.starts_with("-") && line.ends_with(")")) {
            patterns = line.substr(0, line.size() - 1);
            offered[patterns] = "";
        } else if (!patterns.empty() && line.starts_with("COMPREPLY=($(compgen -W '")) {
            offered[patterns] = Between(line, "-W '", "'");
        }
    }
    std::map<std::string, std::string> offeredFor;
    for (const auto& [casePatterns, words] : offered) {
        std::string alternatives = casePatterns;
        std::replace(alternatives.begin(), alternatives.end(), '|', ' ');
        for (const std::string& pattern : Words(alternatives)) {
            EXPECT_FALSE(offeredFor.contains(pattern)) << pattern << " in two cases";
            offeredFor[pattern] = words;
        }
    }

    std::map<std::string, std::string> expected;
    for (const OptionDefinition& option : Options()) {
        if (!option.valueName)
            continue;
        std::string range;
        if (option.high - option.low < 10) {
            for (int value = option.low; value <= option.high; ++value)
                range += (range.empty() ? "" : " ") + std::to_string(value);
        }
        expected[std::string("--") + option.longName] = range;
        expected[std::string("-") + option.shortName] = range;
    }
    EXPECT_EQ(offeredFor, expected);
}

// The messages as the program writes them: its list of opening and reading messages
// is held to this one, so that a message added there must be added to the page too.
TEST(Documentation, TheManualPageQuotesEveryMessageAsWritten) {
    const std::vector<std::string> opening = {
        "File not found", "Invalid filename",    "Too many open files",
        "Access denied",  "Invalid file handle", "Invalid drive specified",
    };
    EXPECT_EQ(std::vector<std::string>(std::begin(IoMessage::OpeningAndReading),
                                       std::end(IoMessage::OpeningAndReading)),
              opening);
    const std::string page = Flowing(ManPage());
    std::vector<std::string> quoted = opening;
    quoted.insert(quoted.end(), {
                                    // The placeholder stands for the digits.
                                    "Unknown Run-Time error : NNN",
                                    "jumblore-cli: cannot write the output:",
                                    "Try 'jumblore-cli --help' for more information.",
                                    "standard input",
                                });
    for (const std::string& text : quoted)
        EXPECT_NE(page.find("\"" + text + "\""), std::string::npos) << text;
}

} // namespace
} // namespace jumblore::cli
