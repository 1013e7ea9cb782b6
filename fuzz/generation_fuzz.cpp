// Arbitrary bytes as the sample and as the plan of a few runs through it. Every run's
// output and read summary must match, byte for byte, those of a plain reference
// implementation; besides, properties that need no second implementation are checked
// on the output, and the error paths are driven too. Any difference aborts.

#include "buffer_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "reference_run.h"
#include "temp_folder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// The sample lives in one throwaway folder for the whole fuzzing session, removed
// with it when the fuzzer exits.
const std::string& SamplePath() {
    static const TempFolder folder;
    static const std::string path = folder.Write("sample", "");
    return path;
}

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void Check(bool holds, const char* what, const std::string& detail = {}) {
    if (!holds)
        Fail(what, detail);
}

// Whether two byte strings are equal, without memcmp: libFuzzer traces every memcmp
// for its value profile, which on whole outputs costs more than the run itself and
// guides nothing, since the harness's own comparisons are not what it should explore.
#if defined(__clang__)
#define JUMBLORE_NOT_TRACED __attribute__((no_sanitize("coverage")))
#else
#define JUMBLORE_NOT_TRACED
#endif
JUMBLORE_NOT_TRACED bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t next = 0;

    std::uint8_t Byte() { return next < size ? data[next++] : 0; }
    int InRange(int low, int high) {
        const int word = Byte() | (Byte() << 8);
        return low + word % (high - low + 1);
    }
};

// What the runs of a plan may count in all, beyond the minimum of each.
constexpr int LongestPlan = 1000;

// What one run of the plan does before it generates.
enum Step : std::uint8_t { JustRun, Reopen, CloseFirst, FailedOpenFirst };

void CheckErrorMessages(int code) {
    for (const jumblore::IoError& error :
         {jumblore::IoError::FromErrno(code), jumblore::IoError::FromWin32Error(code)}) {
        const std::string message = error.what();
        Check(!message.empty(), "an empty I/O message");
        Check(message.back() != '.', "an I/O message ending in a full stop", message);
        Check(error.code() == code, "an I/O error that lost its code", message);
        const std::string unknown = "Unknown Run-Time error : ";
        if (message.starts_with(unknown)) {
            std::string digits = message.substr(unknown.size());
            if (!digits.empty() && digits[0] == '-')
                digits.erase(0, 1);
            Check(digits.size() >= 3 && digits.find_first_not_of("0123456789") == std::string::npos,
                  "an unknown error without three digits", message);
            Check(std::stoll(message.substr(unknown.size())) == code, "a wrong number", message);
        }
    }
}

std::string ExpectNotOpen(jumblore::GeneratorState& state, const jumblore::GenerationSettings& s) {
    try {
        jumblore::RunGeneration(state, s);
    } catch (const jumblore::IoError& error) {
        return error.what();
    }
    return "the run succeeded";
}

// The characters a run counted, recovered from its output alone: the leading blank of
// verse, the line breaks and the verse indents are layout. In verse a line break not
// followed by an indent is a "|"; in prose a "|" leaves no trace, so there the
// recovery is only possible for a text without "|".
std::string CountedFromOutput(const std::string& output, bool verse) {
    std::string counted;
    std::size_t i = verse ? 1 : 0;
    while (i < output.size()) {
        if (output.compare(i, 2, "\r\n") == 0) {
            i += 2;
            // A prose line break is layout only.
            if (verse && output.compare(i, 5, "     ") == 0)
                i += 5;
            else if (verse)
                counted += '|';
            continue;
        }
        counted += output[i++];
    }
    return counted;
}

void CheckProperties(const jumblore::GenerationSettings& settings, const std::string& output,
                     const std::string& text) {
    const auto size = static_cast<std::size_t>(settings.PatternSize);
    const bool verse = settings.VerseStyle;
    if (verse)
        Check(output.starts_with(' '), "verse without its leading blank");
    const std::size_t patternEnd = (verse ? 1 : 0) + size;
    Check(output.size() >= patternEnd, "an output shorter than the start pattern");
    Check(output.compare(verse ? 1 : 0, size, text, 0, size) == 0,
          "an output that does not begin with the text");

    if (!verse) {
        Check(output.find('|', patternEnd) == std::string::npos, "a | written in prose");
        for (std::size_t at = output.find("\r\n"); at != std::string::npos;
             at = output.find("\r\n", at + 2))
            Check(at > 0 && output[at - 1] == ' ', "a prose line break after no blank");
    }

    const bool textHasLineMark = text.find('|') != std::string::npos;
    if (!verse && textHasLineMark)
        return;
    const std::string counted = CountedFromOutput(output, verse);
    Check(counted.size() == static_cast<std::size_t>(settings.OutputTarget),
          "the counted characters do not add up to the target",
          std::to_string(counted.size()) + " counted, target " +
              std::to_string(settings.OutputTarget));
    // Each chosen character with the pattern before it occurs where a count is made:
    // at a start from which the follower lies inside the text.
    std::unordered_set<std::string_view> followed;
    for (std::size_t j = 0; j + size < text.size(); ++j)
        followed.insert(std::string_view(text).substr(j, size + 1));
    for (std::size_t k = size; k < counted.size(); ++k) {
        const std::string_view window = std::string_view(counted).substr(k - size, size + 1);
        Check(followed.contains(window), "a chosen character that never follows its pattern",
              std::string(window));
    }
}

// Runs the plan through a fresh state and returns every output, for the repeat check;
// `checked` compares each run with the reference and checks its properties.
std::string RunPlan(const std::uint8_t* data, std::size_t size, const std::string& sample,
                    bool checked) {
    Input input{data, size};
    jumblore::GeneratorState state;
    reference::Source source{sample, 0, false};

    jumblore::OpenSource(state, SamplePath());
    source.open = true;
    std::string everything;
    const int runs = 1 + input.Byte() % 4;
    int budget = LongestPlan;
    for (int run = 0; run < runs; ++run) {
        const std::uint8_t flags = input.Byte();
        const int pattern = input.InRange(jumblore::MinPatternSize, jumblore::MaxPatternSize);
        // Mostly short runs, which are cheap and still cross the first line breaks of
        // the layout; one run in sixteen asks for any length up to the maximum, but
        // not when the flags are all ones or all zeros, which mutations make far more
        // often than one time in sixteen. The runs after the first share what is left
        // of LongestPlan, so that no input costs much more than one long run.
        int target = input.InRange(jumblore::MinOutputTarget, jumblore::MaxOutputTarget);
        if ((flags >> 4) != 0x9)
            target = jumblore::MinOutputTarget + target % 100;
        if (run > 0)
            target = std::max(jumblore::MinOutputTarget, std::min(target, budget));
        budget -= target;
        const jumblore::GenerationSettings settings{
            pattern, target, input.InRange(jumblore::MinStartSeed, jumblore::MaxStartSeed),
            (flags & 1) != 0};

        switch (static_cast<Step>((flags >> 1) % 4)) {
        case JustRun:
            break;
        case FailedOpenFirst: {
            bool refused = false;
            try {
                jumblore::OpenSource(state, SamplePath() + ".absent");
            } catch (const jumblore::IoError& error) {
                refused = std::strcmp(error.what(), "File not found") == 0;
            }
            Check(refused, "opening a missing file was not \"File not found\"");
            Check(ExpectNotOpen(state, settings) == "File not open",
                  "a run after a failed open was not \"File not open\"");
            [[fallthrough]];
        }
        case Reopen:
            jumblore::OpenSource(state, SamplePath());
            source.position = 0;
            break;
        case CloseFirst:
            state.SourceFile.Close();
            source.open = false;
            Check(ExpectNotOpen(state, settings) == "File not open",
                  "a run without a stream was not \"File not open\"");
            try {
                reference::Run(source, settings);
                Fail("the reference ran without a stream");
            } catch (const std::runtime_error&) {
            }
            // The state is reusable: a fresh open makes the run whole again.
            jumblore::OpenSource(state, SamplePath());
            source = {sample, 0, true};
            break;
        }

        const jumblore::RunResult result = jumblore::RunGeneration(state, settings);
        everything += result.ReadSummary + result.OutputText;
        if (!checked)
            continue;
        const reference::Outcome expected = reference::Run(source, settings);
        Check(Same(result.ReadSummary, expected.summary), "the read summary differs",
              result.ReadSummary + " | " + expected.summary);
        Check(Same(BufferText(state), expected.text), "the text read differs");
        Check(Same(result.OutputText, expected.output), "the output differs",
              "generator: [" + result.OutputText + "]\nreference: [" + expected.output + "]");
        CheckProperties(settings, result.OutputText, BufferText(state));
    }
    return everything;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The plan: one byte for the number of runs, seven for each of up to four runs,
    // four for an error code and one for repeating the sample and the plan; the rest is
    // the sample.
    constexpr std::size_t PlanBytes = 1 + 4 * 7 + 4 + 1;
    if (size < PlanBytes)
        return 0;
    int code = 0;
    std::memcpy(&code, data + PlanBytes - 5, sizeof code);
    CheckErrorMessages(code);
    CheckErrorMessages(code & 0xFFFF);

    // A short input may stand for a long sample, so that the read limit, the portions
    // and the block edges are reached without waiting for inputs to grow that long.
    std::string sample(reinterpret_cast<const char*>(data) + PlanBytes, size - PlanBytes);
    const std::uint8_t repeat = data[PlanBytes - 1];
    if ((repeat & 1) != 0 && !sample.empty()) {
        const std::size_t length = static_cast<std::size_t>(repeat >> 3) * 512;
        const std::string piece = sample;
        while (sample.size() < length)
            sample += piece;
    }
    if (std::FILE* file = std::fopen(SamplePath().c_str(), "wb")) {
        Check(std::fwrite(sample.data(), 1, sample.size(), file) == sample.size(),
              "cannot write the sample");
        std::fclose(file);
    } else {
        Fail("cannot write the sample");
    }

    const std::string first = RunPlan(data, PlanBytes, sample, true);
    // Repeating the plan on a fresh state doubles the cost of an input, so one input
    // in four does it.
    if ((repeat & 6) == 6) {
        const std::string second = RunPlan(data, PlanBytes, sample, false);
        Check(Same(first, second), "the same input gave different bytes");
    }
    return 0;
}
