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
    // Also pipes, FIFOs and character devices, read to their end and blocking as a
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
        : handle_(other.handle_) {
        other.handle_ = None;
    }
    PlatformFile& operator=(PlatformFile&& other) noexcept;
    PlatformFile(const PlatformFile&) = delete;
    PlatformFile& operator=(const PlatformFile&) = delete;

    // `name` is UTF-8. Throws IoError with the message for the cause.
    static PlatformFile Open(const std::string& name, SourceAccess access);
    // A handle of its own on standard input, so that closing it leaves the process's
    // standard input alone. Throws IoError.
    static PlatformFile StandardInput();

    // Fills at most `capacity` bytes; 0 means the end. Throws IoError.
    std::size_t Read(std::uint8_t* into, std::size_t capacity);
    void Close() noexcept;
    bool IsOpen() const noexcept { return handle_ != None; }

private:
    static constexpr std::intptr_t None = -1;
    explicit PlatformFile(std::intptr_t handle)
        : handle_(handle) {}

    // A file descriptor, or a Windows HANDLE.
    std::intptr_t handle_ = None;
};

} // namespace jumblore
