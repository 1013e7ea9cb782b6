#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace jumblore {

// What a caller of OpenSource lets the sample be.
enum class SourceAccess {
    // Regular files only; anything else is "Access denied". Opening never blocks, so a
    // FIFO or a device picked by mistake cannot freeze a window.
    FilesOnly,
    // Also pipes, FIFOs and devices, read as far as the runs need and blocking as a
    // filter does.
    FilesAndStreams,
};

// The operating system's side of the sample: opening a name, reading blocks and the
// error codes behind both. Everything above it (blocks, the Ctrl-Z rule, blanks) is the
// same code on every system. Move-only; closes what it holds.
class PlatformFile {
public:
    PlatformFile() = default;
    ~PlatformFile() { Close(); }
    PlatformFile(PlatformFile&& other) noexcept
        : handle_(other.handle_)
        , seekable_(other.seekable_)
        , console_(other.console_) {
        other.handle_ = None;
    }
    PlatformFile& operator=(PlatformFile&& other) noexcept;
    PlatformFile(const PlatformFile&) = delete;
    PlatformFile& operator=(const PlatformFile&) = delete;

    // `name` is UTF-8. Throws IoError with the message for the cause.
    static PlatformFile Open(const std::string& name, SourceAccess access);
    // A handle of its own on standard input, so that closing it leaves the process's
    // standard input alone; it shares the position with standard input, though. A
    // folder is "Access denied", as by name. Throws IoError.
    static PlatformFile StandardInput();

    // Fills at most `capacity` bytes; 0 means the end. Throws IoError.
    std::size_t Read(std::uint8_t* into, std::size_t capacity);
    // Moves the position back by `count` bytes read but not used, so that whoever
    // reads the file next (another process on the same standard input) starts right
    // after what was used. Only a file on a disk has a position to move; for it a
    // failure leaves the position where it was, which is all that can be done.
    void GiveBack(std::size_t count) noexcept;
    void Close() noexcept;
    bool IsOpen() const noexcept { return handle_ != None; }
    // A file on a disk: it has a position, and may grow while it is open. Otherwise
    // a stream (a pipe, a FIFO, a terminal, a device), whose end is its end.
    bool IsSeekable() const noexcept { return seekable_; }

private:
    static constexpr std::intptr_t None = -1;
    // Takes an open handle as the file if `access` lets it be one, refusing it with
    // "Access denied" (and closing it) otherwise.
    static PlatformFile Admit(std::intptr_t handle, SourceAccess access);
    PlatformFile(std::intptr_t handle, bool seekable)
        : handle_(handle)
        , seekable_(seekable) {}

    // A file descriptor, or a Windows HANDLE.
    std::intptr_t handle_ = None;
    bool seekable_ = false;
    // A Windows console, which is read as characters, in UTF-8.
    bool console_ = false;
};

} // namespace jumblore
