#include "saving/save_failure.h"
#include "saving/file_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

QString Shown(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// What an errno met on the way means for the user: the file, or the folder it goes
// into, is named by the sentences that name one.
[[noreturn]] void Fail(int errorNumber, const std::string& target) {
    SaveCause cause = SaveCause::Other;
    QString place = Shown(target);
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        cause = SaveCause::NoSpace;
        break;
    case EROFS:
        cause = SaveCause::ReadOnlyDisk;
        break;
    case EACCES:
    case EPERM:
        cause = SaveCause::FolderNotWritable;
        break;
    case ENOENT:
        cause = SaveCause::FolderMissing;
        place = Shown(FolderOf(target));
        break;
    case EISDIR:
        cause = SaveCause::IsFolder;
        break;
    default:
        break;
    }
    throw SaveFailure(cause, place, QString::fromLocal8Bit(std::strerror(errorNumber)),
                      errorNumber);
}

// The file a save to `path` replaces: the end of its chain of symbolic links, which
// need not exist yet. The chain is as long as the system allows, and no longer.
std::string LinkTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return path;
            Fail(errno, path);
        }
        if (!S_ISLNK(info.st_mode))
            return path;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1,
                         '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0)
            Fail(errno, path);
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : FolderOf(path) + '/' + link;
    }
    Fail(ELOOP, path);
}

int WithRetries(const auto& call) {
    int result = 0;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// The new file, opened for writing under a name of its own in `folder`. The name is
// short, so that it fits wherever the file's own name does. As open makes it, it has
// the mode that the user's umask gives a new file.
int CreateNewFile(const std::string& folder, std::string& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.jumblore-" + std::to_string(random() % 1000000000u) + ".tmp";
        const int descriptor = WithRetries(
            [&] { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (descriptor >= 0)
            return descriptor;
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The new file until it has replaced the old one: removed if the save stops early.
class NewFile {
public:
    NewFile(int descriptor, std::string name)
        : descriptor_(descriptor)
        , name_(std::move(name)) {}
    ~NewFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!name_.empty())
            ::unlink(name_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int descriptor() const { return descriptor_; }
    const std::string& name() const { return name_; }
    // A failed close has closed the descriptor all the same.
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }
    void Placed() { name_.clear(); }

private:
    int descriptor_;
    std::string name_;
};

} // namespace

void ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    const std::string target = LinkTarget(QFile::encodeName(path).toStdString());
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        Fail(errno, target);
    if (replacing && S_ISDIR(old.st_mode))
        Fail(EISDIR, target);
    const std::string folder = FolderOf(target);

    std::string name;
    const int descriptor = CreateNewFile(folder, name);
    if (descriptor < 0)
        Fail(errno, target);
    NewFile file(descriptor, name);

    if (replacing) {
        // A file the user may not change is not replaced behind its back, although
        // the folder would let a rename do it.
        if (::access(target.c_str(), W_OK) != 0)
            throw SaveFailure(SaveCause::ReadOnlyFile, Shown(target),
                              QString::fromLocal8Bit(std::strerror(errno)), errno);
        if (::fchmod(file.descriptor(), old.st_mode & 07777) != 0)
            Fail(errno, target);
        // Only the owner's group, or root, may keep another owner; as anyone else the
        // file becomes the saver's, as any file that is saved anew does.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(file.descriptor(), old.st_uid, old.st_gid) != 0 && errno != EPERM)
            Fail(errno, target);
    }
    if (!WriteAll(file.descriptor(), bytes))
        Fail(errno, target);
    if (::fsync(file.descriptor()) != 0)
        Fail(errno, target);
    if (file.Close() != 0)
        Fail(errno, target);
    if (::rename(file.name().c_str(), target.c_str()) != 0)
        Fail(errno, target);
    file.Placed();

    // The rename itself lasts once the folder is synced. A file system that cannot
    // sync a folder says EINVAL; the file is then as safe as that system makes it.
    const int folderDescriptor =
        WithRetries([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (folderDescriptor < 0)
        Fail(errno, target);
    const bool synced = ::fsync(folderDescriptor) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(folderDescriptor);
    if (!synced)
        Fail(syncError, target);
}
