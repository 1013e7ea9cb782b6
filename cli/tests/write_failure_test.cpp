#include "standard_streams.h"

#include <gtest/gtest.h>

namespace {

// What a script reads when Windows refuses a write: the words Linux's C library
// gives for the same cause, so that one message serves both.
TEST(WriteFailure, WindowsErrorsReadAsTheCLibrarySaysThem) {
    const struct {
        unsigned long code;
        const char* words;
    } cases[] = {
        {5, "Permission denied"},
        {6, "Bad file descriptor"},
        {39, "No space left on device"},
        {112, "No space left on device"},
        {109, "Broken pipe"},
        {232, "Broken pipe"},
        {1117, "Input/output error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jumblore::cli::WriteFailureFromWin32Error(c.code), c.words) << c.code;
}

} // namespace
