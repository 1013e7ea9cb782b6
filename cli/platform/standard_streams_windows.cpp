/*
 * Writes to a standard handle piece by piece until nothing is left. A console gets characters in
 * UTF-16, while a file or a pipe gets the bytes as they are. Either way ends at the first write
 * that fails or takes nothing, and the caller then gets the last Win32 error in words.
 */
#include "jumblore/shown_characters.h"
#include "standard_streams.h"

#include <algorithm>
#include <windows.h>

namespace jumblore::cli {
namespace {

// A console takes UTF-16 whatever its code page; the characters go in pieces that
// never split a surrogate pair.
bool WriteToConsole(HANDLE console, std::string_view bytes) {
    const std::u16string text = ShownCharacters(bytes);
    constexpr std::size_t Piece = 4096;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = std::min(Piece, text.size() - at);
        // Were unit 4095 of a longer text a high surrogate, this piece would be 4095 units long
        // and the next would begin with the whole pair.
        if (at + length < text.size() && text[at + length - 1] >= 0xD800 &&
            text[at + length - 1] <= 0xDBFF)
            --length;
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.data() + at, static_cast<DWORD>(length), &written,
                             nullptr) ||
            written == 0)
            return false;
        at += written;
    }
    return true;
}

bool WriteFileWhole(HANDLE file, std::string_view bytes) {
    constexpr std::size_t Piece = 1 << 20;
    for (std::size_t at = 0; at < bytes.size();) {
        DWORD written = 0;
        const auto length = static_cast<DWORD>(std::min(Piece, bytes.size() - at));
        if (!::WriteFile(file, bytes.data() + at, length, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace

std::optional<std::string> WriteStandard(StandardStream stream, std::string_view bytes) {
    const HANDLE handle =
        ::GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return WriteFailureFromWin32Error(ERROR_INVALID_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails on a file or a pipe, so its success picks the way; the mode itself is
    // not used.
    const bool whole = ::GetConsoleMode(handle, &mode) ? WriteToConsole(handle, bytes)
                                                       : WriteFileWhole(handle, bytes);
    if (whole)
        return std::nullopt;
    return WriteFailureFromWin32Error(::GetLastError());
}

} // namespace jumblore::cli
