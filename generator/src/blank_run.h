#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace jumblore {

// The number of bytes at the start of `bytes` that read as blanks (a blank, a control
// byte or DEL), stopping before the first other byte and before a Ctrl-Z, which ends
// the stream rather than reading as anything.
std::size_t LeadingBlankRun(std::span<const std::uint8_t> bytes) noexcept;

} // namespace jumblore
