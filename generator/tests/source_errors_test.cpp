// Failures every system shares: no stream open, and the message for each error code.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace jumblore {
namespace {

TEST(OpenSource, AFailedOpenLeavesNoStreamSoTheNextRunIsNotOpen) {
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("good.txt", "the cat"));
    EXPECT_THROW(OpenSource(state, Utf8(folder.path() / "absent.txt")), IoError);

    try {
        RunGeneration(state, GenerationSettings{});
        FAIL() << "a run without a stream succeeded";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File not open");
        EXPECT_EQ(error.code(), IoError::FileNotOpenCode);
    }
}

TEST(OpenSource, RunWithoutAnyOpenIsNotOpen) {
    GeneratorState state;
    try {
        ReadSourceText(state, 4);
        FAIL() << "reading without a stream succeeded";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File not open");
    }
}

TEST(IoError, MessagesForErrorNumbers) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EPERM, "Access denied"},
        {EBADF, "Invalid file handle"},
        {EIO, "Unknown Run-Time error : 005"},
        {ENOSPC, "Unknown Run-Time error : 028"},
        {1234, "Unknown Run-Time error : 1234"},
    };
    for (const auto& [code, message] : cases) {
        const IoError error = IoError::FromErrno(code);
        EXPECT_STREQ(error.what(), message) << code;
        EXPECT_EQ(error.code(), code);
    }
}

TEST(IoError, MessagesForWindowsErrorCodes) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {123, "Invalid filename"},
        {161, "Invalid filename"},
        {206, "Invalid filename"},
        {4, "Too many open files"},
        {5, "Access denied"},
        {32, "Access denied"},
        {33, "Access denied"},
        {6, "Invalid file handle"},
        {15, "Invalid drive specified"},
        {1, "Unknown Run-Time error : 001"},
        {87, "Unknown Run-Time error : 087"},
        {1920, "Unknown Run-Time error : 1920"},
    };
    for (const auto& [code, message] : cases) {
        const IoError error = IoError::FromWin32Error(code);
        EXPECT_STREQ(error.what(), message) << code;
        EXPECT_EQ(error.code(), code);
    }
}

} // namespace
} // namespace jumblore
