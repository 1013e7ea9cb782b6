#include "save_conditions.h"

std::vector<FailedSave> PlatformFailedSaves() {
    return {
        {"a read-only file", Disk::Ordinary, Target::OverTheOldFile, nullptr, false, false, true,
         "The file is read-only."},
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
