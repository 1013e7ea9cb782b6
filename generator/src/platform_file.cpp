/*
 * Move assignment closes the handle held here, then takes the other's and leaves None there, so
 * one object closes it.
 */
#include "jumblore/platform_file.h"

namespace jumblore {

PlatformFile& PlatformFile::operator=(PlatformFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        seekable_ = other.seekable_;
        console_ = other.console_;
        other.handle_ = None;
    }
    return *this;
}

} // namespace jumblore
