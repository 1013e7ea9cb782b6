#include "last_system_error.h"

#include <cerrno>

#if defined(_WIN32)
#include <windows.h>
#endif

// Without a recorded cause the failure is still reported, as an unknown one.
jumblore::IoError LastSystemError() {
#if defined(_WIN32)
    return jumblore::IoError::FromWin32Error(static_cast<int>(::GetLastError()));
#else
    return jumblore::IoError::FromErrno(errno);
#endif
}

void ClearLastSystemError() {
#if defined(_WIN32)
    ::SetLastError(0);
#else
    errno = 0;
#endif
}
