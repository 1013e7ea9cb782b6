/*
 * Turns a system error number into the generator's exception, pairing a fixed message for the user
 * with the raw number for code(). Two tables, one for errno values and one for Windows codes, map
 * related causes to the same message. A number in neither falls back to
 * UnknownRunTimeErrorMessage, so the user still sees it.
 */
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
    // ENOENT also arises when a folder on the way is missing; OpenFailure in the POSIX file code
    // catches that case before calling here.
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

IoError IoError::FromWin32Error(int code) {
    // The codes of winerror.h, named here so that this table compiles everywhere.
    enum : int {
        FileNotFound = 2,
        PathNotFound = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        InvalidHandle = 6,
        InvalidDrive = 15,
        SharingViolation = 32,
        LockViolation = 33,
        InvalidName = 123,
        BadPathname = 161,
        FilenameExceedsRange = 206,
    };
    switch (code) {
    case FileNotFound:
        return {IoMessage::FileNotFound, code};
    case PathNotFound:
    case InvalidName:
    case BadPathname:
    case FilenameExceedsRange:
        return {IoMessage::InvalidFilename, code};
    case TooManyOpenFiles:
        return {IoMessage::TooManyOpenFiles, code};
    case AccessDenied:
    // A file that another process holds open or locked is reported like one without permission;
    // code() still tells them apart.
    case SharingViolation:
    case LockViolation:
        return {IoMessage::AccessDenied, code};
    case InvalidHandle:
        return {IoMessage::InvalidFileHandle, code};
    case InvalidDrive:
        return {IoMessage::InvalidDrive, code};
    default:
        return {UnknownRunTimeErrorMessage(code), code};
    }
}

IoError IoError::FileNotOpen() {
    return {IoMessage::FileNotOpen, FileNotOpenCode};
}

std::string UnknownRunTimeErrorMessage(int code) {
    char text[48];
    // The precision pads with zeros but never cuts: 87 gives "087", 1117 stays "1117". The prefix
    // takes 25 characters and a 32-bit int at most 11, so the buffer suffices.
    std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", code);
    return text;
}

} // namespace jumblore
