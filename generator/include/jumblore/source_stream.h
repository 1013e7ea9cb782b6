#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace jumblore {

// A read-only byte stream on one file, read ahead in blocks so that taking one byte
// at a time costs no system call. Its position is the next byte not yet taken, so a
// later reader continues exactly where an earlier one stopped, whatever was read ahead.
//
// The stream ends at the end of the file or at a byte 26 (Ctrl-Z), which is never
// taken: nothing after it can be read.
class SourceStream {
public:
    static constexpr std::uint8_t EndOfTextMark = 26;

    SourceStream() = default;
    ~SourceStream();
    SourceStream(const SourceStream&) = delete;
    SourceStream& operator=(const SourceStream&) = delete;

    // Opens `path` at its start; closes any file open before, also when this fails.
    // Throws IoError. Refuses anything but a regular file, and never blocks on a FIFO
    // or a device picked by mistake.
    void Open(const std::string& path);
    void Close() noexcept;
    bool IsOpen() const noexcept { return fd_ >= 0; }

    // Throws IoError "File not open" without a file, and IoError when reading fails;
    // the position then stays where it was.
    bool AtEnd();
    // Only after AtEnd() has answered false.
    std::uint8_t TakeByte() noexcept { return block_[next_++]; }

private:
    bool FillBlock();

    int fd_ = -1;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::array<std::uint8_t, 4096> block_{};
};

} // namespace jumblore
