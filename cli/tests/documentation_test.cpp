// The manual page and the bash completion against the program's own tables: they name
// exactly its options, and the page quotes its messages as the program writes them.

#include "command_line.h"
#include "jumblore/io_error.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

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
    for (const OptionSpec& option : Options()) {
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

// The completion offers its `options` list, and completes the values of some.
TEST(Documentation, TheCompletionOffersExactlyTheOptionTable) {
    const std::string completion = Slurp(JUMBLORE_COMPLETION);
    const std::string marker = "local options=\"";
    const std::size_t start = completion.find(marker);
    ASSERT_NE(start, std::string::npos) << "no options list in " JUMBLORE_COMPLETION;
    const std::size_t end = completion.find('"', start + marker.size());
    const std::string offered = completion.substr(start, end - start);
    EXPECT_EQ(OptionsNamedIn(offered), TableOptions());

    // The options whose values it completes, in its `case`, are the table's too.
    const std::size_t cases = completion.find("case $prev in");
    const std::size_t casesEnd = completion.find("esac", cases);
    ASSERT_NE(casesEnd, std::string::npos);
    std::istringstream block(completion.substr(cases, casesEnd - cases));
    int patterns = 0;
    for (std::string line; std::getline(block, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] != '-' || !line.ends_with(")"))
            continue;
        ++patterns;
        for (const std::string& option : OptionsNamedIn(line))
            EXPECT_TRUE(TableOptions().contains(option)) << option;
    }
    EXPECT_GT(patterns, 0);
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

TEST(Documentation, TheManualPageQuotesEveryMessageAsWritten) {
    const std::string page = Flowing(ManPage());
    const auto quoted = [&](const std::string& text) {
        return page.find("\"" + text + "\"") != std::string::npos;
    };
    for (const char* message : IoMessage::OpeningAndReading)
        EXPECT_TRUE(quoted(message)) << message;
    // The placeholder stands for the digits; the rest is as the program writes it.
    const std::string unknown = UnknownRunTimeErrorMessage(5);
    EXPECT_TRUE(quoted(unknown.substr(0, unknown.size() - 3) + "NNN")) << unknown;
    EXPECT_TRUE(quoted(std::string(ProgramName) + ": cannot write the output:"));
    std::string tryHelp = TryHelpText();
    tryHelp.pop_back();
    EXPECT_TRUE(quoted(tryHelp)) << tryHelp;
    EXPECT_TRUE(quoted(StandardInputShownAs));
}

} // namespace
} // namespace jumblore::cli
