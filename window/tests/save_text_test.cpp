// "Save Text As…": what it offers, what it writes and how it fails.

#include "form_fixture.h"
#include "save_text.h"
#include "window_test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

// Saves the memo to `path` in a child test process, answers the error dialog with
// OK, and returns what the child saw.
// The status of a child that could not drop its privileges.
constexpr int CannotSetUp = 3;

QString SaveInChild(const QString& path) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("JUMBLORE_TEST_SAVE_CHILD", path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000))
        return QStringLiteral("the child did not finish");
    if (child.exitCode() == CannotSetUp)
        return QStringLiteral("cannot set up");
    if (child.exitCode() != 0)
        return QStringLiteral("the child failed: %1").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

// What the child reports for a save to `path` refused with "Access denied": the
// save's own warning, naming the file, and the window carrying on.
QString SaveFailureSeen(const QString& path) {
    return QStringLiteral("dialog: ") +
           SaveFailureText(path, QStringLiteral("Access denied")).replace('\n', '|') +
           QStringLiteral("\na warning with OK\ncarried on\n");
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot be read)";
    return file.readAll();
}

// The line ends a saved file has on this system.
QByteArray WithPlatformLineEnds(QByteArray text) {
#if defined(Q_OS_WIN)
    text.replace("\n", "\r\n");
#endif
    return text;
}

} // namespace

class SaveTextTest : public FormFixture {
    Q_OBJECT

private slots:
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
        QVERIFY(shown.contains(QStringLiteral("é")));

        QString offered;
        const QString target = folder_.filePath("saved.txt");
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return target;
        });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(offered, QDir(folder_.path()).filePath("jumblore.txt"));
        QCOMPARE(Contents(target), WithPlatformLineEnds(shown.toUtf8()));
        // Read back as UTF-8, it is the memo's text again.
        QCOMPARE(QString::fromUtf8(Contents(target)).replace("\r\n", "\n"), shown);
    }

    void replacesAnExistingFileWhole() {
        const QString target = WriteSample("existing.txt", QByteArray(10000, 'x'));
        Memo()->setPlainText(QStringLiteral("short\ntext"));
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) { return target; });
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Contents(target), WithPlatformLineEnds("short\ntext"));
    }

    void cancellingWritesNothing() {
        const QStringList before = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
        int asked = 0;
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
        QTest::keyClick(Memo(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 0);
        QTest::keyClicks(Memo(), QStringLiteral("a"));
        QVERIFY(action->isEnabled());

        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    Memo()->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Memo()->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = Memo()->findChild<QMenu*>("OutputMemoMenu")) != nullptr);
        QVERIFY(menu->actions().contains(action));
        QVERIFY(menu->actions().size() > 2); // the memo's own entries stay
        menu->close();
    }

#if defined(Q_OS_WIN)
    // Windows has no write permission on a folder that a test could take away; a file
    // that another program holds without sharing refuses to be replaced the same way.
    void aFileHeldByAnotherProgramIsAccessDenied() {
        const QString existing = WriteSample("held.txt", "kept");
        const HANDLE held =
            ::CreateFileW(reinterpret_cast<const wchar_t*>(existing.utf16()), GENERIC_READ, 0,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const QString seen = SaveInChild(existing);
        ::CloseHandle(held);
        QCOMPARE(seen, SaveFailureSeen(existing));
        QCOMPARE(Contents(existing), QByteArray("kept"));
    }
#else
    // Root writes anywhere, so the refusal is tried by an unprivileged child: the
    // window's own error dialog, and the window carries on after OK.
    void aFolderWithoutWritePermissionIsAccessDenied() {
        QVERIFY(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ExeGroup |
                                                          QFile::ExeOther | QFile::ReadOther));
        const QString locked = folder_.filePath("locked");
        QVERIFY(QDir().mkdir(locked));
        const QString target = QDir(locked).filePath("out.txt");
        const QString existing = QDir(locked).filePath("kept.txt");
        QFile keep(existing);
        QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("kept") == 4);
        keep.close();
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));

        for (const QString& path : {target, existing}) {
            const QString seen = SaveInChild(path);
            if (seen == QStringLiteral("cannot set up")) {
                QFile::setPermissions(locked,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("cannot become an unprivileged user here (no right to change user)");
            }
            QCOMPARE(seen, SaveFailureSeen(path));
        }
        QVERIFY(!QFile::exists(target));
        QCOMPARE(Contents(existing), QByteArray("kept"));
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
#endif
};

int RunSaveTextTests(int argc, char** argv) {
    SaveTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_text_test.moc"
