#pragma once

#include "jumblore/generator_state.h"

#include <string>
#include <vector>

namespace jumblore::cli {

inline constexpr const char* ProgramName = "jumblore-cli";
// The FILE that names standard input.
inline constexpr const char* StandardInputName = "-";

inline constexpr int MinRuns = 1;
inline constexpr int MaxRuns = 1000;

struct CommandLine {
    enum class Action { Generate, ShowHelp, ShowVersion, RefuseUsage };

    Action action = Action::Generate;
    GenerationSettings settings{};
    int runs = 1;
    bool crlf = false;
    bool summary = false;
    std::string file;
    // For RefuseUsage: what is wrong, without the program's name.
    std::string problem;
};

// Reads the arguments after the program's name, GNU style: long options with "=" or a
// separate value, short ones with the value attached or separate, "--" ending the
// options, the last of a repeated option winning. Numbers are whole decimal numbers
// only, so that a zero-padded one from a script means what it says.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
std::string VersionText();

} // namespace jumblore::cli
