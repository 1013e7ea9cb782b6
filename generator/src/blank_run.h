#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The widths of lane the scan can run in. Sixteen bytes wherever the compiler targets
// SSE2 (every x86-64); thirty-two where the processor has AVX2, chosen when the program
// runs. Not without optimisation where the system aligns the stack only to 16 bytes
// (JUMBLORE_STACK_ALIGNED_TO_16, which the build sets for Windows): GCC keeps 32-byte
// values on the stack there.
#if defined(__SSE2__)
#define JUMBLORE_LANES_16 1
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) &&                             \
    !(defined(JUMBLORE_STACK_ALIGNED_TO_16) && !defined(__OPTIMIZE__))
#define JUMBLORE_LANES_32 1
#endif
#endif

namespace jumblore {

// The number of bytes at the start of `bytes` that read as blanks (a blank, a control
// byte or DEL), stopping before the first other byte and before a Ctrl-Z, which ends
// the stream rather than reading as anything. In the widest lanes this processor has.
std::size_t LeadingBlankRun(std::span<const std::uint8_t> bytes) noexcept;

// Each way of scanning, with the same answer as LeadingBlankRun, so that the tests
// hold every one to it whatever the processor that runs them would choose.
namespace blank_scan {
std::size_t Bytewise(std::span<const std::uint8_t> bytes) noexcept;
#if defined(JUMBLORE_LANES_16)
std::size_t Lanes16(std::span<const std::uint8_t> bytes) noexcept;
#endif
#if defined(JUMBLORE_LANES_32)
bool ProcessorHasLanes32() noexcept;
// Only where ProcessorHasLanes32().
std::size_t Lanes32(std::span<const std::uint8_t> bytes) noexcept;
#endif
} // namespace blank_scan

} // namespace jumblore
