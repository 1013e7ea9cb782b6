// "Save Text As…": what it offers, what it writes and how it fails.

#include "saving/save_text.h"
#include "form_fixture.h"
#include "save_conditions.h"
#include "save_test_support.h"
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

namespace {

// Writes to a file "filler" until the disk has no room left; false if it never fills.
bool Fill(const QString& folder) {
    // Unbuffered, so that each block reaches the system at once and a full disk shows in that
    // write. The loop gives up after 100,000 blocks of 512 bytes, 51,200,000 bytes in all. The
    // filler stays behind to keep the disk full.
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    for (int blocks = 0; blocks < 100000; ++blocks)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

} // namespace

// Successful and cancelled saves run in this process, with Ctrl+S sent to the memo and a lambda
// standing in for the file chooser. Failing saves run in a child, so the changed environment
// touches only the child, which answers the warning and reports it.
class SaveTextTest : public SaveFixture {
    Q_OBJECT

private slots:
    void savesWhatTheMemoShowsWithTheUsersEdits() {
        const QString sample = WriteSample("accents.txt", "le café de l’été αβγ ");
        LoadFile(sample);
        QTest::mouseClick(Generate(), Qt::LeftButton);
        Memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Memo(), QStringLiteral(" edited"));
        Memo()->insertPlainText(QStringLiteral(" — ü"));
        // Taken before the save, as the measure for the file: generated, typed and inserted
        // non-ASCII text together.
        const QString shown = Memo()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("é")));

        QString offered;
        const QString target = folder_.filePath("saved.txt");
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return target;
        });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);

        // The offer does not take the name of the loaded accents.txt.
        QCOMPARE(offered, QDir(folder_.path()).filePath("jumblore.txt"));
        QCOMPARE(Contents(target), WithPlatformLineEnds(shown.toUtf8()));
        // Read back as UTF-8, it is the memo's text again.
        QCOMPARE(QString::fromUtf8(Contents(target)).replace("\r\n", "\n"), shown);
    }

    void replacesAnExistingFileWhole() {
        // Far longer than the ten characters saved over it, so writing without cutting the file
        // would leave a tail of x.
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
        // An empty name stands for a cancel. The count proves that the chooser was reached, since
        // a shortcut that did nothing would leave the folder unchanged too.
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) {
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
        // A disabled action ignores its shortcut, so the chooser is not called.
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 0);
        QTest::keyClicks(Memo(), QStringLiteral("a"));
        QVERIFY(action->isEnabled());

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    Memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Memo()->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        // The menu may appear only after the event loop runs, so the search is repeated until it
        // succeeds or times out.
        QTRY_VERIFY((menu = Memo()->findChild<QMenu*>("OutputMemoMenu")) != nullptr);
        QVERIFY(menu->actions().contains(action));
        QVERIFY(menu->actions().size() > 2); // the memo's own entries stay
        menu->close();
    }

    void aFailedSaveKeepsTheOldFileLeavesNothingAndSaysWhy_data() {
        QTest::addColumn<int>("row");
        // Each row carries only its index, which the test uses both to find the entry and to name
        // its folder.
        for (int row = 0; row < int(std::size(FailedSaves)); ++row)
            QTest::newRow(FailedSaves[row].name) << row;
    }

    // Sets up one table entry in a folder of its own, saves from a child, undoes what would block
    // later work, and then compares. The order of the setup matters: files are written first, then
    // permissions are taken away, the disk is filled, and last it is made read-only.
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
        QStringList listing{"old.txt"};
        // The child saves to path, while place is what the cause names. They differ only for a
        // missing folder: path ends in missing/new.txt, place in missing.
        QString path;
        QString place;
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
            // 304 characters, above the 255 that common file systems allow in one name.
            path = place = QDir(folder).filePath(QString(300, QLatin1Char('n')) + ".txt");
            break;
        }

        QStringList environment;
        if (save.fault != nullptr)
            environment << FaultEnvironment(save.fault, folder);
        if (save.asNobody) {
            environment << QStringLiteral("JUMBLORE_TEST_SAVE_AS_NOBODY=1");
            QVERIFY(HandToNobody(folder_.path(), {folder, old}));
        }
        if (save.readOnlyOldFile)
            QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadUser |
                                                   QFile::ReadGroup | QFile::ReadOther));
        // Read after the change above, so a file made read-only is expected to be read-only after
        // the save too.
        const QFile::Permissions oldPermissions = QFile::permissions(old);
        if (save.lockedFolder)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        // Filled only once the folder and the old file are on the disk, which would have no room
        // for them afterwards.
        if (save.disk == Disk::Full) {
            QVERIFY2(Fill(folder), "the small disk never filled");
            listing << "filler";
        }
        if (save.disk == Disk::ReadOnly &&
            QProcess::execute("mount", {"-o", "remount,ro", disk}) != 0)
            QSKIP("the small disk cannot be made read-only here");

        const QString seen = SaveInChild(path, environment);

        // Undone before the result is checked, because a failed check or a skip leaves the
        // function and would leave the disk read-only for the rows that follow.
        if (save.disk == Disk::ReadOnly)
            QCOMPARE(QProcess::execute("mount", {"-o", "remount,rw", disk}), 0);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (seen == QStringLiteral("cannot set up"))
            QSKIP("cannot become an unprivileged user here (no right to change user)");
        QString cause = QString::fromUtf8(save.cause);
        // Qt logs a warning when arg finds no placeholder to fill, so causes without one are left
        // alone.
        if (cause.contains(QStringLiteral("%1")))
            cause = cause.arg(QDir::toNativeSeparators(place));
        QCOMPARE(seen, WarningSeen(path, cause));
        QCOMPARE(Contents(old), OldText());
        QCOMPARE(QFile::permissions(old), oldPermissions);
        // Matches the sorted order of the folder listing: old.txt, filler becomes filler, old.txt.
        listing.sort();
        QCOMPARE(Listing(folder), listing);
        // Windows will not delete a read-only file, so write permission comes back before removal.
        QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
        // The small disks are shared by their rows.
        if (save.disk != Disk::Ordinary)
            QVERIFY(QDir(folder).removeRecursively());
    }
};

int RunSuite(int argc, char** argv) {
    SaveTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_text_test.moc"
