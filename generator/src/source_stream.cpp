#include "jumblore/source_stream.h"

#include "jumblore/io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jumblore {
namespace {

bool IsExistingFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A missing file in an existing folder is "not found"; a missing folder on the way
// makes the name itself invalid.
IoError OpenFailure(const std::string& path, int errorNumber) {
    if (errorNumber == ENOENT && (path.empty() || !IsExistingFolder(FolderOf(path))))
        return {IoMessage::InvalidFilename, errorNumber};
    if (errorNumber == ENXIO || errorNumber == EOPNOTSUPP) {
        // What refuses to open like this (a socket, a FIFO without a writer) is not a
        // file the user can take a sample from.
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return {IoMessage::AccessDenied, errorNumber};
    }
    return IoError::FromErrno(errorNumber);
}

} // namespace

SourceStream::~SourceStream() {
    Close();
}

void SourceStream::Open(const std::string& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw OpenFailure(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int errorNumber = errno;
        ::close(fd);
        throw IoError::FromErrno(errorNumber);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw IoError(IoMessage::AccessDenied, S_ISDIR(info.st_mode) ? EISDIR : EACCES);
    }
    fd_ = fd;
}

void SourceStream::Close() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    next_ = 0;
    filled_ = 0;
}

bool SourceStream::AtEnd() {
    if (fd_ < 0)
        throw IoError::FileNotOpen();
    if (next_ == filled_ && !FillBlock())
        return true;
    return block_[next_] == EndOfTextMark;
}

bool SourceStream::FillBlock() {
    for (;;) {
        const ssize_t count = ::read(fd_, block_.data(), block_.size());
        if (count > 0) {
            next_ = 0;
            filled_ = static_cast<std::size_t>(count);
            return true;
        }
        if (count == 0)
            return false;
        if (errno != EINTR)
            throw IoError::FromErrno(errno);
    }
}

} // namespace jumblore
