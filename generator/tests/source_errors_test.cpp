// Failures every system shares: no stream open, and the message for each error code.

#include "jumblore/generation_run.h"
#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"
#include "temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace jumblore {
namespace {

// The first open succeeds on purpose, so that the failed one has a stream to drop. Were the old
// stream kept, the run would read "the cat" and reach FAIL.
TEST(OpenSource, AFailedOpenLeavesNoStreamSoTheNextRunIsNotOpen) {
    TempFolder folder;
    GeneratorState state;
    OpenSource(state, folder.Write("good.txt", "the cat"));
    EXPECT_THROW(OpenSource(state, Utf8(folder.path() / "absent.txt")), IoError);

    // FAIL returns from the test instead of throwing, so the handler sees only what the run itself
    // throws.
    try {
        RunGeneration(state, GenerationSettings{});
        FAIL() << "a run without a stream succeeded";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File not open");
        EXPECT_EQ(error.code(), IoError::FileNotOpenCode);
    }
}

// Calls the reader directly on a state that was never opened, so the error has to come from
// ReadSourceText and not from a check in RunGeneration.
TEST(OpenSource, RunWithoutAnyOpenIsNotOpen) {
    GeneratorState state;
    try {
        ReadSourceText(state, 4);
        FAIL() << "reading without a stream succeeded";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "File not open");
    }
}

// Several numbers may share a message. A number without one is shown in decimal, padded with zeros
// to at least three digits: EIO, 5, gives "005", ENOSPC, 28, gives "028", and 1234 keeps its four
// digits.
TEST(IoError, MessagesForErrorNumbers) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {ELOOP, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "Access denied"},
        {EPERM, "Access denied"},
        {EBADF, "Invalid file handle"},
        {EIO, "Unknown Run-Time error : 005"},
        {ENOSPC, "Unknown Run-Time error : 028"},
        {1234, "Unknown Run-Time error : 1234"},
    };
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(testing::Message() << "errno " << code);
        const IoError error = IoError::FromErrno(code);
        EXPECT_STREQ(error.what(), message);
        // The original number must survive even where the message is shared, as with EACCES and
        // EPERM.
        EXPECT_EQ(error.code(), code);
    }
}

// Every code of the table, and codes beside them that are not in it.
TEST(IoError, MessagesForWindowsErrorCodes) {
    // These numbers are not errno values, so the two factories cannot stand in for each other: 5
    // is "Access denied" here, while errno 5 is EIO and gets the numbered message. Neighbours such
    // as 31 and 34 around 32 and 33 catch a range drawn too wide.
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
        {0, "Unknown Run-Time error : 000"},
        {1, "Unknown Run-Time error : 001"},
        {7, "Unknown Run-Time error : 007"},
        {14, "Unknown Run-Time error : 014"},
        {16, "Unknown Run-Time error : 016"},
        {31, "Unknown Run-Time error : 031"},
        {34, "Unknown Run-Time error : 034"},
        {87, "Unknown Run-Time error : 087"},
        {103, "Unknown Run-Time error : 103"},
        {122, "Unknown Run-Time error : 122"},
        {124, "Unknown Run-Time error : 124"},
        {160, "Unknown Run-Time error : 160"},
        {162, "Unknown Run-Time error : 162"},
        {205, "Unknown Run-Time error : 205"},
        {207, "Unknown Run-Time error : 207"},
        {1920, "Unknown Run-Time error : 1920"},
    };
    for (const auto& [code, message] : cases) {
        SCOPED_TRACE(testing::Message() << "Windows error " << code);
        const IoError error = IoError::FromWin32Error(code);
        EXPECT_STREQ(error.what(), message);
        EXPECT_EQ(error.code(), code);
    }
}

} // namespace
} // namespace jumblore
