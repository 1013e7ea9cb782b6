/*
 * Writes straight to the descriptor, with no buffer between, and repeats after a short or
 * interrupted write until every byte is taken.
 */
#include "standard_streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace jumblore::cli {

std::optional<std::string> WriteStandard(StandardStream stream, std::string_view bytes) {
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno, so EIO stands in for it.
        if (written <= 0)
            return std::strerror(written < 0 ? errno : EIO);
        at += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

} // namespace jumblore::cli
