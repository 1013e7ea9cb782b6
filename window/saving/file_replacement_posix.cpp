#include "saving/file_replacement.h"
#include "saving/save_failure.h"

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

// A name of the new file's own in `folder`. It is short, so that it fits wherever the
// file's own name does.
std::string FreshName(const std::string& folder, std::mt19937& random) {
    return folder + "/.jumblore-" + std::to_string(random() % 1000000000u) + ".tmp";
}

// The new file, opened for writing under a name of its own in `folder`, where the file
// system has no unnamed files. As open makes it, it has the mode that the user's umask
// gives a new file.
int CreateNamedFile(const std::string& folder, std::string& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = FreshName(folder, random);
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

// The new file with no name in `folder`, which a kill, a crash or a power cut takes
// away with the process; -1 with errno EOPNOTSUPP where it cannot be had or linked in
// later (a kernel without O_TMPFILE says EISDIR, and only /proc links such a file).
int CreateUnnamedFile(const std::string& folder) {
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int descriptor =
        WithRetries([&] { return ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666); });
    if (descriptor < 0 && errno == EISDIR)
        errno = EOPNOTSUPP;
    return descriptor;
}

// Gives the unnamed file `descriptor` the name `name`; fails with EEXIST if it is taken.
int Link(int descriptor, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

// Links the unnamed file in under a name of its own in `folder`, for a rename to put
// over the old file.
int LinkUnderFreshName(int descriptor, const std::string& folder, std::string& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = FreshName(folder, random);
        if (Link(descriptor, name) == 0)
            return 0;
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
// An unnamed one has no name to remove until it is linked in.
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
    bool unnamed() const { return name_.empty(); }
    const std::string& name() const { return name_; }
    void Named(std::string name) { name_ = std::move(name); }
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

// What a close would report (a network file system's write-back, a quota) is asked
// of a second descriptor, while the unnamed file still needs its own to be linked in.
void CheckClose(const NewFile& file, const std::string& target) {
    const int copy = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0 || ::close(copy) != 0)
        Fail(errno, target);
}

// A new name is linked straight in, so that no other name ever exists. Over an old
// file, only a rename replaces it whole: the file is linked in under a name of its own
// just before, and a kill between those two calls is the one moment that leaves it.
void PlaceUnnamedFile(NewFile& file, const std::string& target, const std::string& folder,
                      bool replacing) {
    CheckClose(file, target);
    if (!replacing && Link(file.descriptor(), target) == 0) {
        file.Placed();
    } else {
        // A file that has appeared under the new name meanwhile is replaced as any other.
        if (!replacing && errno != EEXIST)
            Fail(errno, target);
        std::string name;
        if (LinkUnderFreshName(file.descriptor(), folder, name) != 0)
            Fail(errno, target);
        file.Named(name);
        if (::rename(name.c_str(), target.c_str()) != 0)
            Fail(errno, target);
        file.Placed();
    }
    // The file is synced and in place; a close that fails now still says the save
    // did not go as it should.
    if (file.Close() != 0)
        Fail(errno, target);
}

void PlaceNamedFile(NewFile& file, const std::string& target) {
    if (file.Close() != 0)
        Fail(errno, target);
    if (::rename(file.name().c_str(), target.c_str()) != 0)
        Fail(errno, target);
    file.Placed();
}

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
    int descriptor = CreateUnnamedFile(folder);
    if (descriptor < 0 && errno == EOPNOTSUPP)
        descriptor = CreateNamedFile(folder, name);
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
    if (file.unnamed())
        PlaceUnnamedFile(file, target, folder, replacing);
    else
        PlaceNamedFile(file, target);

    // The new name itself lasts once the folder is synced. A file system that cannot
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
