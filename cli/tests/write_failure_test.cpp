#include "standard_streams.h"

#include <gtest/gtest.h>

namespace {

// What a script reads when Windows refuses a write: the words Linux's C library
// gives for the same cause, so that one message serves both. Every code of the
// table, and codes beside them that are not in it.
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
        {233, "Broken pipe"},
        {0, "Input/output error"},
        {4, "Input/output error"},
        {7, "Input/output error"},
        {38, "Input/output error"},
        {110, "Input/output error"},
        {231, "Input/output error"},
        {234, "Input/output error"},
        {1117, "Input/output error"},
        {0xFFFFFFFFul, "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Windows error " << c.code);
        EXPECT_EQ(jumblore::cli::WriteFailureFromWin32Error(c.code), c.words);
    }
}

} // namespace
