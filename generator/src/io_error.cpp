#include "jumblore/io_error.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace jumblore {

IoError::IoError(std::string message, int code)
    : std::runtime_error(std::move(message))
    , code_(code) {}

IoError IoError::FromErrno(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return {IoMessage::FileNotFound, errorNumber};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return {IoMessage::InvalidFilename, errorNumber};
    case EMFILE:
    case ENFILE:
        return {IoMessage::TooManyOpenFiles, errorNumber};
    case EACCES:
    case EPERM:
        return {IoMessage::AccessDenied, errorNumber};
    case EBADF:
        return {IoMessage::InvalidFileHandle, errorNumber};
    default:
        return {UnknownRunTimeErrorMessage(errorNumber), errorNumber};
    }
}

IoError IoError::FileNotOpen() {
    return {IoMessage::FileNotOpen, FileNotOpenCode};
}

std::string UnknownRunTimeErrorMessage(int code) {
    char text[48];
    std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", code);
    return text;
}

} // namespace jumblore
