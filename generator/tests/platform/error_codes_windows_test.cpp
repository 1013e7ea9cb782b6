// The messages for Windows' error codes by the names Windows' own headers give the
// codes, so that a code mistyped in the table is caught where the codes come from.

#include "jumblore/io_error.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace jumblore {
namespace {

TEST(IoErrorOnWindows, TheTableReadsWinerrorsNames) {
    const struct {
        // The macros are long constants; the braces accept them for an int because each value
        // fits.
        int code;
        // The macro leaves only its number behind, so the name is kept as text for the failure
        // trace.
        const char* name;
        // Several codes may share one message. Codes without a message of their own give their
        // number, padded to at least three digits: 1 reads 001 and 1117 stays 1117.
        const char* message;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, "ERROR_FILE_NOT_FOUND", "File not found"},
        {ERROR_PATH_NOT_FOUND, "ERROR_PATH_NOT_FOUND", "Invalid filename"},
        {ERROR_INVALID_NAME, "ERROR_INVALID_NAME", "Invalid filename"},
        {ERROR_BAD_PATHNAME, "ERROR_BAD_PATHNAME", "Invalid filename"},
        {ERROR_FILENAME_EXCED_RANGE, "ERROR_FILENAME_EXCED_RANGE", "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, "ERROR_TOO_MANY_OPEN_FILES", "Too many open files"},
        {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", "Access denied"},
        {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION", "Access denied"},
        {ERROR_LOCK_VIOLATION, "ERROR_LOCK_VIOLATION", "Access denied"},
        {ERROR_INVALID_HANDLE, "ERROR_INVALID_HANDLE", "Invalid file handle"},
        {ERROR_INVALID_DRIVE, "ERROR_INVALID_DRIVE", "Invalid drive specified"},
        {ERROR_INVALID_FUNCTION, "ERROR_INVALID_FUNCTION", "Unknown Run-Time error : 001"},
        {ERROR_NOT_ENOUGH_MEMORY, "ERROR_NOT_ENOUGH_MEMORY", "Unknown Run-Time error : 008"},
        {ERROR_NOT_READY, "ERROR_NOT_READY", "Unknown Run-Time error : 021"},
        {ERROR_CRC, "ERROR_CRC", "Unknown Run-Time error : 023"},
        {ERROR_READ_FAULT, "ERROR_READ_FAULT", "Unknown Run-Time error : 030"},
        {ERROR_INVALID_PARAMETER, "ERROR_INVALID_PARAMETER", "Unknown Run-Time error : 087"},
        {ERROR_DIRECTORY, "ERROR_DIRECTORY", "Unknown Run-Time error : 267"},
        {ERROR_IO_DEVICE, "ERROR_IO_DEVICE", "Unknown Run-Time error : 1117"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IoError error = IoError::FromWin32Error(c.code);
        // Compares the characters, since == on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), c.message);
        // The code stays as passed in even where messages coincide: access denied, 5, and sharing
        // violation, 32, read alike but remain distinct.
        EXPECT_EQ(error.code(), c.code);
    }
}

} // namespace
} // namespace jumblore
