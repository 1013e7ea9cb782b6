// jumblore-cli: the generator for scripts. Opens FILE once and makes --runs runs in a
// row, each continuing through the file where the one before stopped.

#include "command_line.h"
#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using jumblore::cli::CommandLine;
using jumblore::cli::ProgramName;

constexpr int ExitSuccess = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

// The output's own line breaks are CR LF; a terminal or a script wants LF unless asked.
std::string WithLineBreaks(const std::string& output, bool crlf) {
    if (crlf)
        return output + "\r\n";
    std::string text;
    text.reserve(output.size() + 1);
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n')
            continue;
        text += output[i];
    }
    return text + '\n';
}

void Complain(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", ProgramName, message.c_str());
}

// Writes everything or says why not; a full disk or a closed pipe is an error that a
// script must see.
bool WriteAll(const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
        std::fflush(stdout) == 0)
        return true;
    Complain(std::string("cannot write the output: ") + std::strerror(errno));
    return false;
}

// A summary line lost to a full or closed standard error is a failure too; there is
// nowhere left to say so.
bool WriteSummary(const std::string& line) {
    return std::fprintf(stderr, "%s\n", line.c_str()) >= 0 && std::fflush(stderr) == 0;
}

int Generate(const CommandLine& command) {
    const bool fromStandardInput = command.file == jumblore::cli::StandardInputName;
    const std::string shownName =
        fromStandardInput ? jumblore::cli::StandardInputShownAs : command.file;
    jumblore::GeneratorState state;
    try {
        if (fromStandardInput)
            jumblore::OpenStandardInput(state, command.file);
        else
            jumblore::OpenSource(state, command.file, jumblore::SourceAccess::FilesAndStreams);
        for (int run = 0; run < command.runs; ++run) {
            const jumblore::RunResult result = jumblore::RunGeneration(state, command.settings);
            if (command.summary && !WriteSummary(result.ReadSummary))
                return ExitIoError;
            if (!WriteAll(WithLineBreaks(result.OutputText, command.crlf)))
                return ExitIoError;
        }
    } catch (const jumblore::IoError& error) {
        // As GNU tools put it: the program, the file, then what went wrong.
        Complain(shownName + ": " + error.what());
        return ExitIoError;
    }
    return ExitSuccess;
}

} // namespace

int main(int argc, char** argv) {
    jumblore::cli::UseBinaryStandardStreams();
    const CommandLine command =
        jumblore::cli::ParseCommandLine(jumblore::cli::Utf8Arguments(argc, argv));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        return WriteAll(jumblore::cli::HelpText()) ? ExitSuccess : ExitIoError;
    case CommandLine::Action::ShowVersion:
        return WriteAll(jumblore::cli::VersionText()) ? ExitSuccess : ExitIoError;
    case CommandLine::Action::RefuseUsage:
        Complain(command.problem);
        std::fputs(jumblore::cli::TryHelpText().c_str(), stderr);
        return ExitUsage;
    case CommandLine::Action::Generate:
        break;
    }
    return Generate(command);
}
