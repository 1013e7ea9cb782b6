// Arbitrary bytes as the sample and as the plan of a few runs through it. Every run's
// output and read summary must match, byte for byte, those of a plain reference
// implementation; besides, properties that need no second implementation are checked
// on the output, and the error paths are driven too, each error's message and code
// held to a table of our own. Any difference aborts.

#include "buffer_text.h"
#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "not_traced.h"
#include "reference_run.h"
#include "sample_file.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

const std::string& SamplePath() {
    return sample_file::Path();
}

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void Check(bool holds, const char* what, const std::string& detail = {}) {
    if (!holds)
        Fail(what, detail);
}

// Whether two byte strings are equal, without memcmp, which libFuzzer would trace.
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

// What the user must be shown for each error code: written out here rather than taken
// from the generator, so that a changed message or a code sent to the wrong one shows.
struct KnownCode {
    int code;
    const char* message;
};
constexpr KnownCode ErrnoMessages[] = {
    {ENOENT, "File not found"},         {ENOTDIR, "Invalid filename"},
    {ENAMETOOLONG, "Invalid filename"}, {ELOOP, "Invalid filename"},
    {EMFILE, "Too many open files"},    {ENFILE, "Too many open files"},
    {EACCES, "Access denied"},          {EPERM, "Access denied"},
    {EBADF, "Invalid file handle"},
};
// Windows' codes are numbers on every system.
constexpr KnownCode Win32Messages[] = {
    {2, "File not found"},     {3, "Invalid filename"},    {4, "Too many open files"},
    {5, "Access denied"},      {6, "Invalid file handle"}, {15, "Invalid drive specified"},
    {32, "Access denied"},     {33, "Access denied"},      {123, "Invalid filename"},
    {161, "Invalid filename"}, {206, "Invalid filename"},
};

// Any other code is shown by its number, in at least three digits, a minus sign first.
std::string UnknownCodeMessage(int code) {
    const long long value = code;
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return std::string("Unknown Run-Time error : ") + (value < 0 ? "-" : "") + digits;
}

template <std::size_t Count>
std::string ExpectedMessage(const KnownCode (&table)[Count], int code) {
    for (const KnownCode& known : table)
        if (known.code == code)
            return known.message;
    return UnknownCodeMessage(code);
}

void CheckError(const jumblore::IoError& error, const std::string& message, int code) {
    Check(error.what() == message && error.code() == code, "an I/O error that differs",
          "code " + std::to_string(code) + ": [" + error.what() + "] with code " +
              std::to_string(error.code()) + ", not [" + message + "]");
}

void CheckErrorMessages(int code) {
    CheckError(jumblore::IoError::FromErrno(code), ExpectedMessage(ErrnoMessages, code), code);
    CheckError(jumblore::IoError::FromWin32Error(code), ExpectedMessage(Win32Messages, code), code);
}

// A run that must fail because no stream is open.
void ExpectNotOpen(jumblore::GeneratorState& state, const jumblore::GenerationSettings& s,
                   const char* what) {
    try {
        jumblore::RunGeneration(state, s);
    } catch (const jumblore::IoError& error) {
        CheckError(error, "File not open", 103);
        return;
    }
    Fail(what);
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
    // at a start from which the follower lies inside the text. A pattern is at most
    // eight bytes, one word, which hashes and compares cheaply.
    const auto word = [size](std::string_view from, std::size_t at) {
        std::uint64_t packed = 0;
        for (std::size_t k = 0; k < size; ++k)
            packed = (packed << 8) | static_cast<std::uint8_t>(from[at + k]);
        return packed;
    };
    std::unordered_map<std::uint64_t, std::bitset<256>> followers;
    for (std::size_t j = 0; j + size < text.size(); ++j)
        followers[word(text, j)].set(static_cast<std::uint8_t>(text[j + size]));
    for (std::size_t k = size; k < counted.size(); ++k) {
        const auto found = followers.find(word(counted, k - size));
        Check(found != followers.end() && found->second.test(static_cast<std::uint8_t>(counted[k])),
              "a chosen character that never follows its pattern",
              counted.substr(k - size, size + 1));
    }
}

// Runs the plan through a fresh state and returns every output, for the repeat check;
// `checked` compares each run with the reference and checks its properties. A
// `stretched` sample is there for reading: its runs are all short ones.
std::string RunPlan(const std::uint8_t* data, std::size_t size, const std::string& sample,
                    bool checked, bool stretched) {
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
        // the layout; one run in thirty-two asks for any length up to the maximum, but
        // not when the flags are all ones or all zeros, which mutations make far more
        // often than one time in thirty-two. The runs after the first share what is
        // left of LongestPlan, so that no input costs much more than one long run.
        int target = input.InRange(jumblore::MinOutputTarget, jumblore::MaxOutputTarget);
        if ((flags >> 3) != 0x12 || stretched)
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
                CheckError(error, "File not found", ENOENT);
                refused = true;
            }
            Check(refused, "a missing file was opened");
            ExpectNotOpen(state, settings, "a run after a failed open succeeded");
            [[fallthrough]];
        }
        case Reopen:
            jumblore::OpenSource(state, SamplePath());
            source.position = 0;
            break;
        case CloseFirst:
            state.SourceFile.Close();
            source.open = false;
            ExpectNotOpen(state, settings, "a run without a stream succeeded");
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

bool ReadsAsBlank(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c == ' ' || c == 127 || (c < 32 && c != 26);
}

// The sample with the last byte of every run of blanks repeated `extra` times more,
// cut at `longest`: a few bytes of input stand for runs of many kibibytes, which cross
// the read block's edges where reading drops them.
JUMBLORE_NOT_TRACED std::string Stretched(const std::string& sample, std::size_t extra,
                                          std::size_t longest) {
    std::string stretched;
    for (std::size_t i = 0; i < sample.size() && stretched.size() < longest; ++i) {
        stretched += sample[i];
        if (ReadsAsBlank(sample[i]) && (i + 1 == sample.size() || !ReadsAsBlank(sample[i + 1])))
            stretched.append(extra, sample[i]);
    }
    if (stretched.size() > longest)
        stretched.resize(longest);
    return stretched;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The plan: one byte for the number of runs (and, with the repeat byte, for
    // repeating the plan), seven for each of up to four runs, four for an error code,
    // one for repeating the sample and the plan and two for stretching its blank runs;
    // the rest is the sample.
    constexpr std::size_t RunPlanBytes = 1 + 4 * 7;
    constexpr std::size_t PlanBytes = RunPlanBytes + 4 + 1 + 2;
    if (size < PlanBytes)
        return 0;
    int code = 0;
    std::memcpy(&code, data + RunPlanBytes, sizeof code);
    // The low bytes alone too, so that the few codes with a message of their own come
    // up often.
    for (const int checked : {code, code & 0xFFFF, code & 0xFF})
        CheckErrorMessages(checked);

    // A short input may stand for a long sample, so that the read limit, the portions
    // and the block edges are reached without waiting for inputs to grow that long.
    std::string sample(reinterpret_cast<const char*>(data) + PlanBytes, size - PlanBytes);
    const std::uint8_t repeat = data[RunPlanBytes + 4];
    if ((repeat & 1) != 0 && !sample.empty()) {
        const std::size_t length = static_cast<std::size_t>(repeat >> 3) * 512;
        const std::string piece = sample;
        while (sample.size() < length)
            sample += piece;
    }
    // Stretching, up to 64 KiB a run and two blocks and a bit in all, costs more than
    // the runs, so one input in sixteen does it; not when the byte is all ones or all
    // zeros, as mutations often make it.
    const std::uint8_t stretch = data[RunPlanBytes + 5];
    const bool stretched = (stretch >> 4) == 0x5;
    if (stretched) {
        const std::size_t extra =
            ((static_cast<std::size_t>(stretch & 0x0F) << 8) | data[RunPlanBytes + 6]) * 16;
        sample = Stretched(sample, extra, 2 * jumblore::SourceStream::BlockSize + 16 * 1024);
    }
    sample_file::Write(sample);

    const std::string first = RunPlan(data, RunPlanBytes, sample, true, stretched);
    // Repeating the plan on a fresh state doubles the cost of an input, so one input
    // in eight does it.
    if ((repeat & 6) == 6 && (data[0] & 4) != 0) {
        const std::string second = RunPlan(data, RunPlanBytes, sample, false, stretched);
        Check(Same(first, second), "the same input gave different bytes");
    }
    return 0;
}
