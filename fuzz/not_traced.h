#pragma once

// For the harness's own loops over whole samples and outputs: libFuzzer traces every
// comparison of instrumented code, and every memcmp, for its value profile. There it
// costs more than the run under test and guides nothing, since the harness's own
// decisions are not what the fuzzer should explore. Never inlined, since code inlined
// into a traced caller is traced with it; what such a function calls inline is not.
#if defined(__clang__)
#define JUMBLORE_NOT_TRACED __attribute__((no_sanitize("coverage"), noinline))
#else
#define JUMBLORE_NOT_TRACED
#endif
