/*
 * Turns the program's arguments into a CommandLine and produces the help and version texts, all
 * driven by one table of options. Parser builds getopt_long's own tables from that table, then
 * loops over the options it reports, and Apply writes each into the result through the entry's
 * kind or field accessor. The first problem ends the loop as a RefuseUsage result with a one-line
 * message. Options() hands out the same definitions with their defaults filled in, and HelpText
 * prints from those, so a new table entry reaches both the parser and the help.
 */
#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <getopt.h>
#include <optional>

namespace jumblore::cli {
namespace {

// Selects the case in Parser::Apply. Number covers the options with a value; the others are plain
// switches, of which Help and Version also end the parse.
enum class Kind { Number, Verse, Prose, Crlf, Summary, Help, Version };

// Where the number an option takes goes in what the command line asks for.
using NumberField = std::int32_t& (*)(CommandLine&);

// One table entry. `field` must be set for Kind::Number, because Apply calls it without a check;
// elsewhere it stays null, which also tells Options() that there is no default to look up. This is
// not getopt's own lower-case `option` struct, which Parser fills from it.
struct Option {
    OptionDefinition definition;
    Kind kind;
    NumberField field = nullptr;
};

// In the order --help lists them. The defaults are CommandLine's own.
const Option Table[] = {
    {{"pattern", 'p', "N", "pattern length", MinPatternSize, MaxPatternSize},
     Kind::Number,
     [](CommandLine& command) -> std::int32_t& { return command.settings.PatternSize; }},
    {{"chars", 'n', "N", "characters to choose", MinOutputTarget, MaxOutputTarget},
     Kind::Number,
     [](CommandLine& command) -> std::int32_t& { return command.settings.OutputTarget; }},
    {{"seed", 's', "N", "seed for the randomiser", MinStartSeed, MaxStartSeed},
     Kind::Number,
     [](CommandLine& command) -> std::int32_t& { return command.settings.StartSeed; }},
    {{"verse", 0, nullptr, "lay the text out as verse"}, Kind::Verse},
    {{"prose", 0, nullptr, "lay the text out as prose (the default)"}, Kind::Prose},
    {{"runs", 'r', "K", "runs in a row, each reading on", MinRuns, MaxRuns},
     Kind::Number,
     [](CommandLine& command) -> std::int32_t& { return command.runs; }},
    {{"crlf", 0, nullptr, "end lines with CR LF instead of LF"}, Kind::Crlf},
    {{"summary", 0, nullptr, "write each run's read summary to standard error"}, Kind::Summary},
    {{"help", 'h', nullptr, "show this help and exit"}, Kind::Help},
    {{"version", 0, nullptr, "show the version and exit"}, Kind::Version},
};
constexpr int OptionCount = static_cast<int>(std::size(Table));

// getopt_long answers a long option with its index past every byte value, a short
// one with its letter.
constexpr int LongCode = 256;

// An optional sign and decimal digits, nothing else; a value too large for any range
// is still a whole number, only out of range.
std::optional<long long> WholeNumber(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Catches both the empty text and a lone sign, which would otherwise pass as 0.
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k])))
            return std::nullopt;
        // Capping at every digit keeps the next step at or below about ten times the cap, well
        // inside long long, however many digits follow. The cap is still beyond any int32 range,
        // so SetNumber reports such a value as out of range rather than as no number.
        value = std::min(value * 10 + (text[k] - '0'), 1'000'000'000'000LL);
    }
    return text[0] == '-' ? -value : value;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string LongForm(const Option& option) {
    return std::string("--") + option.definition.longName;
}

// The options whose long names begin with what the user typed (before any "=").
std::vector<const Option*> Matching(const std::string& typed) {
    const std::string name = typed.substr(0, typed.find('='));
    std::vector<const Option*> found;
    for (const Option& option : Table) {
        const std::string full = option.definition.longName;
        // An exact name wins over longer names that begin with it, so the entries collected so far
        // are dropped. Otherwise "ver" finds both verse and version. getopt_long resolves prefixes
        // itself; this search only serves the wording of a refusal.
        if (full == name)
            return {&option};
        if (full.starts_with(name))
            found.push_back(&option);
    }
    return found;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) {
        storage_.push_back(ProgramName);
        storage_.insert(storage_.end(), arguments.begin(), arguments.end());
        // Pointers are taken only once storage_ is complete: a later insertion could move the
        // strings and leave argv_ dangling. For the same reason a Parser must not be copied or
        // moved after construction.
        for (std::string& argument : storage_)
            argv_.push_back(argument.data());
        // The null that ends an argv in C. Parse leaves it out of argc and of the operands.
        argv_.push_back(nullptr);
        for (int i = 0; i < OptionCount; ++i) {
            const OptionDefinition& definition = Table[i].definition;
            // With a null flag pointer getopt_long returns the last member, so the table index
            // comes back in the code: seed, at index 2, is reported as 258.
            longOptions_.push_back({definition.longName,
                                    definition.valueName ? required_argument : no_argument, nullptr,
                                    LongCode + i});
            if (definition.shortName != 0) {
                shortOptions_ += definition.shortName;
                if (definition.valueName)
                    shortOptions_ += ':';
            }
        }
        longOptions_.push_back({nullptr, 0, nullptr, 0});
    }

    CommandLine Parse() {
        const int argc = static_cast<int>(storage_.size());
        // Zero starts getopt afresh, which both glibc and MinGW-w64 honour.
        optind = 0;
        // Silences getopt's own messages; Refuse words them instead.
        opterr = 0;
        for (;;) {
            const int code = ::getopt_long(argc, argv_.data(), shortOptions_.c_str(),
                                           longOptions_.data(), nullptr);
            if (code == -1)
                break;
            if (code == '?' || code == ':') {
                Refuse(code);
                return Refused();
            }
            const bool isLong = code >= LongCode;
            // The two code ranges lead to the same table entry, so -p and --pattern behave alike
            // from here on. `shown` keeps the form for messages, with a shortened long option
            // given its full name.
            const Option& option = isLong ? Table[code - LongCode] : ByLetter(code);
            const std::string shown =
                isLong ? LongForm(option) : std::string("-") + option.definition.shortName;
            if (!Apply(option, shown, optarg ? optarg : ""))
                return Refused();
            // Help or version has been asked for, so the rest is not parsed and a missing FILE is
            // no error. A bad option standing before it has already been refused.
            if (result_.action != CommandLine::Action::Generate)
                return result_;
        }
        // getopt_long has moved the operands behind the options.
        const std::vector<std::string> files(argv_.begin() + optind, argv_.end() - 1);
        // Exactly one operand is accepted. problem_ is still empty here, as every earlier failure
        // has returned, so it alone decides the outcome below.
        if (files.empty())
            problem_ = "no FILE given (use - for standard input)";
        else if (files.size() > 1)
            problem_ = "only one FILE may be given, not also " + Quoted(files[1]);
        else
            result_.file = files[0];
        return problem_.empty() ? result_ : Refused();
    }

private:
    // Dereferences the search result unchecked, so the letter must be one from the table. That
    // holds because shortOptions_ is built from it and Parse handles '?' and ':' first.
    static const Option& ByLetter(int letter) {
        return *std::find_if(std::begin(Table), std::end(Table), [letter](const Option& option) {
            return option.definition.shortName == letter;
        });
    }

    // Fields set by earlier options stay in the result, so a caller must look at the action before
    // using the settings.
    CommandLine Refused() {
        result_.action = CommandLine::Action::RefuseUsage;
        result_.problem = problem_;
        return result_;
    }

    // What getopt_long found wrong with the argument it has just passed.
    void Refuse(int code) {
        const std::string argument = argv_[optind - 1];
        // A short option is at fault: optopt holds its letter, and ':' sets a missing value apart
        // from an unknown letter.
        if (optopt != 0 && optopt < LongCode) {
            const std::string shown = std::string("-") + static_cast<char>(optopt);
            problem_ = code == ':' ? shown + " needs a value" : "unknown option " + Quoted(shown);
            return;
        }
        if (optopt >= LongCode) {
            // Both glibc's getopt_long and MinGW-w64's name the long option, by its
            // code, when it lacks its value or is given one it takes none of (glibc
            // returns '?' for the second, MinGW-w64 ':'; the option says which).
            const Option& option = Table[optopt - LongCode];
            problem_ = LongForm(option) +
                       (option.definition.valueName ? " needs a value" : " takes no value");
            return;
        }
        // An option getopt_long could not name: unknown, or a prefix of several.
        const std::vector<const Option*> found = Matching(argument.substr(2));
        // For "--ver" the message reads: option '--ver' is ambiguous; it could be --verse
        // --version.
        if (found.size() > 1) {
            problem_ = "option " + Quoted(argument.substr(0, argument.find('='))) +
                       " is ambiguous; it could be";
            for (const Option* option : found) {
                problem_ += ' ';
                problem_ += LongForm(*option);
            }
        } else
            problem_ = "unknown option " + Quoted(argument.substr(0, argument.find('=')));
    }

    // Returns false when the option is refused, with SetNumber having left the reason in problem_.
    // Each call overwrites the same field, which is how the last of a repeated option, or of
    // --verse and --prose, wins.
    bool Apply(const Option& option, const std::string& shown, const std::string& value) {
        switch (option.kind) {
        case Kind::Number:
            return SetNumber(option, shown, value, option.field(result_));
        case Kind::Verse:
            result_.settings.VerseStyle = true;
            return true;
        case Kind::Prose:
            result_.settings.VerseStyle = false;
            return true;
        case Kind::Crlf:
            result_.crlf = true;
            return true;
        case Kind::Summary:
            result_.summary = true;
            return true;
        case Kind::Help:
            result_.action = CommandLine::Action::ShowHelp;
            return true;
        case Kind::Version:
            result_.action = CommandLine::Action::ShowVersion;
            return true;
        }
        return false;
    }

    bool SetNumber(const Option& option, const std::string& shown, const std::string& text,
                   std::int32_t& field) {
        const auto value = WholeNumber(text);
        if (!value) {
            problem_ = shown + ": " + Quoted(text) + " is not a whole number";
            return false;
        }
        // Checked while the value is still a long long, so that the cast below cannot change it. A
        // refused value leaves the field as it was.
        if (*value < option.definition.low || *value > option.definition.high) {
            problem_ = shown + ": " + text + " is outside the range " +
                       std::to_string(option.definition.low) + " to " +
                       std::to_string(option.definition.high);
            return false;
        }
        field = static_cast<std::int32_t>(*value);
        return true;
    }

    // Owns the characters that argv_ points to, and must outlive every use of argv_ and optarg.
    std::vector<std::string> storage_;
    std::vector<char*> argv_;
    std::vector<option> longOptions_;
    std::string shortOptions_ = ":"; // ':' for a missing value, not '?'
    // Starts with the defaults and is filled in as options arrive.
    CommandLine result_{};
    std::string problem_;
};

} // namespace

// The list is built once, on the first call, and lives until the program ends, so the returned
// span stays valid. Defaults are read from a fresh CommandLine through the accessors the parser
// writes with, so the help cannot disagree with what an omitted option gives.
std::span<const OptionDefinition> Options() {
    static const std::vector<OptionDefinition> definitions = [] {
        std::vector<OptionDefinition> taken;
        CommandLine defaults{};
        for (const Option& option : Table) {
            taken.push_back(option.definition);
            if (option.field)
                taken.back().defaultValue = option.field(defaults);
        }
        return taken;
    }();
    return definitions;
}

// The result holds its own strings, so it outlives the temporary Parser. getopt_long keeps its
// position in process-wide variables, so two threads must not parse at the same time.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).Parse();
}

std::string HelpText() {
    std::string text = R"(Usage: jumblore-cli [OPTION]... FILE

Writes parody text from the sample FILE: each next character is one that
follows the last N characters somewhere in the sample, chosen at random in
proportion to how often it does. The same sample, settings and seed always
give the same text. With FILE -, reads standard input.

)";
    for (const OptionDefinition& definition : Options()) {
        std::string left =
            definition.shortName ? std::string("  -") + definition.shortName + ", " : "      ";
        left += std::string("--") + definition.longName;
        if (definition.valueName)
            left += std::string("=") + definition.valueName;
        // Aligns the descriptions at column 21, with at least two blanks after a longer name: "
        // -p, --pattern=N" has 17 characters and gets four blanks.
        left.resize(std::max<std::size_t>(left.size() + 2, 21), ' ');
        text += left + definition.help;
        if (definition.valueName)
            text += ", " + std::to_string(definition.low) + " to " +
                    std::to_string(definition.high) + " (default " +
                    std::to_string(definition.defaultValue) + ")";
        text += "\n";
    }
    text += R"(
Each run reads the next portion of FILE (at most 2991 characters after line
ends, tabs and runs of blanks are merged) and writes its text followed by a
line break. A long option may be shortened to any prefix that names it alone.
When an option is given twice, the last one counts.

Exit status: 0 on success, 1 when FILE cannot be read or the output cannot
be written, 2 for bad usage.
)";
    return text;
}

// The version and the year are macros that must expand to string literals, since they are joined
// to their neighbours at compile time.
std::string VersionText() {
    return std::string(ProgramName) +
           " " JUMBLORE_VERSION "\n"
           "Copyright (C) " JUMBLORE_COPYRIGHT_YEAR " The Jumblore developers\n"
           "License MIT: <https://spdx.org/licenses/MIT.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string TryHelpText() {
    return std::string("Try '") + ProgramName + " --help' for more information.\n";
}

} // namespace jumblore::cli
