/*
 * Makes a path fit for opening when its full form is long, and finds path parts too long to be
 * kept.
 */
#include "windows_long_path.h"

#include "jumblore/io_error.h"

#include <windows.h>

namespace jumblore {

std::wstring SystemName(const std::wstring& name) {
    if (name.starts_with(L"\\\\?\\") || name.starts_with(L"\\\\.\\"))
        return name;
    // Without a buffer the call counts the closing null, with one it does not: success gives
    // needed - 1 units, and needed or more means the full path grew between the calls.
    const DWORD needed = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        throw IoError::FromWin32Error(static_cast<int>(::GetLastError()));
    std::wstring full(needed, L'\0');
    const DWORD units = ::GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    if (units == 0 || units >= needed)
        throw IoError::FromWin32Error(static_cast<int>(::GetLastError()));
    full.resize(units);
    if (full.size() < MAX_PATH)
        return name;
    // \\server\share\a becomes \\?\UNC\server\share\a, so its own two backslashes are cut off
    // first.
    if (full.starts_with(L"\\\\")) // \\server\share\...
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool HasOverlongPart(const std::wstring& name) {
    constexpr std::size_t MostPartUnits = 255;
    std::size_t part = 0;
    for (const wchar_t unit : name) {
        part = unit == L'\\' || unit == L'/' ? 0 : part + 1;
        if (part > MostPartUnits)
            return true;
    }
    return false;
}

} // namespace jumblore
