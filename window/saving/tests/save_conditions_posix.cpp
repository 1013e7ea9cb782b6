#include "save_conditions.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

std::vector<FailedSave> PlatformFailedSaves() {
    return {
        {"a read-only file system, over a file", Disk::ReadOnly, Target::OverTheOldFile, nullptr,
         false, false, false, "The disk or folder is read-only."},
        {"a read-only file system, a new name", Disk::ReadOnly, Target::ANewName, nullptr, false,
         false, false, "The disk or folder is read-only."},
        {"no room at the write", Disk::Ordinary, Target::OverTheOldFile, "write:ENOSPC", false,
         false, false, NotEnoughSpace},
        {"no room at the sync", Disk::Ordinary, Target::OverTheOldFile, "fsync:ENOSPC", false,
         false, false, NotEnoughSpace},
        {"no room at the close", Disk::Ordinary, Target::OverTheOldFile, "close:ENOSPC", false,
         false, false, NotEnoughSpace},
        {"over quota at the close", Disk::Ordinary, Target::ANewName, "close:EDQUOT", false, false,
         false, NotEnoughSpace},
        {"an I/O error at the write", Disk::Ordinary, Target::OverTheOldFile, "write:EIO", false,
         false, false, "Input/output error."},
        {"an I/O error at the sync", Disk::Ordinary, Target::ANewName, "fsync:EIO", false, false,
         false, "Input/output error."},
        {"a folder nobody may write, a new name", Disk::Ordinary, Target::ANewName, nullptr, true,
         true, false, "You do not have permission to save in this folder."},
        // The file may be written, but not replaced: it is never rewritten in its place.
        {"a folder nobody may write, over a file", Disk::Ordinary, Target::OverTheOldFile, nullptr,
         true, true, false, "You do not have permission to save in this folder."},
        {"a read-only file", Disk::Ordinary, Target::OverTheOldFile, nullptr, true, false, true,
         "The file is read-only."},
        {"a name too long", Disk::Ordinary, Target::ANameTooLong, nullptr, false, false, false,
         "File name too long."},
    };
}

QByteArray WithPlatformLineEnds(QByteArray text) {
    return text;
}

QStringList FaultEnvironment(const char* fault, const QString& folder) {
    // The loader parts LD_PRELOAD at blanks, which a build folder's path may hold; a
    // bare file name is looked up in LD_LIBRARY_PATH, which is parted at colons only.
    const QFileInfo library(QStringLiteral(JUMBLORE_FAULT_LIBRARY));
    return {QStringLiteral("LD_PRELOAD=%1").arg(library.fileName()),
            QStringLiteral("LD_LIBRARY_PATH=%1").arg(library.absolutePath()),
            QStringLiteral("JUMBLORE_FAULT=%1").arg(fault),
            QStringLiteral("JUMBLORE_FAULT_FOLDER=%1").arg(QFileInfo(folder).canonicalFilePath())};
}

bool HandToNobody(const QString& testFolder, const QStringList& owned) {
    if (::chmod(QFile::encodeName(testFolder).constData(), 0755) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    for (const QString& path : owned)
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            return false;
    return true;
}
