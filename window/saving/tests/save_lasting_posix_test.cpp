// Saving on POSIX systems as the disk sees it: the calls a save makes on the folder and
// in what order, a folder that cannot be synced, and saves killed at every moment.
// The child saves through a preloaded library (test_support/fault_injection.cpp) that
// tells each call it makes there, holds up its syncs and kills it when asked.

#include "save_test_support.h"
#include "window_test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

constexpr const char* NewText = "the new text\nof the save\n";

enum class Target { OverTheOldFile, ANewName };

// What a save leaves in its folder: "old.txt" as it was or with the new text, and
// "new.txt" with the new text or not at all.
enum class Left { TheOldFile, TheNewText, TheOldFileAndTheNewOne };

// The row's folder, holding "old.txt" with OldText(), and where its child saves to.
struct SaveFolder {
    QTemporaryDir folder;
    QTemporaryDir logs; // the library's log, apart from what it watches
    QString old = folder.filePath(QStringLiteral("old.txt"));
    QString log = logs.filePath(QStringLiteral("calls"));

    bool Made() const { return folder.isValid() && logs.isValid() && WriteFile(old, OldText()); }
    QString Path(Target target) const {
        return target == Target::OverTheOldFile ? old : folder.filePath(QStringLiteral("new.txt"));
    }
    // The child's environment: English whatever the shell's languages, the library
    // watching the folder, and `more`.
    static QFileInfo FaultLibrary() { return QFileInfo(QStringLiteral(JUMBLORE_FAULT_LIBRARY)); }
    QStringList Environment(const QStringList& more = {}) const {
        return QStringList{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANGUAGE="),
                           // By its file name: the loader parts LD_PRELOAD at blanks.
                           QStringLiteral("LD_PRELOAD=%1").arg(FaultLibrary().fileName()),
                           QStringLiteral("LD_LIBRARY_PATH=%1").arg(FaultLibrary().absolutePath()),
                           QStringLiteral("JUMBLORE_FAULT_FOLDER=%1")
                               .arg(QFileInfo(folder.path()).canonicalFilePath()),
                           QStringLiteral("JUMBLORE_FAULT_LOG=%1").arg(log),
                           QStringLiteral("JUMBLORE_TEST_SAVE_TEXT=%1").arg(NewText)} +
               more;
    }
    QStringList Calls() const {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Empty when the folder holds what `left` says and nothing else; otherwise what it
    // holds.
    QString Differs(Left left) const {
        const QStringList names = Listing(folder.path());
        const QByteArray oldBytes = Contents(old);
        const QByteArray newBytes = Contents(folder.filePath(QStringLiteral("new.txt")));
        const bool as = [&] {
            switch (left) {
            case Left::TheOldFile:
                return names == QStringList{"old.txt"} && oldBytes == OldText();
            case Left::TheNewText:
                return names == QStringList{"old.txt"} && oldBytes == NewText;
            case Left::TheOldFileAndTheNewOne:
                return names == QStringList{"new.txt", "old.txt"} && oldBytes == OldText() &&
                       newBytes == NewText;
            }
            return false;
        }();
        if (as)
            return {};
        return QStringLiteral("%1; old.txt %2")
            .arg(names.join(QLatin1Char(' ')), oldBytes == OldText() ? "as it was"
                                               : oldBytes == NewText ? "with the new text"
                                                                     : "with other bytes");
    }
};

// Whether the folder's file system makes unnamed files, which a save needs to leave
// nothing behind when it is killed.
bool HasUnnamedFiles(const QString& folder) {
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

QProcessEnvironment WithVariables(const QStringList& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    return variables;
}

// What the child that saves to `path` printed, or that it was killed.
QString SavedInChild(const QString& path, const QStringList& environment) {
    QProcess child;
    child.setProcessEnvironment(WithVariables(environment));
    child.start(TestProgram(QStringLiteral("window_save_child")), {path});
    if (!child.waitForFinished(60000))
        return QStringLiteral("the child did not finish");
    if (child.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("the child was killed");
    if (child.exitCode() != 0)
        return QStringLiteral("the child failed: %1").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardOutput());
}

struct KilledSave {
    const char* name;
    Target target;
    int killAt; // the call, counted from 1 in the order aSaveMakesItsCallsInOrder shows
    Left left;
};

// A kill at the start of each call of a save, and once none is left. Over an old file
// the one moment left out is the start of the rename, just after the new file has been
// linked in under a name of its own: no call puts an unnamed file over another, so a
// kill there, and only there, leaves that name behind.
const KilledSave KilledSaves[] = {
    {.name = "over the old file, as the unnamed file is made",
     .target = Target::OverTheOldFile,
     .killAt = 1,
     .left = Left::TheOldFile},
    {.name = "over the old file, as it takes the old one's mode",
     .target = Target::OverTheOldFile,
     .killAt = 2,
     .left = Left::TheOldFile},
    {.name = "over the old file, at the write",
     .target = Target::OverTheOldFile,
     .killAt = 3,
     .left = Left::TheOldFile},
    {.name = "over the old file, at the sync",
     .target = Target::OverTheOldFile,
     .killAt = 4,
     .left = Left::TheOldFile},
    {.name = "over the old file, at the close's check",
     .target = Target::OverTheOldFile,
     .killAt = 5,
     .left = Left::TheOldFile},
    {.name = "over the old file, at the link",
     .target = Target::OverTheOldFile,
     .killAt = 6,
     .left = Left::TheOldFile},
    {.name = "over the old file, at the close",
     .target = Target::OverTheOldFile,
     .killAt = 8,
     .left = Left::TheNewText},
    {.name = "over the old file, at the folder's sync",
     .target = Target::OverTheOldFile,
     .killAt = 9,
     .left = Left::TheNewText},
    {.name = "over the old file, at the folder's close",
     .target = Target::OverTheOldFile,
     .killAt = 10,
     .left = Left::TheNewText},
    {.name = "over the old file, never",
     .target = Target::OverTheOldFile,
     .killAt = 11,
     .left = Left::TheNewText},
    {.name = "a new name, as the unnamed file is made",
     .target = Target::ANewName,
     .killAt = 1,
     .left = Left::TheOldFile},
    {.name = "a new name, at the write",
     .target = Target::ANewName,
     .killAt = 2,
     .left = Left::TheOldFile},
    {.name = "a new name, at the sync",
     .target = Target::ANewName,
     .killAt = 3,
     .left = Left::TheOldFile},
    {.name = "a new name, at the close's check",
     .target = Target::ANewName,
     .killAt = 4,
     .left = Left::TheOldFile},
    {.name = "a new name, at the link",
     .target = Target::ANewName,
     .killAt = 5,
     .left = Left::TheOldFile},
    {.name = "a new name, at the close",
     .target = Target::ANewName,
     .killAt = 6,
     .left = Left::TheOldFileAndTheNewOne},
    {.name = "a new name, at the folder's sync",
     .target = Target::ANewName,
     .killAt = 7,
     .left = Left::TheOldFileAndTheNewOne},
    {.name = "a new name, at the folder's close",
     .target = Target::ANewName,
     .killAt = 8,
     .left = Left::TheOldFileAndTheNewOne},
    {.name = "a new name, never",
     .target = Target::ANewName,
     .killAt = 9,
     .left = Left::TheOldFileAndTheNewOne},
};

// How long the held-up sync of a file lasts, and the moments after its start at which
// the child is killed from outside, from within the sync to past its end.
constexpr int HeldSyncMilliseconds = 150;
constexpr int KillDelaysMilliseconds[] = {0, 2, 10, 40, 100, 140, 148, 152, 160, 200};

} // namespace

class SaveLastingPosixTest : public QObject {
    Q_OBJECT

private slots:
    void aSaveMakesItsCallsInOrder_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("contents");
        // An unnamed file that has the old one's mode and the new bytes, synced, then
        // linked in and renamed over the old file; then the folder is synced.
        QTest::newRow("over the old file")
            << int(Target::OverTheOldFile) << QString()
            << QStringList{"open unnamed", "fchmod file", "write file", "fsync file",
                           "close file",   "link",        "rename",     "close file",
                           "fsync folder", "close folder"}
            << "old.txt";
        // A new name is linked straight in: no other name ever exists.
        QTest::newRow("a new name")
            << int(Target::ANewName) << QString()
            << QStringList{"open unnamed", "write file", "fsync file",   "close file",
                           "link",         "close file", "fsync folder", "close folder"}
            << "new.txt";
        // Where the file system makes no unnamed file, a named one takes its place.
        QTest::newRow("over the old file, without unnamed files")
            << int(Target::OverTheOldFile) << QStringLiteral("open-unnamed:EOPNOTSUPP")
            << QStringList{"open unnamed", "open named",   "fchmod file",
                           "write file",   "fsync file",   "close file",
                           "rename",       "fsync folder", "close folder"}
            << "old.txt";
    }

    void aSaveMakesItsCallsInOrder() {
        QFETCH(int, target);
        QFETCH(QString, fault);
        QFETCH(QStringList, calls);
        QFETCH(QString, contents);
        const SaveFolder save;
        QVERIFY(save.Made());
        QStringList faults;
        if (!fault.isEmpty())
            faults << QStringLiteral("JUMBLORE_FAULT=%1").arg(fault);
        const QString path = save.Path(Target(target));
        QCOMPARE(SaveInChild(path, save.Environment(faults)), QStringLiteral("carried on\n"));
        QCOMPARE(save.Calls(), calls);
        QCOMPARE(Contents(save.folder.filePath(contents)), QByteArray(NewText));
    }

    // The new file has taken the old one's name, but may not last: the warning says
    // so as for any other save that failed.
    void aFolderThatCannotBeSyncedIsReported_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("an I/O error") << "fsync-folder:EIO"
                                      << "Input/output error.";
        QTest::newRow("no room") << "fsync-folder:ENOSPC"
                                 << "There is not enough space on the disk.";
    }

    void aFolderThatCannotBeSyncedIsReported() {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        const SaveFolder save;
        QVERIFY(save.Made());
        QCOMPARE(SaveInChild(save.old, save.Environment({"JUMBLORE_FAULT=" + fault})),
                 WarningSeen(save.old, cause));
        QCOMPARE(save.Calls().filter(QStringLiteral("fsync folder")), QStringList{"fsync folder"});
        QCOMPARE(save.Differs(Left::TheNewText), QString());
    }

    void aSaveKilledAtAnyCallLeavesTheOldFileOrTheNew_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(KilledSaves)); ++row)
            QTest::newRow(KilledSaves[row].name) << row;
    }

    void aSaveKilledAtAnyCallLeavesTheOldFileOrTheNew() {
        QFETCH(int, row);
        const KilledSave& killed = KilledSaves[row];
        const SaveFolder save;
        QVERIFY(save.Made());
        if (!HasUnnamedFiles(save.folder.path()))
            QSKIP("the test's folder is on a file system without unnamed files (O_TMPFILE)");
        const QString seen = SavedInChild(
            save.Path(killed.target),
            save.Environment({QStringLiteral("JUMBLORE_FAULT_KILL_AT=%1").arg(killed.killAt)}));
        const bool finished = seen == QStringLiteral("carried on\n");
        QCOMPARE(finished, killed.killAt > int(save.Calls().size()));
        if (!finished)
            QCOMPARE(seen, QStringLiteral("the child was killed"));
        QCOMPARE(save.Differs(killed.left), QString());
    }

    // Killed from outside while a slow disk holds its sync up, or a moment after.
    void aSaveKilledWhileItsSyncIsHeldUpLeavesTheOldFileOrTheNew_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("delay");
        for (const int delay : KillDelaysMilliseconds) {
            QTest::addRow("over the old file, %d ms into the sync", delay)
                << int(Target::OverTheOldFile) << delay;
            QTest::addRow("a new name, %d ms into the sync", delay)
                << int(Target::ANewName) << delay;
        }
    }

    void aSaveKilledWhileItsSyncIsHeldUpLeavesTheOldFileOrTheNew() {
        QFETCH(int, target);
        QFETCH(int, delay);
        const SaveFolder save;
        QVERIFY(save.Made());
        if (!HasUnnamedFiles(save.folder.path()))
            QSKIP("the test's folder is on a file system without unnamed files (O_TMPFILE)");
        QProcess child;
        child.setProcessEnvironment(WithVariables(save.Environment(
            {QStringLiteral("JUMBLORE_FAULT_SLOW_SYNC=%1").arg(HeldSyncMilliseconds)})));
        child.start(TestProgram(QStringLiteral("window_save_child")), {save.Path(Target(target))});
        QVERIFY(child.waitForStarted());
        QDeadlineTimer deadline(60000);
        while (!save.Calls().contains(QStringLiteral("fsync file")) &&
               child.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY2(save.Calls().contains(QStringLiteral("fsync file")),
                 "the child never synced its file");
        QThread::msleep(static_cast<unsigned long>(delay));
        child.kill();
        QVERIFY(child.waitForFinished(60000));
        const QString onlyOld = save.Differs(Left::TheOldFile);
        const QString onlyNew =
            save.Differs(Target(target) == Target::OverTheOldFile ? Left::TheNewText
                                                                  : Left::TheOldFileAndTheNewOne);
        QVERIFY2(onlyOld.isEmpty() || onlyNew.isEmpty(), qPrintable(onlyOld));
    }
};

int RunSuite(int argc, char** argv) {
    SaveLastingPosixTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_lasting_posix_test.moc"
