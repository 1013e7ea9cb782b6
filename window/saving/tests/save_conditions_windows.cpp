#include "save_conditions.h"

std::vector<FailedSave> PlatformFailedSaves() {
    return {
        {.name = "a read-only file",
         .disk = Disk::Ordinary,
         .target = Target::OverTheOldFile,
         .readOnlyOldFile = true,
         .cause = "The file is read-only."},
    };
}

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
