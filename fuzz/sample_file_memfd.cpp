// Linux: the sample lives in memory, in a file without a name in any folder, opened by
// its /proc/self/fd name as any file is. Writing it costs a copy and no file system.

#include "sample_file.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace sample_file {
namespace {

int Descriptor() {
    static const int fd = [] {
        const int made = ::memfd_create("jumblore-fuzz-sample", MFD_CLOEXEC);
        if (made < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return made;
    }();
    return fd;
}

} // namespace

const std::string& Path() {
    static const std::string path = "/proc/self/fd/" + std::to_string(Descriptor());
    return path;
}

void Write(std::string_view bytes) {
    const int fd = Descriptor();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written <= 0) {
            std::perror("writing the sample");
            std::abort();
        }
        done += static_cast<std::size_t>(written);
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        std::perror("cutting the sample");
        std::abort();
    }
}

} // namespace sample_file
