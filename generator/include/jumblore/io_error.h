#pragma once

#include <stdexcept>
#include <string>

namespace jumblore {

// The one failure the generator knows: the sample file could not be opened or read.
// The message is the fixed text for the cause, as the user sees it; code() is the
// operating system's error number behind it (an errno, or a Windows error code), or
// FileNotOpenCode when there is no stream.
class IoError : public std::runtime_error {
public:
    static constexpr int FileNotOpenCode = 103;

    IoError(std::string message, int code);

    // The message for an errno as a read or an open reports it.
    static IoError FromErrno(int errorNumber);
    // The message for a code from Windows' GetLastError. Kept apart from the system
    // that produces such codes, so that the table is checked everywhere.
    static IoError FromWin32Error(int code);
    static IoError FileNotOpen();

    int code() const noexcept { return code_; }

private:
    int code_ = 0;
};

namespace IoMessage {
inline constexpr const char* FileNotFound = "File not found";
inline constexpr const char* InvalidFilename = "Invalid filename";
inline constexpr const char* TooManyOpenFiles = "Too many open files";
inline constexpr const char* AccessDenied = "Access denied";
inline constexpr const char* InvalidFileHandle = "Invalid file handle";
// Only Windows has drives; elsewhere no cause produces this one.
inline constexpr const char* InvalidDrive = "Invalid drive specified";
inline constexpr const char* FileNotOpen = "File not open";

// What opening or reading a named file can raise, besides the unknown-error message.
inline constexpr const char* OpeningAndReading[] = {
    FileNotFound, InvalidFilename, TooManyOpenFiles, AccessDenied, InvalidFileHandle, InvalidDrive,
};
} // namespace IoMessage

// "Unknown Run-Time error : 005" for code 5: at least three digits.
std::string UnknownRunTimeErrorMessage(int code);

} // namespace jumblore
