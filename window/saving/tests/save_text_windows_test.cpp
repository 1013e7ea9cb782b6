// Saving on Windows: a file that another program holds.

#include "save_test_support.h"
#include "window_test_support.h"

#include <QTest>
#include <windows.h>

class SaveTextWindowsTest : public SaveFixture {
    Q_OBJECT

private slots:
    // Windows has no write permission on a folder that a test could take away; a file
    // that another program holds without sharing refuses to be replaced the same way.
    void aFileHeldByAnotherProgramIsNotReplaced() {
        const QString existing = WriteSample("held.txt", "kept");
        const HANDLE held =
            ::CreateFileW(reinterpret_cast<const wchar_t*>(existing.utf16()), GENERIC_READ, 0,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const QString seen = SaveInChild(existing);
        ::CloseHandle(held);
        QCOMPARE(seen, WarningSeen(existing, QStringLiteral("Access denied.")));
        QCOMPARE(Contents(existing), QByteArray("kept"));
    }
};

int RunSuite(int argc, char** argv) {
    SaveTextWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_text_windows_test.moc"
