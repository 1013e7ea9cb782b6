// Preloaded into a test's child (LD_PRELOAD), this makes one call fail on the regular
// files of one folder, as a failing disk would, where no real condition can: a sync
// or a close that fails, or a write that fails on a disk with room.
//   JUMBLORE_FAULT=CALL:ERROR    write, fsync, fdatasync or close; ENOSPC, EDQUOT or EIO
//   JUMBLORE_FAULT_FOLDER=PATH   the folder, absolute, as /proc shows it
// A failing close closes the descriptor all the same, as the system's does. Every
// other descriptor, and every call while the variables are unset, goes on unchanged.

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fault {
    std::string call;
    int error = 0;
    std::string folder;
};

const Fault& Planned() {
    static const Fault fault = [] {
        Fault planned;
        const char* wanted = std::getenv("JUMBLORE_FAULT");
        const char* folder = std::getenv("JUMBLORE_FAULT_FOLDER");
        if (wanted == nullptr || folder == nullptr)
            return planned;
        const std::string text = wanted;
        const auto colon = text.find(':');
        const std::string error = colon == std::string::npos ? "" : text.substr(colon + 1);
        static const struct {
            const char* name;
            int value;
        } errors[] = {{"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EIO", EIO}};
        for (const auto& known : errors)
            if (error == known.name)
                planned.error = known.value;
        if (planned.error == 0)
            std::abort(); // a test that asks for what this cannot do is wrong
        planned.call = text.substr(0, colon);
        planned.folder = std::string(folder) + '/';
        return planned;
    }();
    return fault;
}

bool Fails(const char* call, int descriptor) {
    const Fault& fault = Planned();
    if (fault.error == 0 || fault.call != call)
        return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0)
        return false;
    return std::string(path, static_cast<std::size_t>(length)).rfind(fault.folder, 0) == 0;
}

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (Fails("write", descriptor)) {
        errno = Planned().error;
        return -1;
    }
    return next(descriptor, bytes, count);
}

int fsync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (Fails("fsync", descriptor)) {
        errno = Planned().error;
        return -1;
    }
    return next(descriptor);
}

int fdatasync(int descriptor) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    if (Fails("fdatasync", descriptor)) {
        errno = Planned().error;
        return -1;
    }
    return next(descriptor);
}

int close(int descriptor) {
    static const auto next = Next<int (*)(int)>("close");
    const bool fails = Fails("close", descriptor);
    const int result = next(descriptor);
    if (fails) {
        errno = Planned().error;
        return -1;
    }
    return result;
}

} // extern "C"
