#pragma once

#include "jumblore/generator_state.h"

#include <span>
#include <string>
#include <vector>

namespace jumblore::cli {

inline constexpr const char* ProgramName = "jumblore-cli";
// The FILE that names standard input, and how messages name it.
inline constexpr const char* StandardInputName = "-";
inline constexpr const char* StandardInputShownAs = "standard input";

inline constexpr int MinRuns = 1;
inline constexpr int MaxRuns = 1000;

// One option of the command line. This table is the one list of them: the parser,
// the help text and the tests of the manual page and the completion all take it.
struct OptionDefinition {
    const char* longName;  // without the leading "--"
    char shortName;        // 0 for none
    const char* valueName; // nullptr for an option that takes no value
    const char* help;      // the help text's description, before any range
    // An option with a value takes a whole number from `low` to `high`; without the
    // option it is `defaultValue`.
    int low = 0;
    int high = 0;
    int defaultValue = 0;
};
std::span<const OptionDefinition> Options();

struct CommandLine {
    enum class Action { Generate, ShowHelp, ShowVersion, RefuseUsage };

    Action action = Action::Generate;
    GenerationSettings settings{};
    int runs = 1;
    bool crlf = false;
    bool summary = false;
    std::string file;
    // For RefuseUsage: what is wrong, one line without the program's name.
    std::string problem;
};

// Reads the arguments after the program's name with the C library's getopt_long, as
// GNU tools do: long options with "=" or a separate value and by any unambiguous
// prefix, short ones with the value attached or separate, options and the FILE in
// any order, "--" ending the options, the last of a repeated option winning. --help
// and --version act where they stand: the first of them wins, and what follows is
// not looked at. Numbers are whole decimal numbers only, so that a zero-padded one
// from a script means what it says.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
std::string VersionText();
// The line after a usage error.
std::string TryHelpText();

} // namespace jumblore::cli
