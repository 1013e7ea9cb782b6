/*
 * Adds files and folders to those of FormFixture before each test and moves the whole process into
 * start_, so cleanup has to move it back.
 */
#include "dialog_folders_fixture.h"

#include "saving/save_text.h"

#include <QDir>
#include <QFile>
#include <QTest>

void DialogFoldersFixture::init() {
    FormFixture::init();
    WriteSample("NOTES", "names without a dot are files too");
    WriteSample("list.md", "- a list");
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("sub folder")));
    start_ = folder_.filePath(QStringLiteral("started from here"));
    QVERIFY(QDir().mkpath(start_));
    // Opening for writing creates each file, empty; the temporary QFile closes it at once.
    for (const char* name : {"here.txt", "README", "todo.txt"})
        QVERIFY(QFile(QDir(start_).filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(start_));
    OpenFileDialog::RestoreChooser();
    SaveFileDialog::RestoreChooser();
}

void DialogFoldersFixture::cleanup() {
    // Done first, since Windows refuses to delete a process's current folder.
    QDir::setCurrent(previous_);
    FormFixture::cleanup();
}
