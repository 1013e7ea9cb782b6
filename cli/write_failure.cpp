#include "standard_streams.h"

namespace jumblore::cli {

namespace {

// The codes, from winerror.h, that a write to a file, a pipe or a console meets.
constexpr unsigned long ErrorAccessDenied = 5;
constexpr unsigned long ErrorInvalidHandle = 6;
constexpr unsigned long ErrorHandleDiskFull = 39;
constexpr unsigned long ErrorBrokenPipe = 109;
constexpr unsigned long ErrorDiskFull = 112;
constexpr unsigned long ErrorNoData = 232;
constexpr unsigned long ErrorPipeNotConnected = 233;

} // namespace

std::string WriteFailureFromWin32Error(unsigned long code) {
    switch (code) {
    case ErrorAccessDenied:
        return "Permission denied";
    case ErrorInvalidHandle:
        return "Bad file descriptor";
    case ErrorHandleDiskFull:
    case ErrorDiskFull:
        return "No space left on device";
    // A pipe whose reader has gone, in the words of each way of finding it so.
    case ErrorBrokenPipe:
    case ErrorNoData:
    case ErrorPipeNotConnected:
        return "Broken pipe";
    default:
        return "Input/output error";
    }
}

} // namespace jumblore::cli
