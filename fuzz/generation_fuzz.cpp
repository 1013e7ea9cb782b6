// Arbitrary bytes as the sample, several runs in a row with settings taken from the
// input, sometimes opening the file again. Every run must end, and its output may
// hold only bytes of the cleaned sample, blanks and line breaks.

#include "jumblore/generation_run.h"
#include "jumblore/source_reader.h"

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& SamplePath() {
    static const std::string path = [] {
        std::string name = "/tmp/jumblore-fuzz-XXXXXX";
        ::close(::mkstemp(name.data()));
        std::atexit([] { std::remove(path.c_str()); });
        return name;
    }();
    return path;
}

std::int32_t InRange(std::uint8_t byte, std::int32_t low, std::int32_t high) {
    return low + byte % (high - low + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Four settings bytes for each of up to three runs, then the sample.
    constexpr std::size_t SettingsBytes = 12;
    if (size < SettingsBytes)
        return 0;
    const std::string sample(reinterpret_cast<const char*>(data) + SettingsBytes,
                             size - SettingsBytes);
    if (std::FILE* file = std::fopen(SamplePath().c_str(), "wb")) {
        std::fwrite(sample.data(), 1, sample.size(), file);
        std::fclose(file);
    } else {
        std::abort();
    }

    std::bitset<256> allowed;
    allowed.set(' ').set('\r').set('\n');
    for (const char byte : sample) {
        if (byte == 26)
            break;
        allowed.set(jumblore::BlankControlChar(static_cast<std::uint8_t>(byte)));
    }

    static jumblore::GeneratorState state; // one for the life of the program, as in use
    jumblore::OpenSource(state, SamplePath());
    for (std::size_t run = 0; run < 3; ++run) {
        const std::uint8_t* s = data + 4 * run;
        const jumblore::GenerationSettings settings{
            InRange(s[0], jumblore::MinPatternSize, jumblore::MaxPatternSize),
            InRange(s[1], jumblore::MinOutputTarget, jumblore::MaxOutputTarget),
            InRange(s[2], jumblore::MinStartSeed, jumblore::MaxStartSeed), (s[3] & 1) != 0};
        if (s[3] & 2)
            jumblore::OpenSource(state, SamplePath());

        const jumblore::RunResult result = jumblore::RunGeneration(state, settings);

        for (const char byte : result.OutputText)
            if (!allowed.test(static_cast<std::uint8_t>(byte)))
                std::abort();
        if (result.OutputText.size() > 3 * static_cast<std::size_t>(settings.OutputTarget) + 16)
            std::abort();
    }
    return 0;
}
