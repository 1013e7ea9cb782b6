/*
 * Hands out a file's bytes from a block, where those from next_ up to filled_ are read ahead but
 * not yet taken.
 */
#include "jumblore/source_stream.h"

#include "jumblore/io_error.h"

#include <utility>

namespace jumblore {

void SourceStream::Open(const std::string& name, SourceAccess access) {
    Close();
    StartAfresh(PlatformFile::Open(name, access));
}

void SourceStream::OpenStandardInput() {
    Close();
    StartAfresh(PlatformFile::StandardInput());
}

void SourceStream::StartAfresh(PlatformFile file) {
    if (!block_.IsMade() || block_.Offset() != blockOffset_)
        block_ = ReadBlock(BlockSize, blockOffset_);
    file_ = std::move(file);
}

void SourceStream::Close() noexcept {
    // Must come before the close and the reset: it needs both the open handle and the old counts.
    if (file_.IsOpen())
        file_.GiveBack(filled_ - next_);
    file_.Close();
    next_ = 0;
    filled_ = 0;
    streamEnded_ = false;
}

bool SourceStream::AtEnd() {
    if (!file_.IsOpen())
        throw IoError::FileNotOpen();
    if (next_ == filled_ && !FillBlock())
        return true;
    // The mark is seen but not taken, so asking again gives the same answer.
    return block_.Data()[next_] == EndOfTextMark;
}

bool SourceStream::FillBlock() {
    if (streamEnded_)
        return false;
    const std::size_t count = file_.Read(block_.Data(), BlockSize);
    if (count == 0) {
        // Only a stream's end is remembered; a disk file is read again at the next call and may
        // have grown.
        streamEnded_ = !file_.IsSeekable();
        return false;
    }
    next_ = 0;
    filled_ = count;
    return true;
}

} // namespace jumblore
