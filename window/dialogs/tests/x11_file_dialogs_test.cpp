// The real Open and Save dialogs, not the tests' stand-ins, on an X server of the
// test's own: where each starts, with and without a sample, the name it suggests and
// the suffix it adds, the filters and the files it offers, read from the dialog itself;
// and that none of them writes a setting into the user's home.

#include "dialog_folders_fixture.h"
#include "modal_answer.h"
#include "saving/save_text.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// What a dialog showed.
struct Shown {
    QString title;
    QString directory;
    QStringList selectedFiles;
    QStringList nameFilters;
    QString selectedNameFilter;
    QString defaultSuffix;
    QStringList listed; // the names in its list, sorted
};

// The names the dialog's list shows, once it shows `expected` many or 10 s have passed:
// the folder is read in a thread of the toolkit's own.
QStringList Listed(QFileDialog* dialog, int expected) {
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr)
        return {QStringLiteral("(no list)")};
    QStringList names;
    if (!QTest::qWaitFor(
            [list, expected] { return list->model()->rowCount(list->rootIndex()) >= expected; },
            10000))
        qWarning("the dialog's list has fewer names than expected");
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names << list->model()->index(row, 0, list->rootIndex()).data().toString();
    names.sort();
    return names;
}

Shown Read(QFileDialog* dialog, int expected) {
    return {dialog->windowTitle(),   dialog->directory().absolutePath(), dialog->selectedFiles(),
            dialog->nameFilters(),   dialog->selectedNameFilter(),       dialog->defaultSuffix(),
            Listed(dialog, expected)};
}

// Every file and folder under `root`, as paths relative to it.
QStringList Contents(const QString& root) {
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

} // namespace

class X11FileDialogsTest : public DialogFoldersFixture {
    Q_OBJECT

    // Opens the dialog that `open` opens, reads it once its list shows `names` many, then
    // either types `typed` into its name field and presses Return, or (typed empty)
    // cancels it.
    Shown Answer(const std::function<void()>& open, int names, const QString& typed = QString()) {
        Shown shown;
        bool wasAFileDialog = false;
        {
            const ModalAnswer answering([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                wasAFileDialog = dialog != nullptr;
                if (dialog == nullptr) {
                    modal->close();
                    return;
                }
                shown = Read(dialog, names);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (typed.isEmpty() || name == nullptr) {
                    dialog->reject();
                    return;
                }
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, typed);
                QTest::keyClick(name, Qt::Key_Return);
            });
            open();
            if (!answering.Answered())
                qWarning("no dialog came up");
        }
        if (!wasAFileDialog)
            qWarning("the modal dialog was not the toolkit's file dialog");
        return shown;
    }

    void ClickLoad() { Load()->click(); }
    void SaveTextAs() { form_->findChild<QAction*>(QStringLiteral("actionSaveTextAs"))->trigger(); }

private slots:
    void initTestCase() {
        home_ = QDir::homePath();
        homeBefore_ = Contents(home_);
    }

    // Before any sample: the folder the program was started from, nothing filled in,
    // every file offered, those without a dot too.
    void theOpenDialogFirstStartsWhereTheProgramWasStarted() {
        const Shown shown = Answer([this] { ClickLoad(); }, 3);
        QCOMPARE(shown.title, QStringLiteral("Open existing file"));
        QCOMPARE(shown.directory, start_);
        QCOMPARE(shown.nameFilters, QStringList{"All files (*)"});
        QCOMPARE(shown.selectedNameFilter, QStringLiteral("All files (*)"));
        QCOMPARE(shown.defaultSuffix, QString());
        QCOMPARE(shown.listed, (QStringList{"README", "here.txt", "todo.txt"}));
        QCOMPARE(Status()->simpleText(), QString());
        QVERIFY(!Generate()->isEnabled());
    }

    // After a sample: its folder, its name filled in.
    void theOpenDialogThenStartsAtTheSampleChosenLast() {
        const Shown first = Answer([this] { ClickLoad(); }, 3, QStringLiteral("../cat.txt"));
        QCOMPARE(first.directory, start_);
        QCOMPARE(Status()->simpleText(), catPath_);
        const Shown shown = Answer([this] { ClickLoad(); }, 5);
        QCOMPARE(shown.directory, folder_.path());
        QCOMPARE(shown.selectedFiles, QStringList{catPath_});
        QCOMPARE(shown.nameFilters, QStringList{"All files (*)"});
        QCOMPARE(shown.listed,
                 (QStringList{"NOTES", "cat.txt", "list.md", "started from here", "sub folder"}));
    }

    // Without a sample, the home folder; with one, the sample's folder: "jumblore.txt"
    // suggested in it, text files offered first, and ".txt" added to a name without it.
    void theSaveDialogStartsAtHomeOrAtTheSample() {
        Memo()->setPlainText(QStringLiteral("some text"));
        const Shown atHome = Answer([this] { SaveTextAs(); }, 1);
        QCOMPARE(atHome.title, QStringLiteral("Save Text As"));
        QCOMPARE(atHome.directory, home_);
        QCOMPARE(atHome.selectedFiles, QStringList{home_ + "/jumblore.txt"});
        QCOMPARE(atHome.nameFilters, (QStringList{"Text files (*.txt)", "All files (*)"}));
        QCOMPARE(atHome.selectedNameFilter, QStringLiteral("Text files (*.txt)"));
        QCOMPARE(atHome.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(atHome.listed, QStringList{"runtime"}); // the session's runtime folder

        ChooseNext(catPath_);
        Load()->click();
        OpenFileDialog::RestoreChooser();
        const Shown atSample = Answer([this] { SaveTextAs(); }, 3, QStringLiteral("notes"));
        QCOMPARE(atSample.directory, folder_.path());
        QCOMPARE(atSample.selectedFiles, QStringList{folder_.filePath("jumblore.txt")});
        // Only text files, and folders to go into.
        QCOMPARE(atSample.listed, (QStringList{"cat.txt", "started from here", "sub folder"}));
        QFile saved(folder_.filePath("notes.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("some text"));
        QVERIFY(!QFile::exists(folder_.filePath("notes")));
    }

    // Every dialog above came and went: the user's home is as it was.
    void cleanupTestCase() { QCOMPARE(Contents(home_), homeBefore_); }

private:
    QString home_;
    QStringList homeBefore_;
};

int RunSuite(int argc, char** argv) {
    X11FileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_file_dialogs_test.moc"
