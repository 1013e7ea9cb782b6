// Preloaded into a test's child (LD_PRELOAD), this makes one call fail on the files of
// one folder, as a failing disk would, where no real condition can: a sync or a close
// that fails, or a write that fails on a disk with room. It also tells what the child
// did there, holds up its syncs as a slow disk does, and kills it at a chosen moment.
//   JUMBLORE_FAULT_FOLDER=PATH   the folder, absolute, as /proc shows it
//   JUMBLORE_FAULT=CALL:ERROR    write, fsync, fdatasync or close on a file of the
//                                folder, fsync-folder on the folder itself, or
//                                open-unnamed (O_TMPFILE in the folder); ENOSPC,
//                                EDQUOT, EIO or EOPNOTSUPP
//   JUMBLORE_FAULT_LOG=FILE      each call on the folder or its files, a line at the
//                                call's start: "open unnamed", "open named",
//                                "write file", "fsync folder", "link", "rename", ...;
//                                a read as "read ASKED GOT" once it has returned
//   JUMBLORE_FAULT_SLOW_SYNC=MS  each sync of a file of the folder waits MS first
//   JUMBLORE_FAULT_KILL_AT=N     SIGKILL at the start of the Nth of those calls
// A failing close closes the descriptor all the same, as the system's does. Every
// other descriptor, and every call while the folder is unset, goes on unchanged.

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Plan {
    std::string call;
    int error = 0;
    std::string folder; // without its last slash; empty: nothing is watched
    std::string log;
    long slowSyncMilliseconds = 0;
    long killAt = 0;
};

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The system's own calls, for what this library does itself.
const auto RealOpen = [] { return Next<int (*)(const char*, int, ...)>("open"); };
const auto RealWrite = [] { return Next<ssize_t (*)(int, const void*, size_t)>("write"); };
const auto RealClose = [] { return Next<int (*)(int)>("close"); };

long Number(const char* text) {
    return text == nullptr ? 0 : std::strtol(text, nullptr, 10);
}

const Plan& Planned() {
    static const Plan plan = [] {
        Plan planned;
        const char* folder = std::getenv("JUMBLORE_FAULT_FOLDER");
        if (folder == nullptr)
            return planned;
        planned.folder = folder;
        while (planned.folder.size() > 1 && planned.folder.back() == '/')
            planned.folder.pop_back();
        if (const char* log = std::getenv("JUMBLORE_FAULT_LOG"))
            planned.log = log;
        planned.slowSyncMilliseconds = Number(std::getenv("JUMBLORE_FAULT_SLOW_SYNC"));
        planned.killAt = Number(std::getenv("JUMBLORE_FAULT_KILL_AT"));
        const char* wanted = std::getenv("JUMBLORE_FAULT");
        if (wanted == nullptr)
            return planned;
        const std::string text = wanted;
        const auto colon = text.find(':');
        const std::string error = colon == std::string::npos ? "" : text.substr(colon + 1);
        static const struct {
            const char* name;
            int value;
        } errors[] = {
            {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EIO", EIO}, {"EOPNOTSUPP", EOPNOTSUPP}};
        for (const auto& known : errors)
            if (error == known.name)
                planned.error = known.value;
        if (planned.error == 0)
            std::abort(); // a test that asks for what this cannot do is wrong
        planned.call = text.substr(0, colon);
        return planned;
    }();
    return plan;
}

enum class Place { Elsewhere, File, Folder };

Place PlaceOfPath(const std::string& path) {
    const std::string& folder = Planned().folder;
    if (folder.empty())
        return Place::Elsewhere;
    if (path == folder)
        return Place::Folder;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                   path[folder.size()] == '/' && path.find('/', folder.size() + 1) == path.npos
               ? Place::File
               : Place::Elsewhere;
}

// Where a descriptor is: the folder itself, a regular file in it (an unnamed one too,
// which /proc shows as "#INODE (deleted)" in its folder), or anywhere else.
Place PlaceOf(int descriptor) {
    if (Planned().folder.empty())
        return Place::Elsewhere;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)))
        return Place::Elsewhere;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0)
        return Place::Elsewhere;
    const Place place = PlaceOfPath(std::string(path, static_cast<std::size_t>(length)));
    if ((place == Place::Folder) != S_ISDIR(info.st_mode))
        return Place::Elsewhere;
    return place;
}

// A name that a call gives, made absolute against the folder it is given in.
std::string Absolute(int folderDescriptor, const char* name) {
    std::string whole = name;
    if (!whole.empty() && whole.front() == '/')
        return whole;
    char base[PATH_MAX];
    const std::string link = folderDescriptor == AT_FDCWD
                                 ? std::string("/proc/self/cwd")
                                 : "/proc/self/fd/" + std::to_string(folderDescriptor);
    const ssize_t length = ::readlink(link.c_str(), base, sizeof base - 1);
    if (length <= 0)
        return {};
    return std::string(base, static_cast<std::size_t>(length)) + '/' + whole;
}

// Where a name would be: its folder resolved, its last part as given.
Place PlaceOfName(int folderDescriptor, const char* name) {
    if (Planned().folder.empty() || name == nullptr)
        return Place::Elsewhere;
    const std::string whole = Absolute(folderDescriptor, name);
    const auto slash = whole.find_last_of('/');
    if (slash == std::string::npos)
        return Place::Elsewhere;
    char resolved[PATH_MAX];
    const std::string folder = slash == 0 ? "/" : whole.substr(0, slash);
    if (::realpath(folder.c_str(), resolved) == nullptr)
        return Place::Elsewhere;
    return PlaceOfPath(std::string(resolved) + whole.substr(slash));
}

// Whether a name given to open is the folder itself.
bool IsTheFolder(int folderDescriptor, const char* name) {
    if (Planned().folder.empty() || name == nullptr)
        return false;
    char resolved[PATH_MAX];
    return ::realpath(Absolute(folderDescriptor, name).c_str(), resolved) != nullptr &&
           PlaceOfPath(resolved) == Place::Folder;
}

void Log(const std::string& line) {
    const Plan& plan = Planned();
    if (!plan.log.empty()) {
        const int log =
            RealOpen()(plan.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log >= 0) {
            const std::string text = line + '\n';
            if (RealWrite()(log, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                std::abort(); // a log with holes would mislead the test
            RealClose()(log);
        }
    }
}

// The start of a call on the folder or its files: told, and the moment to die if it
// is the chosen one.
void Starting(const std::string& line) {
    static long calls = 0;
    if (!line.empty())
        Log(line);
    if (++calls == Planned().killAt)
        ::raise(SIGKILL);
}

const char* Shown(Place place) {
    return place == Place::Folder ? "folder" : "file";
}

bool Fails(const char* call) {
    return Planned().error != 0 && Planned().call == call;
}

void HoldSync() {
    const long milliseconds = Planned().slowSyncMilliseconds;
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

int Synced(const char* call, int descriptor, int (*next)(int)) {
    const Place place = PlaceOf(descriptor);
    if (place == Place::Elsewhere)
        return next(descriptor);
    Starting(std::string(call) + ' ' + Shown(place));
    if (place == Place::File && Planned().slowSyncMilliseconds > 0)
        HoldSync();
    if ((place == Place::File && Fails(call)) ||
        (place == Place::Folder && std::strcmp(call, "fsync") == 0 && Fails("fsync-folder"))) {
        errno = Planned().error;
        return -1;
    }
    return next(descriptor);
}

bool UnnamedFileRefused(int folderDescriptor, const char* path, int flags) {
    if ((flags & O_TMPFILE) != O_TMPFILE)
        return false;
    if (!IsTheFolder(folderDescriptor, path))
        return false;
    Starting("open unnamed");
    if (Fails("open-unnamed")) {
        errno = Planned().error;
        return true;
    }
    return false;
}

void NamedFileOpening(int folderDescriptor, const char* path, int flags) {
    if ((flags & O_CREAT) && PlaceOfName(folderDescriptor, path) == Place::File)
        Starting("open named");
}

// O_CREAT and O_TMPFILE open with a mode; no other flag passes one.
mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const Place place = PlaceOf(descriptor);
    if (place == Place::File) {
        Starting("write file");
        if (Fails("write")) {
            errno = Planned().error;
            return -1;
        }
    }
    return next(descriptor, bytes, count);
}

ssize_t read(int descriptor, void* bytes, size_t count) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    const Place place = PlaceOf(descriptor);
    if (place == Place::File)
        Starting({}); // told once it has returned, with what it got
    const ssize_t got = next(descriptor, bytes, count);
    if (place == Place::File) {
        const int error = errno;
        Log("read " + std::to_string(count) + ' ' + std::to_string(got));
        errno = error;
    }
    return got;
}

int fsync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fsync");
    return Synced("fsync", descriptor, next);
}

int fdatasync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    return Synced("fdatasync", descriptor, next);
}

int close(int descriptor) {
    static const auto next = Next<int (*)(int)>("close");
    const Place place = PlaceOf(descriptor);
    if (place != Place::Elsewhere)
        Starting(std::string("close ") + Shown(place));
    const bool fails = place == Place::File && Fails("close");
    const int result = next(descriptor);
    if (fails) {
        errno = Planned().error;
        return -1;
    }
    return result;
}

int fchmod(int descriptor, mode_t mode) {
    static const auto next = Next<int (*)(int, mode_t)>("fchmod");
    if (PlaceOf(descriptor) == Place::File)
        Starting("fchmod file");
    return next(descriptor, mode);
}

int fchown(int descriptor, uid_t owner, gid_t group) {
    static const auto next = Next<int (*)(int, uid_t, gid_t)>("fchown");
    if (PlaceOf(descriptor) == Place::File)
        Starting("fchown file");
    return next(descriptor, owner, group);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (PlaceOfName(toFolder, to) == Place::File)
        Starting("link");
    return next(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (PlaceOfName(AT_FDCWD, to) == Place::File)
        Starting("rename");
    return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    if (PlaceOfName(toFolder, to) == Place::File)
        Starting("rename");
    return next(fromFolder, from, toFolder, to);
}

int open(const char* path, int flags, ...) {
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (UnnamedFileRefused(AT_FDCWD, path, flags))
        return -1;
    NamedFileOpening(AT_FDCWD, path, flags);
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (UnnamedFileRefused(AT_FDCWD, path, flags))
        return -1;
    NamedFileOpening(AT_FDCWD, path, flags);
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (UnnamedFileRefused(folder, path, flags))
        return -1;
    NamedFileOpening(folder, path, flags);
    return next(folder, path, flags, mode);
}

} // extern "C"
