// The parser on its own: what each argument list asks for, or why it is refused.

#include "command_line.h"
#include "help_text.h"

#include <gtest/gtest.h>

namespace jumblore::cli {
namespace {

using Action = CommandLine::Action;

// The arguments as a shell would show them, to name a case.
std::string Shown(const std::vector<std::string>& arguments) {
    // Each argument gets its own quotes, so an empty one stays visible: {"-p", "", "a"} becomes
    // "arguments: '-p' '' 'a'", and an empty list leaves just "arguments:".
    std::string shown = "arguments:";
    for (const std::string& argument : arguments)
        shown += " '" + argument + "'";
    return shown;
}

// A command line that must parse, with the result it must give. The cases name these members in
// designated initializers, which have to follow the order of declaration, so moving a member here
// means reordering every case. The two output flags have no member; FlagsAndRequests looks at
// those.
struct Accepted {
    const char* name;
    std::vector<std::string> arguments;
    GenerationSettings settings;
    int runs;
    std::string file;
};

// Each list goes through the parser and is compared with the complete settings, run count and
// FILE. The zero-padded seed is what pins the number base: "0100" must give 100, where a reading
// that took the leading zero as octal would give 64. "007" is 7 either way. The repeated options
// mix short and long names ("-p 2" then "--pattern=5" gives 5) to show that both names write the
// same setting.
TEST(ParseCommandLine, ReadsEveryFormOfEveryOption) {
    // Every case spells out all four settings, including those its arguments leave alone, so that
    // an option which disturbs a neighbouring setting is caught too.
    const Accepted cases[] = {
        {.name = "defaults",
         .arguments = {"a.txt"},
         .settings =
             {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "long with separate values",
         .arguments = {"--pattern", "2", "--chars", "60", "--seed", "1", "--runs", "3", "a.txt"},
         .settings = {.PatternSize = 2, .OutputTarget = 60, .StartSeed = 1, .VerseStyle = false},
         .runs = 3,
         .file = "a.txt"},
        {.name = "long with equals",
         .arguments = {"--pattern=8", "--chars=20", "--seed=7", "a.txt"},
         .settings = {.PatternSize = 8, .OutputTarget = 20, .StartSeed = 7, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "short separate",
         .arguments = {"-p", "3", "-n", "25", "-s", "9", "-r", "2", "a.txt"},
         .settings = {.PatternSize = 3, .OutputTarget = 25, .StartSeed = 9, .VerseStyle = false},
         .runs = 2,
         .file = "a.txt"},
        {.name = "short attached",
         .arguments = {"-p3", "-n25", "-s9", "a.txt"},
         .settings = {.PatternSize = 3, .OutputTarget = 25, .StartSeed = 9, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "zero padding is decimal",
         .arguments = {"--seed", "0100", "--pattern", "007", "a.txt"},
         .settings = {.PatternSize = 7, .OutputTarget = 300, .StartSeed = 100, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "a plus sign",
         .arguments = {"--seed=+5", "a.txt"},
         .settings = {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 5, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "the last repeated value wins",
         .arguments = {"-p", "2", "--pattern=5", "-s1", "-s", "2", "a.txt"},
         .settings = {.PatternSize = 5, .OutputTarget = 300, .StartSeed = 2, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "the last style wins",
         .arguments = {"--verse", "--prose", "--verse", "a.txt"},
         .settings = {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = true},
         .runs = 1,
         .file = "a.txt"},
        {.name = "prose after verse",
         .arguments = {"--verse", "--prose", "a.txt"},
         .settings =
             {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "options after the file",
         .arguments = {"a.txt", "-p2"},
         .settings =
             {.PatternSize = 2, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false},
         .runs = 1,
         .file = "a.txt"},
        {.name = "standard input",
         .arguments = {"-"},
         .settings =
             {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false},
         .runs = 1,
         .file = "-"},
        {.name = "a file that looks like an option after --",
         .arguments = {"--", "-p"},
         .settings =
             {.PatternSize = 4, .OutputTarget = 300, .StartSeed = 1000, .VerseStyle = false},
         .runs = 1,
         .file = "-p"},
        {.name = "unambiguous prefixes",
         .arguments = {"--pat=3", "--ch", "25", "--se=9", "--verse", "--ru", "2", "--cr", "a.txt"},
         .settings = {.PatternSize = 3, .OutputTarget = 25, .StartSeed = 9, .VerseStyle = true},
         .runs = 2,
         .file = "a.txt"},
    };
    for (const auto& c : cases) {
        // All cases share the checks below, so without the name in the trace a failure would not
        // tell which argument list caused it.
        SCOPED_TRACE(c.name);
        const CommandLine command = ParseCommandLine(c.arguments);
        // An assertion, not an expectation: after a refusal the settings mean nothing, so
        // comparing them would only bury the parser's own message, which is printed here. It
        // leaves the whole test, so later cases do not run.
        ASSERT_EQ(command.action, Action::Generate) << command.problem;
        // Compared one field at a time, so that a failure names the setting that differs.
        EXPECT_EQ(command.settings.PatternSize, c.settings.PatternSize);
        EXPECT_EQ(command.settings.OutputTarget, c.settings.OutputTarget);
        EXPECT_EQ(command.settings.StartSeed, c.settings.StartSeed);
        EXPECT_EQ(command.settings.VerseStyle, c.settings.VerseStyle);
        EXPECT_EQ(command.runs, c.runs);
        // The FILE comes back as typed. "-" must stay "-", because the program compares it with
        // StandardInputName to choose standard input, and "-p" after "--" is a plain file name.
        EXPECT_EQ(command.file, c.file);
    }
}

TEST(ParseCommandLine, FlagsAndRequests) {
    EXPECT_TRUE(ParseCommandLine({"--crlf", "a"}).crlf);
    EXPECT_TRUE(ParseCommandLine({"--summary", "a"}).summary);
    // Without the option the output gets LF line breaks, so the flag has to start out false.
    EXPECT_FALSE(ParseCommandLine({"a"}).crlf);
    // A request for help needs no FILE, although an empty argument list is refused for lacking
    // one.
    EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"-h"}).action, Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::ShowVersion);
    // A FILE in front does not end the search for options, so the request behind it still counts.
    EXPECT_EQ(ParseCommandLine({"a", "--version"}).action, Action::ShowVersion);
}

// As in coreutils: the first of --help and --version acts where it stands, and what
// follows it is not looked at; what comes before it is.
TEST(ParseCommandLine, HelpAndVersionActWhereTheyStand) {
    // The pairs mirror each other: "-p 99" is out of range, so it is refused in front of --version
    // but goes unnoticed behind it. "--he" shows that a request may be shortened like other long
    // options, and that valid options before it do no harm.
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

// A command line that must be refused. It carries no name, since Shown builds the label from the
// arguments themselves.
struct Refused {
    std::vector<std::string> arguments;
    // The exact text, without the program's name, which the program puts in front when it prints
    // the message.
    std::string problem;
};

// The messages follow a few rules. A short option is named as typed ("-p"), but a shortened long
// one by its full name: "--pat" is reported as "--pattern". An ambiguous prefix is reported before
// its value is considered, so "--ver=1" gives the same message as "--ver", with the candidates in
// table order. An unknown option is shown without its "=3". An option that needs a value takes the
// next argument even if it starts with a dash, so "--seed -5" is a range error and "--seed -" is
// not a request for standard input.
TEST(ParseCommandLine, RefusesWithAMessageThatSaysWhy) {
    // Several bounds are tried one step outside, such as 1 and 9 for the range 2 to 8, or 19 and
    // 1001 for 20 to 1000. The twenty-digit seed does not fit in 64 bits, yet it must be reported
    // as out of range with its digits intact, not as a malformed or clamped number.
    const Refused cases[] = {
        {.arguments = {"--seed", "0x10", "a"}, .problem = "--seed: '0x10' is not a whole number"},
        {.arguments = {"--pattern", "2.5", "a"},
         .problem = "--pattern: '2.5' is not a whole number"},
        {.arguments = {"--pattern", "3abc", "a"},
         .problem = "--pattern: '3abc' is not a whole number"},
        {.arguments = {"--pattern=", "a"}, .problem = "--pattern: '' is not a whole number"},
        {.arguments = {"-p", "", "a"}, .problem = "-p: '' is not a whole number"},
        {.arguments = {"--chars", "four", "a"}, .problem = "--chars: 'four' is not a whole number"},
        {.arguments = {"--seed", "-", "a"}, .problem = "--seed: '-' is not a whole number"},
        {.arguments = {"--pattern", "1", "a"},
         .problem = "--pattern: 1 is outside the range 2 to 8"},
        {.arguments = {"-p9", "a"}, .problem = "-p: 9 is outside the range 2 to 8"},
        {.arguments = {"--chars", "19", "a"},
         .problem = "--chars: 19 is outside the range 20 to 1000"},
        {.arguments = {"--chars", "1001", "a"},
         .problem = "--chars: 1001 is outside the range 20 to 1000"},
        {.arguments = {"--seed", "0", "a"}, .problem = "--seed: 0 is outside the range 1 to 1000"},
        {.arguments = {"--seed", "-5", "a"},
         .problem = "--seed: -5 is outside the range 1 to 1000"},
        {.arguments = {"--seed", "99999999999999999999", "a"},
         .problem = "--seed: 99999999999999999999 is outside the range 1 to 1000"},
        {.arguments = {"--runs", "0", "a"}, .problem = "--runs: 0 is outside the range 1 to 1000"},
        {.arguments = {"--runs", "1001", "a"},
         .problem = "--runs: 1001 is outside the range 1 to 1000"},
        {.arguments = {"--pattern"}, .problem = "--pattern needs a value"},
        {.arguments = {"a", "-n"}, .problem = "-n needs a value"},
        {.arguments = {"--verse=yes", "a"}, .problem = "--verse takes no value"},
        {.arguments = {"--bogus", "a"}, .problem = "unknown option '--bogus'"},
        {.arguments = {"--bogus=3", "a"}, .problem = "unknown option '--bogus'"},
        {.arguments = {"-x", "a"}, .problem = "unknown option '-x'"},
        {.arguments = {"--s", "3", "a"},
         .problem = "option '--s' is ambiguous; it could be --seed --summary"},
        {.arguments = {"--ver", "a"},
         .problem = "option '--ver' is ambiguous; it could be --verse --version"},
        {.arguments = {"--summ=1", "a"}, .problem = "--summary takes no value"},
        {.arguments = {"--summary=", "a"}, .problem = "--summary takes no value"},
        {.arguments = {"--crlf=x", "a"}, .problem = "--crlf takes no value"},
        {.arguments = {"--help=1"}, .problem = "--help takes no value"},
        {.arguments = {"--ver=1", "a"},
         .problem = "option '--ver' is ambiguous; it could be --verse --version"},
        {.arguments = {"--p", "2", "a"},
         .problem = "option '--p' is ambiguous; it could be --pattern --prose"},
        {.arguments = {"-r"}, .problem = "-r needs a value"},
        {.arguments = {"--runs"}, .problem = "--runs needs a value"},
        {.arguments = {"--pat"}, .problem = "--pattern needs a value"},
        {.arguments = {}, .problem = "no FILE given (use - for standard input)"},
        {.arguments = {"a", "b"}, .problem = "only one FILE may be given, not also 'b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.arguments));
        const CommandLine command = ParseCommandLine(c.arguments);
        // Only an expectation, so the message is still compared and the remaining cases still run.
        EXPECT_EQ(command.action, Action::RefuseUsage);
        EXPECT_EQ(command.problem, c.problem);
    }
}

// The table the parser, the help, the manual page's test and the completion's test
// all take: every option with its value, its range and its default.
TEST(CommandLineTexts, TheOptionTableHoldsEveryOption) {
    // An option without a short name, a value or a range leaves them out.
    struct Row {
        const char* longName;
        // These defaults describe a plain flag: 0 for no short name, a null value name for no
        // value, and a range of zeros. That lets a row such as "verse" give its long name alone.
        char shortName = 0;
        const char* valueName = nullptr;
        int low = 0;
        int high = 0;
        int defaultValue = 0;
    };
    // Rows are matched with the table by position, so the order of the options is checked along
    // with their contents.
    const Row expected[] = {
        {.longName = "pattern",
         .shortName = 'p',
         .valueName = "N",
         .low = 2,
         .high = 8,
         .defaultValue = 4},
        {.longName = "chars",
         .shortName = 'n',
         .valueName = "N",
         .low = 20,
         .high = 1000,
         .defaultValue = 300},
        {.longName = "seed",
         .shortName = 's',
         .valueName = "N",
         .low = 1,
         .high = 1000,
         .defaultValue = 1000},
        {.longName = "verse"},
        {.longName = "prose"},
        {.longName = "runs",
         .shortName = 'r',
         .valueName = "K",
         .low = 1,
         .high = 1000,
         .defaultValue = 1},
        {.longName = "crlf"},
        {.longName = "summary"},
        {.longName = "help", .shortName = 'h'},
        {.longName = "version"},
    };
    const auto options = Options();
    // Must stop the test on a mismatch: the loop runs to the table's size and indexes `expected`
    // with it, so a longer table would read past the end of the array.
    ASSERT_EQ(options.size(), std::size(expected));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionDefinition& option = options[i];
        const Row& row = expected[i];
        SCOPED_TRACE(std::string("--") + row.longName);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(option.longName, row.longName);
        EXPECT_EQ(option.shortName, row.shortName);
        // A null on both sides turns into the same "(none)" and passes, while a flag that gained a
        // value name would fail with both readable in the message.
        EXPECT_STREQ(option.valueName ? option.valueName : "(none)",
                     row.valueName ? row.valueName : "(none)");
        EXPECT_EQ(option.low, row.low);
        EXPECT_EQ(option.high, row.high);
        EXPECT_EQ(option.defaultValue, row.defaultValue);
    }
    // What the parser does without the option is the table's default.
    const CommandLine defaults = ParseCommandLine({"a"});
    // The literals repeat the defaults of the rows above, which ties the parser's result to the
    // table: a default changed in only one of the two places fails here.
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
    // Index of the first character of the line being measured.
    std::size_t start = 0;
    // `end` is the line break itself, so the difference leaves it out: for "ab\ncd\n" the lengths
    // are 2 - 0 and 5 - 3, and the search from 6 finds nothing and ends the loop. A line of 79
    // passes and one of 80 fails, counted in bytes.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
}

TEST(CommandLineTexts, VersionAndTryHelp) {
    // The version and the year are macros that expand to string literals and are joined with their
    // neighbours, so a new release does not need an edit here; the other words are fixed.
    EXPECT_EQ(VersionText(), "jumblore-cli " JUMBLORE_VERSION "\n"
                             "Copyright (C) " JUMBLORE_COPYRIGHT_YEAR " The Jumblore developers\n"
                             "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
    // The closing line break belongs to the text, because the program writes it to standard error
    // as it stands, right after the line with the problem.
    EXPECT_EQ(TryHelpText(), "Try 'jumblore-cli --help' for more information.\n");
}

} // namespace
} // namespace jumblore::cli
