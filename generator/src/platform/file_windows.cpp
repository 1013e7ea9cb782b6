#include "jumblore/io_error.h"
#include "jumblore/platform_file.h"
#include "windows_long_path.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace jumblore {
namespace {

std::wstring Utf16(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int units = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                            static_cast<int>(utf8.size()), nullptr, 0);
    if (units <= 0)
        throw IoError::FromWin32Error(ERROR_INVALID_NAME);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                          wide.data(), units);
    return wide;
}

// "Q:\x" or "Q:x" on a drive letter that names no drive.
bool NamesAMissingDrive(const std::wstring& name) {
    if (name.size() < 2 || name[1] != L':' || !iswalpha(name[0]))
        return false;
    const wchar_t root[] = {name[0], L':', L'\\', L'\0'};
    return ::GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR;
}

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Stored(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

bool IsAllowed(HANDLE handle, SourceAccess access) {
    const DWORD type = ::GetFileType(handle);
    if (type == FILE_TYPE_DISK)
        return true;
    return access == SourceAccess::FilesAndStreams &&
           (type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR);
}

// A console hands over bytes in its own code page; read as UTF-16, its text is the
// user's characters, in UTF-8 as from any other file. A Ctrl-Z typed there, which is
// how Windows users end a console's input, ends the sample by the reader's own rule.
std::size_t ReadFromConsole(HANDLE console, std::uint8_t* into, std::size_t capacity) {
    // Every UTF-16 unit takes at most three bytes of UTF-8, a pair four; a console
    // hands over a line at a time anyway.
    constexpr std::size_t MostUnits = 4096;
    std::wstring units(std::clamp<std::size_t>(capacity / 3, 2, MostUnits), L'\0');
    DWORD count = 0;
    if (!::ReadConsoleW(console, units.data(), static_cast<DWORD>(units.size() - 1), &count,
                        nullptr))
        throw IoError::FromWin32Error(static_cast<int>(::GetLastError()));
    // The second half of a pair cut off by the buffer's end.
    if (count > 0 && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF) {
        DWORD more = 0;
        if (::ReadConsoleW(console, units.data() + count, 1, &more, nullptr))
            count += more;
    }
    if (count == 0)
        return 0;
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, units.data(), static_cast<int>(count),
                                            reinterpret_cast<char*>(into),
                                            static_cast<int>(capacity), nullptr, nullptr);
    if (bytes <= 0)
        throw IoError::FromWin32Error(static_cast<int>(::GetLastError()));
    return static_cast<std::size_t>(bytes);
}

} // namespace

PlatformFile PlatformFile::Open(const std::string& name, SourceAccess access) {
    const std::wstring wide = Utf16(name);
    if (wide.empty())
        throw IoError::FromWin32Error(ERROR_INVALID_NAME);
    if (HasOverlongPart(wide))
        throw IoError::FromWin32Error(ERROR_FILENAME_EXCED_RANGE);
    if (NamesAMissingDrive(wide))
        throw IoError::FromWin32Error(ERROR_INVALID_DRIVE);
    // Others may read and write the file meanwhile, as a text editor expects.
    const HANDLE handle = ::CreateFileW(SystemName(wide).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A file on a disk never fails to open with a bad handle; a device does, such
        // as CON in a program without a console. That is a refusal, as Linux refuses
        // /dev/tty to a program without a terminal.
        if (error == ERROR_INVALID_HANDLE)
            throw IoError::FromWin32Error(ERROR_ACCESS_DENIED);
        throw IoError::FromWin32Error(static_cast<int>(error));
    }
    return Admit(Stored(handle), access);
}

PlatformFile PlatformFile::StandardInput() {
    const HANDLE process = ::GetCurrentProcess();
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    HANDLE own = INVALID_HANDLE_VALUE;
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        throw IoError::FromWin32Error(ERROR_INVALID_HANDLE);
    if (!::DuplicateHandle(process, input, process, &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
        throw IoError::FromWin32Error(static_cast<int>(::GetLastError()));
    return Admit(Stored(own), SourceAccess::FilesAndStreams);
}

PlatformFile PlatformFile::Admit(std::intptr_t handle, SourceAccess access) {
    PlatformFile file(handle, false);
    if (!IsAllowed(Native(handle), access))
        throw IoError::FromWin32Error(ERROR_ACCESS_DENIED);
    file.seekable_ = ::GetFileType(Native(handle)) == FILE_TYPE_DISK;
    DWORD mode = 0;
    file.console_ = ::GetConsoleMode(Native(handle), &mode) != 0;
    return file;
}

std::size_t PlatformFile::Read(std::uint8_t* into, std::size_t capacity) {
    if (console_)
        return ReadFromConsole(Native(handle_), into, capacity);
    DWORD count = 0;
    if (::ReadFile(Native(handle_), into, static_cast<DWORD>(capacity), &count, nullptr))
        return count;
    const DWORD error = ::GetLastError();
    // The writer of a pipe has gone: that is its end, as on POSIX.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
        return 0;
    throw IoError::FromWin32Error(static_cast<int>(error));
}

void PlatformFile::GiveBack(std::size_t count) noexcept {
    if (!seekable_ || count == 0)
        return;
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(count);
    ::SetFilePointerEx(Native(handle_), back, nullptr, FILE_CURRENT);
}

void PlatformFile::Close() noexcept {
    if (handle_ != None)
        ::CloseHandle(Native(handle_));
    handle_ = None;
}

} // namespace jumblore
