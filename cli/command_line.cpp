#include "command_line.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace jumblore::cli {
namespace {

struct NumberOption {
    const char* longName;
    char shortName;
    int low;
    int high;
    int CommandLine::*field = nullptr;
    std::int32_t GenerationSettings::*setting = nullptr;
};

const NumberOption NumberOptions[] = {
    {"pattern", 'p', MinPatternSize, MaxPatternSize, nullptr, &GenerationSettings::PatternSize},
    {"chars", 'n', MinOutputTarget, MaxOutputTarget, nullptr, &GenerationSettings::OutputTarget},
    {"seed", 's', MinStartSeed, MaxStartSeed, nullptr, &GenerationSettings::StartSeed},
    {"runs", 'r', MinRuns, MaxRuns, &CommandLine::runs, nullptr},
};

struct FlagOption {
    const char* longName;
    void (*set)(CommandLine&);
};

const FlagOption FlagOptions[] = {
    {"verse", [](CommandLine& c) { c.settings.VerseStyle = true; }},
    {"prose", [](CommandLine& c) { c.settings.VerseStyle = false; }},
    {"crlf", [](CommandLine& c) { c.crlf = true; }},
    {"summary", [](CommandLine& c) { c.summary = true; }},
    {"help", [](CommandLine& c) { c.action = CommandLine::Action::ShowHelp; }},
    {"version", [](CommandLine& c) { c.action = CommandLine::Action::ShowVersion; }},
};

// An optional sign and decimal digits, nothing else; a value too large for any range
// is still a whole number, only out of range.
std::optional<long long> WholeNumber(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k])))
            return std::nullopt;
        value = std::min(value * 10 + (text[k] - '0'), 1'000'000'000'000LL);
    }
    return text[0] == '-' ? -value : value;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments)
        : arguments_(arguments) {}

    CommandLine Parse() {
        std::vector<std::string> files;
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size() && problem_.empty();) {
            const std::string& argument = arguments_[next_++];
            if (optionsEnded || argument == StandardInputName || argument.empty() ||
                argument[0] != '-')
                files.push_back(argument);
            else if (argument == "--")
                optionsEnded = true;
            else if (argument.starts_with("--"))
                LongOption(argument.substr(2));
            else
                ShortOption(argument);
        }
        if (problem_.empty() && result_.action == CommandLine::Action::Generate) {
            if (files.empty())
                problem_ = "no FILE given (use - for standard input)";
            else if (files.size() > 1)
                problem_ = "only one FILE may be given, not also " + Quoted(files[1]);
            else
                result_.file = files[0];
        }
        if (!problem_.empty()) {
            result_.action = CommandLine::Action::RefuseUsage;
            result_.problem = problem_;
        }
        return result_;
    }

private:
    void LongOption(const std::string& body) {
        const auto equals = body.find('=');
        const std::string name = body.substr(0, equals);
        for (const auto& option : NumberOptions)
            if (name == option.longName) {
                if (equals != std::string::npos)
                    SetNumber(option, "--" + name, body.substr(equals + 1));
                else if (const auto value = TakeValue("--" + name))
                    SetNumber(option, "--" + name, *value);
                return;
            }
        for (const auto& option : FlagOptions)
            if (name == option.longName) {
                if (equals != std::string::npos)
                    problem_ = "--" + name + " takes no value";
                else
                    option.set(result_);
                return;
            }
        problem_ = "unknown option " + Quoted("--" + name);
    }

    void ShortOption(const std::string& argument) {
        const char letter = argument[1];
        if (letter == 'h' && argument.size() == 2) {
            result_.action = CommandLine::Action::ShowHelp;
            return;
        }
        for (const auto& option : NumberOptions)
            if (letter == option.shortName) {
                const std::string shown = argument.substr(0, 2);
                if (argument.size() > 2)
                    SetNumber(option, shown, argument.substr(2));
                else if (const auto value = TakeValue(shown))
                    SetNumber(option, shown, *value);
                return;
            }
        problem_ = "unknown option " + Quoted(argument);
    }

    std::optional<std::string> TakeValue(const std::string& shown) {
        if (next_ == arguments_.size()) {
            problem_ = shown + " needs a value";
            return std::nullopt;
        }
        return arguments_[next_++];
    }

    void SetNumber(const NumberOption& option, const std::string& shown, const std::string& text) {
        const auto value = WholeNumber(text);
        if (!value) {
            problem_ = shown + ": " + Quoted(text) + " is not a whole number";
            return;
        }
        if (*value < option.low || *value > option.high) {
            problem_ = shown + ": " + text + " is outside the range " + std::to_string(option.low) +
                       " to " + std::to_string(option.high);
            return;
        }
        if (option.setting)
            result_.settings.*option.setting = static_cast<std::int32_t>(*value);
        else
            result_.*option.field = static_cast<int>(*value);
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine result_{};
    std::string problem_;
};

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    return Parser(arguments).Parse();
}

std::string HelpText() {
    return R"(Usage: jumblore-cli [OPTION]... FILE

Writes parody text from the sample FILE: each next character is one that follows
the last N characters somewhere in the sample, chosen at random in proportion to
how often it does. The same sample, settings and seed always give the same text.
With FILE -, reads standard input.

  -p, --pattern=N  pattern length, 2 to 8 (default 4)
  -n, --chars=N    number of characters to output, 20 to 1000 (default 300)
  -s, --seed=N     seed for the randomiser, 1 to 1000 (default 1000)
      --verse      lay the text out as verse
      --prose      lay the text out as prose (the default)
  -r, --runs=K     runs in a row, each reading on in FILE, 1 to 1000 (default 1)
      --crlf       end lines with CR LF instead of LF
      --summary    write each run's read summary to standard error
  -h, --help       show this help and exit
      --version    show the version and exit

Each run reads the next portion of FILE (at most 2991 characters after line ends,
tabs and runs of blanks are merged) and writes its text followed by a line break.
When an option is given twice, the last one counts.

Exit status: 0 on success, 1 when FILE cannot be read or the output cannot be
written, 2 for bad usage.
)";
}

std::string VersionText() {
    return std::string(ProgramName) + " " JUMBLORE_VERSION "\n";
}

} // namespace jumblore::cli
