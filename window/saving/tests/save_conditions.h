#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Where a row saves, beside the old file "old.txt" in the row's folder.
enum class Target { OverTheOldFile, ANewName, InAMissingFolder, AFolder, ANameTooLong };
// Where the row's folder is: the test's own, or one of the small disks made for it.
enum class Disk { Ordinary, Full, ReadOnly };

struct FailedSave {
    const char* name;
    Disk disk;
    Target target;
    // The child's situation, the ordinary one unless a row says otherwise: a fault made
    // by the preloaded library, becoming nobody, a folder nobody may write, an old file
    // nobody may write.
    const char* fault = nullptr;
    bool asNobody = false;
    bool lockedFolder = false;
    bool readOnlyOldFile = false;
    // The cause as the warning words it; %1 is the folder or file it names.
    const char* cause;
};

inline constexpr const char* NotEnoughSpace = "There is not enough space on the disk.";

// Every way a save can fail: each keeps the old file, leaves nothing, and says why.
// The full disk's, this system's own (PlatformFailedSaves), and the names that no
// save can take anywhere.
extern const std::vector<FailedSave> FailedSaves;
std::vector<FailedSave> PlatformFailedSaves();

// The line ends a saved file has on this system.
QByteArray WithPlatformLineEnds(QByteArray text);

// What the child's environment needs for the preloaded library to make `fault` happen
// to the files in `folder`.
QStringList FaultEnvironment(const char* fault, const QString& folder);

// Lets an unprivileged child into `testFolder`, and makes `owned` (in it) its own
// where the test runs as root; false if that was refused.
bool HandToNobody(const QString& testFolder, const QStringList& owned);
