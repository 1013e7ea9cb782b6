/*
 * Reads the program's arguments and writes to its standard streams, with one half for Windows and
 * one for POSIX behind the same two functions. Both halves leave out the program name, and both
 * write in a loop that moves on by what the system took, so a short write loses nothing. The
 * Windows half also has to convert: arguments from UTF-16 to UTF-8, and console output the other
 * way.
 */
#include "standard_streams.h"

#if defined(_WIN32)
#include "jumblore/shown_characters.h"

#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace jumblore::cli {

#if defined(_WIN32)

namespace {

std::string Utf8(const wchar_t* wide) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // The count covers the closing null, so "ab" gives 3 and a string of 2; 0 means the conversion
    // failed.
    if (bytes <= 1)
        return {};
    std::string text(static_cast<std::size_t>(bytes - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
    return text;
}

// A console takes UTF-16 whatever its code page; the characters go in pieces that
// never split a surrogate pair.
bool WriteToConsole(HANDLE console, std::string_view bytes) {
    const std::u16string text = ShownCharacters(bytes);
    constexpr std::size_t Piece = 4096;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = std::min(Piece, text.size() - at);
        // A pair that would straddle two pieces goes whole into the next one. The last piece needs
        // no check, as nothing follows it.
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
        // The limit of 1 MiB keeps the length within a DWORD however large the output is.
        const auto length = static_cast<DWORD>(std::min(Piece, bytes.size() - at));
        if (!::WriteFile(file, bytes.data() + at, length, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Index 0 is the program name. When the split fails, wide is null and the list stays empty.
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

std::optional<std::string> WriteStandard(StandardStream stream, std::string_view bytes) {
    const HANDLE handle =
        ::GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return WriteFailureFromWin32Error(ERROR_INVALID_HANDLE);
    DWORD mode = 0;
    const bool whole = ::GetConsoleMode(handle, &mode) ? WriteToConsole(handle, bytes)
                                                       : WriteFileWhole(handle, bytes);
    if (whole)
        return std::nullopt;
    return WriteFailureFromWin32Error(::GetLastError());
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    // With argc 0 there is no program name to skip, and the range is empty instead of starting
    // past its end.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::optional<std::string> WriteStandard(StandardStream stream, std::string_view bytes) {
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        // Only a negative result sets errno; a result of 0 is reported as EIO, which also keeps
        // the loop from spinning.
        if (written <= 0)
            return std::strerror(written < 0 ? errno : EIO);
        at += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

#endif

} // namespace jumblore::cli
