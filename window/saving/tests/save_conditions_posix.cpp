/*
 * Gives the failed-save tests what differs on POSIX systems: the rows, the line ends, the child's
 * environment and the rights on its files. Rows with a fault depend on FaultEnvironment to load
 * the library that makes it. Rows that become nobody depend on HandToNobody, which has to run
 * before the child starts.
 */
#include "save_conditions.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

// A fault pairs a call with the error it is to give, so "close:EDQUOT" is a close that fails for
// quota, expected to read as a lack of space. The rows about permissions also set asNobody,
// because root would pass those checks. Causes in the system's own words, such as "Input/output
// error.", are matched in English, with the full stop that SaveFailureText adds.
std::vector<FailedSave> PlatformFailedSaves() {
    return {
        {.name = "a read-only file system, over a file",
         .disk = Disk::ReadOnly,
         .target = Target::OverTheOldFile,
         .cause = "The disk or folder is read-only."},
        {.name = "a read-only file system, a new name",
         .disk = Disk::ReadOnly,
         .target = Target::ANewName,
         .cause = "The disk or folder is read-only."},
        {.name = "no room at the write",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .fault = "write:ENOSPC",
         .cause = NotEnoughSpace},
        {.name = "no room at the sync",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .fault = "fsync:ENOSPC",
         .cause = NotEnoughSpace},
        {.name = "no room at the close",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .fault = "close:ENOSPC",
         .cause = NotEnoughSpace},
        {.name = "over quota at the close",
         .disk = Disk::Ordinary,
         .target = Target::ANewName,
         .fault = "close:EDQUOT",
         .cause = NotEnoughSpace},
        {.name = "an I/O error at the write",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .fault = "write:EIO",
         .cause = "Input/output error."},
        {.name = "an I/O error at the sync",
         .disk = Disk::Ordinary,
         .target = Target::ANewName,
         .fault = "fsync:EIO",
         .cause = "Input/output error."},
        {.name = "a folder nobody may write, a new name",
         .disk = Disk::Ordinary,
         .target = Target::ANewName,
         .asNobody = true,
         .lockedFolder = true,
         .cause = "You do not have permission to save in this folder."},
        // The file may be written, but not replaced: it is never rewritten in its place.
        {.name = "a folder nobody may write, over a file",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .asNobody = true,
         .lockedFolder = true,
         .cause = "You do not have permission to save in this folder."},
        {.name = "a read-only file",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .asNobody = true,
         .readOnlyOldFile = true,
         .cause = "The file is read-only."},
        {.name = "a name too long",
         .disk = Disk::Ordinary,
         .target = Target::ANameTooLong,
         .cause = "File name too long."},
    };
}

// Lines end in a bare newline here, so the bytes stay as they are.
QByteArray WithPlatformLineEnds(QByteArray text) {
    return text;
}

QStringList FaultEnvironment(const char* fault, const QString& folder) {
    // The loader parts LD_PRELOAD at blanks, which a build folder's path may hold; a
    // bare file name is looked up in LD_LIBRARY_PATH, which is parted at colons only.
    const QFileInfo library(QStringLiteral(JUMBLORE_FAULT_LIBRARY));
    // The folder must already exist: canonicalFilePath resolves symbolic links but gives an empty
    // string for a path that is not there.
    return {QStringLiteral("LD_PRELOAD=%1").arg(library.fileName()),
            QStringLiteral("LD_LIBRARY_PATH=%1").arg(library.absolutePath()),
            QStringLiteral("JUMBLORE_FAULT=%1").arg(fault),
            QStringLiteral("JUMBLORE_FAULT_FOLDER=%1").arg(QFileInfo(folder).canonicalFilePath())};
}

bool HandToNobody(const QString& testFolder, const QStringList& owned) {
    // Mode 0755 lets other users enter and list the folder, while writing stays with its owner.
    if (::chmod(QFile::encodeName(testFolder).constData(), 0755) != 0)
        return false;
    // Only root can hand files to another user; otherwise they stay with the user running the
    // test, and that counts as success.
    if (::geteuid() != 0)
        return true;
    // The first refusal ends the loop, and paths before it keep their new owner. The number serves
    // as both user and group, and must match what the child becomes.
    for (const QString& path : owned)
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            return false;
    return true;
}
