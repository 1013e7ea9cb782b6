#pragma once

#include "jumblore/generator_state.h"

#include <cstddef>
#include <string>

// A second, deliberately plain implementation of a run, written straight from the
// rules of reading, choosing and laying out: no chains, no blocks, no code tables. It
// counts the followers of every pattern of the text once, in a map, where the
// generator walks the occurrences again for every character. It shares only the
// settings type with the generator, so that a fault in one shows up as a difference
// from the other.
namespace reference {

// The sample's bytes and how far runs have read into them.
struct Source {
    std::string bytes;
    std::size_t position = 0;
    bool open = false;
};

struct Outcome {
    std::string output;
    std::string summary;
    std::string text;   // what the run read, closing blank and wraparound included
    std::string chosen; // every character the run counted, the start pattern included
};

// Throws std::runtime_error("File not open") when the source is not open.
Outcome Run(Source& source, const jumblore::GenerationSettings& settings);

} // namespace reference
