// jumblore-cli: the generator for scripts. Opens FILE once and makes --runs runs in a
// row, each continuing through the file where the one before stopped.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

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

bool WriteAll(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv) {
    jumblore::GenerationSettings settings;
    int runs = 1;
    bool crlf = false;
    bool summary = false;
    std::string file;

    CLI::App app{"Writes parody text from a sample file: each next character follows the last "
                 "N characters somewhere in the sample.",
                 "jumblore-cli"};
    app.add_option("--pattern", settings.PatternSize, "Pattern length")
        ->capture_default_str()
        ->check(CLI::Range(jumblore::MinPatternSize, jumblore::MaxPatternSize));
    app.add_option("--chars", settings.OutputTarget, "Number of characters to output")
        ->capture_default_str()
        ->check(CLI::Range(jumblore::MinOutputTarget, jumblore::MaxOutputTarget));
    app.add_option("--seed", settings.StartSeed, "Seed for the randomiser")
        ->capture_default_str()
        ->check(CLI::Range(jumblore::MinStartSeed, jumblore::MaxStartSeed));
    app.add_flag("--verse", settings.VerseStyle, "Lay the text out as verse instead of prose");
    app.add_option("--runs", runs, "Runs in a row, each reading on in the file")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    app.add_flag("--crlf", crlf, "End lines with CR LF instead of LF");
    app.add_flag("--summary", summary, "Write each run's read summary to standard error");
    app.add_option("FILE", file, "The sample text")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : ExitUsage;
    }

    jumblore::GeneratorState state;
    try {
        jumblore::OpenSource(state, file);
        for (int run = 0; run < runs; ++run) {
            const jumblore::RunResult result = jumblore::RunGeneration(state, settings);
            if (summary)
                std::fprintf(stderr, "%s\n", result.ReadSummary.c_str());
            if (!WriteAll(WithLineBreaks(result.OutputText, crlf))) {
                std::fprintf(stderr, "jumblore-cli: cannot write the output: %s\n",
                             std::strerror(errno));
                return ExitIoError;
            }
        }
    } catch (const jumblore::IoError& error) {
        std::fprintf(stderr, "jumblore-cli: %s: %s\n", error.what(), file.c_str());
        return ExitIoError;
    }
    return 0;
}
