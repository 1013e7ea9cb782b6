// The generator as the page's worker calls it: the window's two handlers, Load and
// Generate, on the one GeneratorState the worker keeps for the life of the page. Each
// call says whether it failed; what it produced, or the error's message and code, is
// then read with the accessors below, until the next call.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/shown_characters.h"
#include "jumblore/source_reader.h"

#include <emscripten/emscripten.h>
#include <string>

namespace {

jumblore::GeneratorState generator;

struct Outcome {
    // The text as the window shows it (ShownCharacters), in UTF-16.
    std::u16string text;
    std::string summary;
    std::string message;
    int code = 0;
};
Outcome last;

int Failed(const jumblore::IoError& error) {
    last.message = error.what();
    last.code = error.code();
    return 1;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int jumblore_open(const char* name) {
    last = {};
    try {
        jumblore::OpenSource(generator, name);
    } catch (const jumblore::IoError& error) {
        return Failed(error);
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE int jumblore_generate(int patternSize, int outputTarget, int startSeed,
                                           int verse) {
    last = {};
    jumblore::GenerationSettings settings;
    settings.PatternSize = patternSize;
    settings.OutputTarget = outputTarget;
    settings.StartSeed = startSeed;
    settings.VerseStyle = verse != 0;
    try {
        const jumblore::RunResult result = jumblore::RunGeneration(generator, settings);
        last.summary = result.ReadSummary;
        // The line break the window puts before the output is part of what it shows.
        last.text = jumblore::ShownCharacters("\r\n" + result.OutputText);
    } catch (const jumblore::IoError& error) {
        return Failed(error);
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char16_t* jumblore_text() {
    return last.text.data();
}

EMSCRIPTEN_KEEPALIVE int jumblore_text_length() {
    return static_cast<int>(last.text.size());
}

EMSCRIPTEN_KEEPALIVE const char* jumblore_summary() {
    return last.summary.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* jumblore_message() {
    return last.message.c_str();
}

EMSCRIPTEN_KEEPALIVE int jumblore_code() {
    return last.code;
}

} // extern "C"
