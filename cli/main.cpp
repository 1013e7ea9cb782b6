// jumblore-cli: the generator for scripts. Opens FILE once and makes --runs runs in a
// row, each continuing through the file where the one before stopped.

#include "arguments.h"
#include "command_line.h"
#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "line_breaks.h"
#include "standard_streams.h"

#include <string>

namespace {

using jumblore::cli::CommandLine;
using jumblore::cli::ProgramName;
using jumblore::cli::StandardStream;
using jumblore::cli::WithLineBreaks;
using jumblore::cli::WriteStandard;

constexpr int ExitSuccess = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

void Complain(const std::string& message) {
    // Should standard error be gone too, the exit status is all that is left to say it.
    (void)WriteStandard(StandardStream::Error, std::string(ProgramName) + ": " + message + "\n");
}

// Writes everything or says why not; a full disk or a closed pipe is an error that a
// script must see.
bool WriteAll(const std::string& bytes) {
    if (const auto problem = WriteStandard(StandardStream::Output, bytes)) {
        Complain("cannot write the output: " + *problem);
        return false;
    }
    return true;
}

// A summary line lost to a full or closed standard error is a failure too; there is
// nowhere left to say so.
bool WriteSummary(const std::string& line) {
    return !WriteStandard(StandardStream::Error, line + "\n");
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
    const CommandLine command =
        jumblore::cli::ParseCommandLine(jumblore::cli::Utf8Arguments(argc, argv));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        return WriteAll(jumblore::cli::HelpText()) ? ExitSuccess : ExitIoError;
    case CommandLine::Action::ShowVersion:
        return WriteAll(jumblore::cli::VersionText()) ? ExitSuccess : ExitIoError;
    case CommandLine::Action::RefuseUsage:
        Complain(command.problem);
        (void)WriteStandard(StandardStream::Error, jumblore::cli::TryHelpText());
        return ExitUsage;
    case CommandLine::Action::Generate:
        break;
    }
    return Generate(command);
}
