// "Save Text As…": what it offers, what it writes and how it fails.

#include "form_fixture.h"
#include "platform/save_conditions.h"
#include "save_text.h"
#include "window_test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The status of a child that could not drop its privileges.
constexpr int CannotSetUp = 3;

// Saves the memo to `path` in a child test process with `environment` added, answers
// the save's warning with OK, and returns what the child saw.
QString SaveInChild(const QString& path, const QStringList& environment = {}) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("JUMBLORE_TEST_SAVE_CHILD", path);
    // Only the first equals sign divides name from value, so "A=b=c" sets A to "b=c".
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(variables);
    // The child is this same executable without arguments; the variable set above tells it what to
    // do and where to save.
    child.start(QCoreApplication::applicationFilePath(), {});
    // Also false when the child never started.
    if (!child.waitForFinished(60000))
        return QStringLiteral("the child did not finish");
    // Told apart from the other exit codes because the caller skips its row on this answer, while
    // any other failure must fail the test.
    if (child.exitCode() == CannotSetUp)
        return QStringLiteral("cannot set up");
    if (child.exitCode() != 0)
        return QStringLiteral("the child failed: %1").arg(child.exitCode());
    // Windows may end the child's lines with \r\n; without the \r one expected text serves every
    // platform.
    return QString::fromUtf8(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

// What the child reports for a save to `path` that failed for `cause`: the save's own
// warning, naming the file and then the cause, and the window carrying on.
QString WarningSeen(const QString& path, const QString& cause) {
    // Both arguments go in at once, so a path that itself holds "%2" is not filled in a second
    // time.
    return QStringLiteral("dialog: The text could not be saved as \u201C%1\u201D.||%2\n"
                          "a warning with OK\ncarried on\n")
        .arg(QDir::toNativeSeparators(path), cause);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable file gives a text that no test expects, so the comparison fails and its
    // message shows why.
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot be read)";
    return file.readAll();
}

QStringList Listing(const QString& folder) {
    // Hidden and system entries count too, so that a leftover with a leading dot or a dangling
    // link is seen.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The 1,892 bytes of the file that a failed save must leave as it was.
QByteArray OldText() {
    QByteArray text;
    // The loop ends after 77 lines at 1,916 bytes: 9 lines of 24 bytes and 68 of 25. The cut to
    // 1,891 leaves exactly 76 lines, and the newline added last makes it 1,892.
    for (int line = 1; text.size() < 1892; ++line)
        text += QByteArray("line ") + QByteArray::number(line) + " of the file kept\n";
    text.truncate(1891);
    return text + '\n';
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes to a file "filler" until the disk has no room left; false if it never fills.
bool Fill(const QString& folder) {
    // Unbuffered, so that each block goes to the system at once and the first short write tells
    // that the disk is full. The filler stays there when this returns, and the caller counts it
    // among the files it expects.
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    // The limit is 51,200,000 bytes, so a disk that is larger than meant ends the loop instead of
    // being filled.
    for (int blocks = 0; blocks < 100000; ++blocks)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

#if !defined(Q_OS_WIN)
// The owner, group and others' bits, as `ls -l` shows them.
int Mode(const QString& path) {
    struct stat info {};
    // A failed stat gives -1, which no mode equals.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}
#endif

} // namespace

class SaveTextTest : public FormFixture {
    Q_OBJECT

private slots:
    // This slot hides the fixture's of the same name, so it has to call it. The choosers set by
    // the tests capture their local variables by reference and must not outlive the test.
    void cleanup() {
        SaveFileDialog::RestoreChooser();
        FormFixture::cleanup();
    }

    void savesWhatTheMemoShowsWithTheUsersEdits() {
        const QString sample = WriteSample("accents.txt", "le café de l’été αβγ ");
        LoadFile(sample);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        Memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Memo(), QStringLiteral(" edited"));
        Memo()->insertPlainText(QStringLiteral(" — ü"));
        const QString shown = Memo()->toPlainText();
        // The accented letter comes from the sample, so it has passed through loading and
        // generating before the save is tried.
        QVERIFY(shown.contains(QStringLiteral("é")));

        QString offered;
        const QString target = folder_.filePath("saved.txt");
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return target;
        });
        // The save is over when the key click returns, which is why the file can be read straight
        // after it.
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);

        // The suggestion lies in the folder that the sample was loaded from.
        QCOMPARE(offered, QDir(folder_.path()).filePath("jumblore.txt"));
        QCOMPARE(Contents(target), WithPlatformLineEnds(shown.toUtf8()));
        // Read back as UTF-8, it is the memo's text again.
        QCOMPARE(QString::fromUtf8(Contents(target)).replace("\r\n", "\n"), shown);
    }

    void replacesAnExistingFileWhole() {
        // The old file is far longer than the new text of 10 characters, so a save that wrote over
        // its start without cutting it would leave a tail of x.
        const QString target = WriteSample("existing.txt", QByteArray(10000, 'x'));
        Memo()->setPlainText(QStringLiteral("short\ntext"));
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) { return target; });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Contents(target), WithPlatformLineEnds("short\ntext"));
        QVERIFY(!QApplication::activeModalWidget());
        // Nothing of the save is left beside it.
        QCOMPARE(Listing(folder_.path()).filter(QStringLiteral(".tmp")), QStringList{});
    }

    void cancellingWritesNothing() {
        const QStringList before = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        int asked = 0;
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) {
            // The count proves that the chooser was reached: without it, a shortcut that did
            // nothing would pass as well. An empty path stands for the user's cancelling.
            ++asked;
            return QString();
        });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void offeredInTheMemosMenuWheneverItHoldsText() {
        auto* action = form_->findChild<QAction*>("actionSaveTextAs");
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), QStringLiteral("Save Text As\u2026"));
        QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Save));
        QVERIFY(action->isEnabled()); // the help text
        Memo()->setPlainText(QString());
        QVERIFY(!action->isEnabled());
        int asked = 0;
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) {
            ++asked;
            return QString();
        });
        // The memo is empty and the action disabled, so its shortcut must not bring up the
        // chooser.
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 0);
        QTest::keyClicks(Memo(), QStringLiteral("a"));
        QVERIFY(action->isEnabled());

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    Memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Memo()->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        // The menu may appear only after the event loop has run, so the search is repeated until
        // it is found or the time is up.
        QTRY_VERIFY((menu = Memo()->findChild<QMenu*>("OutputMemoMenu")) != nullptr);
        QVERIFY(menu->actions().contains(action));
        QVERIFY(menu->actions().size() > 2); // the memo's own entries stay
        menu->close();
    }

    void aFailedSaveKeepsTheOldFileLeavesNothingAndSaysWhy_data() {
        QTest::addColumn<int>("row");
        // A row carries only its index into FailedSaves; the test looks up the rest, so the struct
        // need not be known to Qt's meta-type system.
        for (int row = 0; row < int(std::size(FailedSaves)); ++row)
            QTest::newRow(FailedSaves[row].name) << row;
    }

    // Sets up a folder in which the save must fail, lets a child process try it, undoes the
    // conditions and only then checks the warning, the old file and the folder's contents. The
    // order of the setup matters: files are made first, and permissions, a full disk or a
    // read-only mount come after, since they would stop the files from being made.
    void aFailedSaveKeepsTheOldFileLeavesNothingAndSaysWhy() {
        QFETCH(int, row);
        const FailedSave& save = FailedSaves[row];
        QString disk = folder_.path();
        if (save.disk != Disk::Ordinary) {
            disk = qEnvironmentVariable(save.disk == Disk::Full ? "JUMBLORE_TEST_FULL_DISK"
                                                                : "JUMBLORE_TEST_READ_ONLY_DISK");
            if (disk.isEmpty())
                QSKIP("needs a small disk of its own: run by on_small_disks.sh, as the test "
                      "window_saves_safely_on_small_disks does");
        }
        const QString folder = QDir(disk).filePath(QStringLiteral("row-%1").arg(row));
        QVERIFY(QDir().mkpath(folder));
        const QString old = QDir(folder).filePath("old.txt");
        QVERIFY(WriteFile(old, OldText()));
        // Grows with whatever the setup adds, to become the exact contents expected after the
        // save.
        QStringList listing{"old.txt"};
        QString path;
        QString place;
        // The save is given path, and the warning's cause may name place. They differ only for the
        // missing folder, where the cause names the folder and not the file in it.
        switch (save.target) {
        case Target::OverTheOldFile:
            path = place = old;
            break;
        case Target::ANewName:
            path = place = QDir(folder).filePath("new.txt");
            break;
        case Target::InAMissingFolder:
            place = QDir(folder).filePath("missing");
            path = QDir(place).filePath("new.txt");
            break;
        case Target::AFolder:
            path = place = QDir(folder).filePath("sub");
            QVERIFY(QDir().mkdir(place));
            listing << "sub";
            break;
        case Target::ANameTooLong:
            // The name has 304 characters, past the 255 that common file systems allow.
            path = place = QDir(folder).filePath(QString(300, QLatin1Char('n')) + ".txt");
            break;
        }

        QStringList environment;
        if (save.fault != nullptr)
            environment << FaultEnvironment(save.fault, folder);
        if (save.asNobody) {
            // Only the child is asked to change its user; this process stays as it is and can undo
            // the conditions afterwards.
            environment << QStringLiteral("JUMBLORE_TEST_SAVE_AS_NOBODY=1");
            QVERIFY(HandToNobody(folder_.path(), {folder, old}));
        }
        if (save.readOnlyOldFile)
            QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadUser |
                                                   QFile::ReadGroup | QFile::ReadOther));
        // Read after the change above, so that a file made read-only is also expected to stay
        // read-only.
        const QFile::Permissions oldPermissions = QFile::permissions(old);
        // Reading and entering the folder stay allowed, but nothing can be created, renamed or
        // removed in it.
        if (save.lockedFolder)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        if (save.disk == Disk::Full) {
            // Filled last, when everything else that needs room has been written.
            QVERIFY2(Fill(folder), "the small disk never filled");
            listing << "filler";
        }
        if (save.disk == Disk::ReadOnly &&
            QProcess::execute("mount", {"-o", "remount,ro", disk}) != 0)
            QSKIP("the small disk cannot be made read-only here");

        const QString seen = SaveInChild(path, environment);

        // The conditions are undone before the outcome is checked, because a failing check or a
        // skip leaves the test at once, and a disk still read-only would spoil the rows after it.
        if (save.disk == Disk::ReadOnly)
            QCOMPARE(QProcess::execute("mount", {"-o", "remount,rw", disk}), 0);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (seen == QStringLiteral("cannot set up"))
            QSKIP("cannot become an unprivileged user here (no right to change user)");
        QString cause = QString::fromUtf8(save.cause);
        // Causes without a placeholder are left alone, as arg would print a warning for them.
        if (cause.contains(QStringLiteral("%1")))
            cause = cause.arg(QDir::toNativeSeparators(place));
        QCOMPARE(seen, WarningSeen(path, cause));
        QCOMPARE(Contents(old), OldText());
        QCOMPARE(QFile::permissions(old), oldPermissions);
        // Entries were added in the order of the setup, while Listing returns them by name: with a
        // full disk, "filler" has to come before "old.txt".
        listing.sort();
        QCOMPARE(Listing(folder), listing);
        // Comes after the permissions were compared, and is needed because Windows does not delete
        // a read-only file.
        QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
        // The small disks are shared by their rows.
        if (save.disk != Disk::Ordinary)
            QVERIFY(QDir(folder).removeRecursively());
    }

#if defined(Q_OS_WIN)
    // Windows has no write permission on a folder that a test could take away; a file
    // that another program holds without sharing refuses to be replaced the same way.
    void aFileHeldByAnotherProgramIsNotReplaced() {
        const QString existing = WriteSample("held.txt", "kept");
        // The share mode of 0 keeps everyone else from opening the file while the handle is open.
        // It is closed before the checks, as Contents could not read the file either.
        const HANDLE held =
            ::CreateFileW(reinterpret_cast<const wchar_t*>(existing.utf16()), GENERIC_READ, 0,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const QString seen = SaveInChild(existing);
        ::CloseHandle(held);
        QCOMPARE(seen, WarningSeen(existing, QStringLiteral("Access denied.")));
        QCOMPARE(Contents(existing), QByteArray("kept"));
    }
#else
    // Replacing a file keeps its mode, which need not be what a new file would get.
    void replacingAFileKeepsItsPermissions() {
        const QString target = WriteSample("mode.txt", OldText());
        // With 0604 others may read and the group may not. A new file under the usual umask of 022
        // would get 0644, so a mode that was not carried over shows.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0604) == 0);
        Memo()->setPlainText(QStringLiteral("new text"));
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) { return target; });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Contents(target), QByteArray("new text"));
        QCOMPARE(Mode(target), 0604);
    }

    // A link, to a file or to a name not there yet, is written through: its target
    // gets the text, and the link stays a link to it.
    void savingThroughASymbolicLinkWritesItsTarget() {
        // A folder apart from the fixture's, which already holds cat.txt, so that the listings at
        // the end can be exact.
        QTemporaryDir links;
        QVERIFY(links.isValid());
        const QDir folder(links.path());
        QVERIFY(WriteFile(folder.filePath("target.txt"), OldText()));
        QVERIFY(QDir().mkdir(folder.filePath("sub")));
        // A relative target counts from the link's own folder: chain.txt leads to
        // sub/to-target.txt, and from sub, ../target.txt is the file at the top.
        QVERIFY(QFile::link("../target.txt", folder.filePath("sub/to-target.txt")));
        QVERIFY(QFile::link("sub/to-target.txt", folder.filePath("chain.txt")));
        // Nothing is named later.txt yet, so this link dangles until the second save creates its
        // target.
        QVERIFY(QFile::link("later.txt", folder.filePath("to-later.txt")));

        const struct {
            const char* link;
            const char* target;
            const char* text;
        } saves[] = {
            {"chain.txt", "target.txt", "through two links"},
            {"to-later.txt", "later.txt", "to a name not there yet"},
        };
        for (const auto& save : saves) {
            Memo()->setPlainText(QString::fromUtf8(save.text));
            SaveFileDialog::ReplaceChooser(
                [&](QWidget*, const QString&) { return folder.filePath(save.link); });
            QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
            // These texts have no line breaks and only ASCII characters, so the bytes in the file
            // equal the literal.
            QCOMPARE(Contents(folder.filePath(save.target)), QByteArray(save.text));
            QVERIFY(QFileInfo(folder.filePath(save.link)).isSymLink());
        }
        // Only one step is resolved here, which shows that the first link still leads to the
        // second and was not pointed straight at the file.
        QCOMPARE(QFile::symLinkTarget(folder.filePath("chain.txt")),
                 folder.filePath("sub/to-target.txt"));
        // Besides the links and folders made above there is only later.txt, so no temporary file
        // stayed behind, neither here nor beside the link in sub.
        QCOMPARE(Listing(links.path()),
                 (QStringList{"chain.txt", "later.txt", "sub", "target.txt", "to-later.txt"}));
        QCOMPARE(Listing(folder.filePath("sub")), QStringList{"to-target.txt"});
    }
#endif
};

int RunSaveTextTests(int argc, char** argv) {
    SaveTextTest test;
    // The result is the number of failed tests, 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "save_text_test.moc"
