#pragma once

#include "jumblore/platform_file.h"
#include "jumblore/read_block.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace jumblore {

// A read-only byte stream on one file, read ahead in large blocks so that taking one
// byte at a time costs no system call. Its position is the next byte not yet taken, so
// a later reader continues exactly where an earlier one stopped, whatever was read
// ahead.
//
// The stream ends at the end of the file or at a byte 26 (Ctrl-Z), which is never
// taken: nothing after it can be read. A file on a disk is asked again at every test
// of its end, so that what is added to it meanwhile is read on; a stream's end is
// remembered until it is opened again, so that one Ctrl-D ends a terminal's input.
//
// Closing gives back what was read ahead and not taken, so that a file shared with
// another process (standard input) is left right after the last byte taken.
class SourceStream {
public:
    SourceStream() = default;
    ~SourceStream() { Close(); }
    SourceStream(const SourceStream&) = delete;
    SourceStream& operator=(const SourceStream&) = delete;

    static constexpr std::uint8_t EndOfTextMark = 26;
    // Large enough for sequential throughput from a disk or the page cache. The block
    // starts on a page boundary (ReadBlock), wherever the stream is used.
    static constexpr std::size_t BlockSize = 128 * 1024;

    // Opens `name` (UTF-8) at its start; closes any file open before, also when this
    // fails. Throws IoError.
    void Open(const std::string& name, SourceAccess access);
    void OpenStandardInput();
    void Close() noexcept;
    bool IsOpen() const noexcept { return file_.IsOpen(); }
    // For measuring what the alignment is worth, never otherwise: from the next open
    // on, the block starts `bytes` past a page boundary. 0 until set.
    void MisalignBlock(std::size_t bytes) noexcept { blockOffset_ = bytes; }

    // Throws IoError "File not open" without a file, and IoError when reading fails;
    // the position then stays where it was.
    bool AtEnd();
    // Only after AtEnd() has answered false.
    std::uint8_t TakeByte() noexcept { return block_.Data()[next_++]; }
    // The bytes read ahead and not yet taken; after AtEnd() has answered false, at
    // least one, and the first is not the Ctrl-Z. A Ctrl-Z later in the view is
    // still the end: callers stop at it.
    std::span<const std::uint8_t> Pending() const noexcept {
        return {block_.Data() + next_, filled_ - next_};
    }
    // Takes `count` bytes of Pending() at once.
    void Skip(std::size_t count) noexcept { next_ += count; }

private:
    bool FillBlock();
    void StartAfresh(PlatformFile file);

    PlatformFile file_;
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    bool streamEnded_ = false;
    std::size_t blockOffset_ = 0;
    // Made at the first open, not while reading.
    ReadBlock block_;
};

} // namespace jumblore
