// Saving on POSIX systems: a replaced file's mode, and symbolic links.

#include "save_test_support.h"
#include "saving/save_text.h"
#include "window_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The owner, group and others' bits, as `ls -l` shows them.
int Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class SaveTextPosixTest : public SaveFixture {
    Q_OBJECT

private slots:
    // Replacing a file keeps its mode, which need not be what a new file would get.
    void replacingAFileKeepsItsPermissions() {
        const QString target = WriteSample("mode.txt", OldText());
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
        QTemporaryDir links;
        QVERIFY(links.isValid());
        const QDir folder(links.path());
        QVERIFY(WriteFile(folder.filePath("target.txt"), OldText()));
        QVERIFY(QDir().mkdir(folder.filePath("sub")));
        QVERIFY(QFile::link("../target.txt", folder.filePath("sub/to-target.txt")));
        QVERIFY(QFile::link("sub/to-target.txt", folder.filePath("chain.txt")));
        QVERIFY(QFile::link("later.txt", folder.filePath("to-later.txt")));

        const struct {
            const char* link;
            const char* target;
            const char* text;
        } saves[] = {
            {.link = "chain.txt", .target = "target.txt", .text = "through two links"},
            {.link = "to-later.txt", .target = "later.txt", .text = "to a name not there yet"},
        };
        for (const auto& save : saves) {
            Memo()->setPlainText(QString::fromUtf8(save.text));
            SaveFileDialog::ReplaceChooser(
                [&](QWidget*, const QString&) { return folder.filePath(save.link); });
            QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(Contents(folder.filePath(save.target)), QByteArray(save.text));
            QVERIFY(QFileInfo(folder.filePath(save.link)).isSymLink());
        }
        QCOMPARE(QFile::symLinkTarget(folder.filePath("chain.txt")),
                 folder.filePath("sub/to-target.txt"));
        QCOMPARE(Listing(links.path()),
                 (QStringList{"chain.txt", "later.txt", "sub", "target.txt", "to-later.txt"}));
        QCOMPARE(Listing(folder.filePath("sub")), QStringList{"to-target.txt"});
    }
};

int RunSuite(int argc, char** argv) {
    SaveTextPosixTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_text_posix_test.moc"
