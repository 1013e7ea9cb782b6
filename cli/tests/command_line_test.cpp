// The parser on its own: what each argument list asks for, or why it is refused.

#include "command_line.h"
#include "help_text.h"

#include <gtest/gtest.h>

namespace jumblore::cli {
namespace {

using Action = CommandLine::Action;

// The arguments as a shell would show them, to name a case.
std::string Shown(const std::vector<std::string>& arguments) {
    std::string shown = "arguments:";
    // The quotes keep an empty argument visible: {"-p", ""} is shown as arguments: '-p' ''.
    for (const std::string& argument : arguments)
        shown += " '" + argument + "'";
    return shown;
}

// An argument list that must be taken, with everything it must set. The settings stand in the
// order pattern, chars, seed, verse, so {2, 60, 1, false} is --pattern 2 --chars 60 --seed 1 in
// prose. A value that the arguments leave out has to be given here as its default.
struct Accepted {
    const char* name;
    std::vector<std::string> arguments;
    GenerationSettings settings;
    int runs;
    std::string file;
};

// Different spellings must end in the same settings. Numbers are decimal even with leading zeros,
// so 0100 is 100 and not the octal 64. The long and short forms count as one option when repeated,
// and --verse and --prose overrule each other by position. A long name may be cut short as long as
// one option fits: --se can only be --seed, and --cr only --crlf, but --s would also fit --summary
// and is refused in a test further down.
TEST(ParseCommandLine, ReadsEveryFormOfEveryOption) {
    const Accepted cases[] = {
        {"defaults", {"a.txt"}, {4, 300, 1000, false}, 1, "a.txt"},
        {"long with separate values",
         {"--pattern", "2", "--chars", "60", "--seed", "1", "--runs", "3", "a.txt"},
         {2, 60, 1, false},
         3,
         "a.txt"},
        {"long with equals",
         {"--pattern=8", "--chars=20", "--seed=7", "a.txt"},
         {8, 20, 7, false},
         1,
         "a.txt"},
        {"short separate",
         {"-p", "3", "-n", "25", "-s", "9", "-r", "2", "a.txt"},
         {3, 25, 9, false},
         2,
         "a.txt"},
        {"short attached", {"-p3", "-n25", "-s9", "a.txt"}, {3, 25, 9, false}, 1, "a.txt"},
        {"zero padding is decimal",
         {"--seed", "0100", "--pattern", "007", "a.txt"},
         {7, 300, 100, false},
         1,
         "a.txt"},
        {"a plus sign", {"--seed=+5", "a.txt"}, {4, 300, 5, false}, 1, "a.txt"},
        {"the last repeated value wins",
         {"-p", "2", "--pattern=5", "-s1", "-s", "2", "a.txt"},
         {5, 300, 2, false},
         1,
         "a.txt"},
        {"the last style wins",
         {"--verse", "--prose", "--verse", "a.txt"},
         {4, 300, 1000, true},
         1,
         "a.txt"},
        {"prose after verse", {"--verse", "--prose", "a.txt"}, {4, 300, 1000, false}, 1, "a.txt"},
        {"options after the file", {"a.txt", "-p2"}, {2, 300, 1000, false}, 1, "a.txt"},
        {"standard input", {"-"}, {4, 300, 1000, false}, 1, "-"},
        {"a file that looks like an option after --", {"--", "-p"}, {4, 300, 1000, false}, 1, "-p"},
        {"unambiguous prefixes",
         {"--pat=3", "--ch", "25", "--se=9", "--verse", "--ru", "2", "--cr", "a.txt"},
         {3, 25, 9, true},
         2,
         "a.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine command = ParseCommandLine(c.arguments);
        // A refusal ends the test here and prints the parser's reason, since comparing the
        // settings of a refused list would only bury it.
        ASSERT_EQ(command.action, Action::Generate) << command.problem;
        EXPECT_EQ(command.settings.PatternSize, c.settings.PatternSize);
        EXPECT_EQ(command.settings.OutputTarget, c.settings.OutputTarget);
        EXPECT_EQ(command.settings.StartSeed, c.settings.StartSeed);
        EXPECT_EQ(command.settings.VerseStyle, c.settings.VerseStyle);
        EXPECT_EQ(command.runs, c.runs);
        EXPECT_EQ(command.file, c.file);
    }
}

// Each flag is off until given, and a request for help or the version needs no FILE, unlike a run.
TEST(ParseCommandLine, FlagsAndRequests) {
    EXPECT_TRUE(ParseCommandLine({"--crlf", "a"}).crlf);
    EXPECT_TRUE(ParseCommandLine({"--summary", "a"}).summary);
    EXPECT_FALSE(ParseCommandLine({"a"}).crlf);
    EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::ShowVersion);
    EXPECT_EQ(ParseCommandLine({"a", "--version"}).action, Action::ShowVersion);
}

// As in coreutils: the first of --help and --version acts where it stands, and what
// follows it is not looked at; what comes before it is.
TEST(ParseCommandLine, HelpAndVersionActWhereTheyStand) {
    // The same fault is put on both sides of a request: -p 99 is outside 2 to 8, so it is refused
    // before --version but never reached after it. A request may be shortened as well, as --he
    // shows.
    const std::pair<std::vector<std::string>, Action> cases[] = {
        {{"--help", "--bogus"}, Action::ShowHelp},
        {{"--help", "--version"}, Action::ShowHelp},
        {{"--version", "--help"}, Action::ShowVersion},
        {{"--version", "-p", "99"}, Action::ShowVersion},
        {{"-p", "3", "--he"}, Action::ShowHelp},
        {{"--bogus", "--help"}, Action::RefuseUsage},
        {{"-p", "99", "--version"}, Action::RefuseUsage},
    };
    for (const auto& [arguments, action] : cases) {
        SCOPED_TRACE(Shown(arguments));
        EXPECT_EQ(ParseCommandLine(arguments).action, action);
    }
}

// An argument list that must be refused, with the exact reason. The reason has no program name in
// front and no line break at the end; main adds both when it prints it.
struct Refused {
    std::vector<std::string> arguments;
    std::string problem;
};

// The messages follow a few rules. A short option is named as typed, but a shortened long one by
// its full name: --pat gives "--pattern needs a value". An unknown option is named without its
// "=value". Which option is meant is settled before its value is looked at, so --ver=1 is
// ambiguous, while --summ=1 is a --summary that takes no value. A number too large for 64 bits is
// still out of range, with its digits repeated in full, and not "not a whole number". The argument
// after an option is its value even with a leading minus, so --seed -5 fails on the range.
TEST(ParseCommandLine, RefusesWithAMessageThatSaysWhy) {
    const Refused cases[] = {
        {{"--seed", "0x10", "a"}, "--seed: '0x10' is not a whole number"},
        {{"--pattern", "2.5", "a"}, "--pattern: '2.5' is not a whole number"},
        {{"--pattern", "3abc", "a"}, "--pattern: '3abc' is not a whole number"},
        {{"--pattern=", "a"}, "--pattern: '' is not a whole number"},
        {{"-p", "", "a"}, "-p: '' is not a whole number"},
        {{"--chars", "four", "a"}, "--chars: 'four' is not a whole number"},
        {{"--seed", "-", "a"}, "--seed: '-' is not a whole number"},
        {{"--pattern", "1", "a"}, "--pattern: 1 is outside the range 2 to 8"},
        {{"-p9", "a"}, "-p: 9 is outside the range 2 to 8"},
        {{"--chars", "19", "a"}, "--chars: 19 is outside the range 20 to 1000"},
        {{"--chars", "1001", "a"}, "--chars: 1001 is outside the range 20 to 1000"},
        {{"--seed", "0", "a"}, "--seed: 0 is outside the range 1 to 1000"},
        {{"--seed", "-5", "a"}, "--seed: -5 is outside the range 1 to 1000"},
        {{"--seed", "99999999999999999999", "a"},
         "--seed: 99999999999999999999 is outside the range 1 to 1000"},
        {{"--runs", "0", "a"}, "--runs: 0 is outside the range 1 to 1000"},
        {{"--runs", "1001", "a"}, "--runs: 1001 is outside the range 1 to 1000"},
        {{"--pattern"}, "--pattern needs a value"},
        {{"a", "-n"}, "-n needs a value"},
        {{"--verse=yes", "a"}, "--verse takes no value"},
        {{"--bogus", "a"}, "unknown option '--bogus'"},
        {{"--bogus=3", "a"}, "unknown option '--bogus'"},
        {{"-x", "a"}, "unknown option '-x'"},
        {{"--s", "3", "a"}, "option '--s' is ambiguous; it could be --seed --summary"},
        {{"--ver", "a"}, "option '--ver' is ambiguous; it could be --verse --version"},
        {{"--summ=1", "a"}, "--summary takes no value"},
        {{"--summary=", "a"}, "--summary takes no value"},
        {{"--crlf=x", "a"}, "--crlf takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"--ver=1", "a"}, "option '--ver' is ambiguous; it could be --verse --version"},
        {{"--p", "2", "a"}, "option '--p' is ambiguous; it could be --pattern --prose"},
        {{"-r"}, "-r needs a value"},
        {{"--runs"}, "--runs needs a value"},
        {{"--pat"}, "--pattern needs a value"},
        {{}, "no FILE given (use - for standard input)"},
        {{"a", "b"}, "only one FILE may be given, not also 'b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.arguments));
        const CommandLine command = ParseCommandLine(c.arguments);
        // These checks do not stop the test, so one run shows every case whose wording has
        // changed.
        EXPECT_EQ(command.action, Action::RefuseUsage);
        EXPECT_EQ(command.problem, c.problem);
    }
}

// The table the parser, the help, the manual page's test and the completion's test
// all take: every option with its value, its range and its default.
TEST(CommandLineTexts, TheOptionTableHoldsEveryOption) {
    // One option as the table must hold it. A shortName of 0 means there is no short form, and a
    // null valueName marks a flag, whose three numbers are then 0.
    struct Row {
        const char* longName;
        char shortName;
        const char* valueName;
        int low, high, defaultValue;
    };
    // The order counts, because rows are compared by position. It is also the order in which an
    // ambiguous prefix lists its candidates, such as --seed before --summary.
    const Row expected[] = {
        {"pattern", 'p', "N", 2, 8, 4},    {"chars", 'n', "N", 20, 1000, 300},
        {"seed", 's', "N", 1, 1000, 1000}, {"verse", 0, nullptr, 0, 0, 0},
        {"prose", 0, nullptr, 0, 0, 0},    {"runs", 'r', "K", 1, 1000, 1},
        {"crlf", 0, nullptr, 0, 0, 0},     {"summary", 0, nullptr, 0, 0, 0},
        {"help", 'h', nullptr, 0, 0, 0},   {"version", 0, nullptr, 0, 0, 0},
    };
    const auto options = Options();
    // A differing count has to stop the test, as the loop uses one index for both lists and could
    // run past the end of the expected rows.
    ASSERT_EQ(options.size(), std::size(expected));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionDefinition& option = options[i];
        const Row& row = expected[i];
        SCOPED_TRACE(std::string("--") + row.longName);
        EXPECT_STREQ(option.longName, row.longName);
        EXPECT_EQ(option.shortName, row.shortName);
        EXPECT_STREQ(option.valueName ? option.valueName : "(none)",
                     row.valueName ? row.valueName : "(none)");
        EXPECT_EQ(option.low, row.low);
        EXPECT_EQ(option.high, row.high);
        EXPECT_EQ(option.defaultValue, row.defaultValue);
    }
    // What the parser does without the option is the table's default.
    const CommandLine defaults = ParseCommandLine({"a"});
    // These are the defaultValue numbers of the rows above for pattern, chars, seed and runs, now
    // read from a parsed command, so the table and the parser cannot drift apart.
    EXPECT_EQ(defaults.settings.PatternSize, 4);
    EXPECT_EQ(defaults.settings.OutputTarget, 300);
    EXPECT_EQ(defaults.settings.StartSeed, 1000);
    EXPECT_EQ(defaults.runs, 1);
}

// The whole help as written, so that a range, a default or the meaning of an exit
// status cannot change unseen; and no line wider than 79 columns.
TEST(CommandLineTexts, HelpIsWordForWordAsWritten) {
    const std::string help = HelpText();
    EXPECT_EQ(help, ExpectedHelp);
    std::size_t start = 0;
    // The width leaves out the line break: a line that starts at 100 and has its break at 179 is
    // 79 wide and passes. Widths are counted in bytes, and text after the last break is not
    // measured.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
}

TEST(CommandLineTexts, VersionAndTryHelp) {
    // The version and year macros are string literals that join their neighbours at compile time,
    // so a new release or year needs no change here.
    EXPECT_EQ(VersionText(), "jumblore-cli " JUMBLORE_VERSION "\n"
                             "Copyright (C) " JUMBLORE_COPYRIGHT_YEAR " The Jumblore developers\n"
                             "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
    // The closing line break is part of the text, because main writes it to standard error as it
    // is, right after the reason for a refusal.
    EXPECT_EQ(TryHelpText(), "Try 'jumblore-cli --help' for more information.\n");
}

} // namespace
} // namespace jumblore::cli
