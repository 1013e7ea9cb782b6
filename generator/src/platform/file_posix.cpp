#include "jumblore/io_error.h"
#include "jumblore/platform_file.h"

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

bool IsAllowed(const struct stat& info, SourceAccess access) {
    if (S_ISREG(info.st_mode))
        return true;
    return access == SourceAccess::FilesAndStreams &&
           (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode));
}

IoError Refusal(const struct stat& info) {
    return {IoMessage::AccessDenied, S_ISDIR(info.st_mode) ? EISDIR : EACCES};
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

PlatformFile PlatformFile::Open(const std::string& name, SourceAccess access) {
    // Without a writer, opening a FIFO blocks; only a filter may wait for one. On the
    // regular files that FilesOnly lets through the flag changes nothing.
    const int blocking = access == SourceAccess::FilesOnly ? O_NONBLOCK : 0;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | blocking);
    if (fd < 0)
        throw OpenFailure(name, errno);
    return Admit(fd, access);
}

PlatformFile PlatformFile::StandardInput() {
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        throw IoError::FromErrno(errno);
    return Admit(fd, SourceAccess::FilesAndStreams);
}

PlatformFile PlatformFile::Admit(std::intptr_t handle, SourceAccess access) {
    PlatformFile file(handle, false);
    struct stat info {};
    if (::fstat(Descriptor(handle), &info) != 0)
        throw IoError::FromErrno(errno);
    if (!IsAllowed(info, access))
        throw Refusal(info);
    file.seekable_ = S_ISREG(info.st_mode);
    return file;
}

std::size_t PlatformFile::Read(std::uint8_t* into, std::size_t capacity) {
    for (;;) {
        const ssize_t count = ::read(Descriptor(handle_), into, capacity);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw IoError::FromErrno(errno);
    }
}

void PlatformFile::GiveBack(std::size_t count) noexcept {
    if (seekable_ && count > 0)
        ::lseek(Descriptor(handle_), -static_cast<off_t>(count), SEEK_CUR);
}

void PlatformFile::Close() noexcept {
    if (handle_ != None)
        ::close(Descriptor(handle_));
    handle_ = None;
}

} // namespace jumblore
