/*
 * Holds the failing saves tried on Windows, each with the cause its warning must name, and the
 * platform's answers to the setup steps the save test takes.
 */
#include "save_conditions.h"

namespace {

const char* const NotEnoughSpace = "There is not enough space on the disk.";

} // namespace

// The test puts a native path in place of %1: the missing folder itself, not the file inside it.
const std::vector<FailedSave> FailedSaves = {
    {"a full disk, over a file", Disk::Full, Target::OverTheOldFile, nullptr, false, false, false,
     NotEnoughSpace},
    {"a full disk, a new name", Disk::Full, Target::ANewName, nullptr, false, false, false,
     NotEnoughSpace},
    {"a read-only file", Disk::Ordinary, Target::OverTheOldFile, nullptr, false, false, true,
     "The file is read-only."},
    {"a folder that does not exist", Disk::Ordinary, Target::InAMissingFolder, nullptr, false,
     false, false, "The folder \u201C%1\u201D does not exist."},
    {"a name that is a folder", Disk::Ordinary, Target::AFolder, nullptr, false, false, false,
     "\u201C%1\u201D is a folder."},
};

// A text already ending its lines in \r\n would come out with \r\r\n.
QByteArray WithPlatformLineEnds(QByteArray text) {
    return text.replace("\n", "\r\n");
}

// No fault is made on Windows, nor anyone become: no row asks for either.
QStringList FaultEnvironment(const char*, const QString&) {
    return {};
}

bool HandToNobody(const QString&, const QStringList&) {
    return false;
}
