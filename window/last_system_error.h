#pragma once

#include "jumblore/io_error.h"

// The operating system's last error (errno, or GetLastError on Windows) as the I/O
// error the user sees, for file operations done through the toolkit, which reports
// only that something failed.
jumblore::IoError LastSystemError();
void ClearLastSystemError();
