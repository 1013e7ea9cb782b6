// The write failures' table by the names Windows' own headers give the codes, so that
// a code mistyped in the table is caught where the codes come from.

#include "standard_streams.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(WriteFailureOnWindows, TheTableReadsWinerrorsNames) {
    const struct {
        unsigned long code;
        const char* name;
        const char* words;
    } cases[] = {
        {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", "Permission denied"},
        {ERROR_INVALID_HANDLE, "ERROR_INVALID_HANDLE", "Bad file descriptor"},
        {ERROR_HANDLE_DISK_FULL, "ERROR_HANDLE_DISK_FULL", "No space left on device"},
        {ERROR_DISK_FULL, "ERROR_DISK_FULL", "No space left on device"},
        {ERROR_BROKEN_PIPE, "ERROR_BROKEN_PIPE", "Broken pipe"},
        {ERROR_NO_DATA, "ERROR_NO_DATA", "Broken pipe"},
        {ERROR_PIPE_NOT_CONNECTED, "ERROR_PIPE_NOT_CONNECTED", "Broken pipe"},
        {ERROR_WRITE_FAULT, "ERROR_WRITE_FAULT", "Input/output error"},
        {ERROR_OPERATION_ABORTED, "ERROR_OPERATION_ABORTED", "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(jumblore::cli::WriteFailureFromWin32Error(c.code), c.words);
    }
}

} // namespace
