// The window as a desktop session runs it, on whatever platform the session has (an
// X server, offscreen, a Wayland compositor): shown but never forced active, since a
// compositor decides that; Load through the dialog, Generate and Save Text As work;
// and its frame fits the screen's available area.

#include "dialogs/open_file_dialog.h"
#include "form/main_form.h"
#include "saving/save_text.h"
#include "widgets/simple_text_status_bar.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even one that a failed check left early. The
    // choosers set below refer to that function's local variables, so they must not outlive it.
    void cleanup() {
        OpenFileDialog::RestoreChooser();
        SaveFileDialog::RestoreChooser();
    }

    void loadGenerateAndSaveWork() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString sample = folder.filePath(QStringLiteral("cat.txt"));
        QFile file(sample);
        // The sample is 22 ASCII characters, so a complete write reports 22 bytes. Closing the
        // file then flushes it before the form reads it by name.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the cat sat on the mat") == 22);
        file.close();

        TJumbloreGenerator form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form, WindowReadyTimeout));
        // Measured only once the window is exposed: a window manager's borders count in the frame,
        // and they are not known before.
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(form.frameGeometry().width() <= available.width() &&
                     form.frameGeometry().height() <= available.height(),
                 qPrintable(QStringLiteral("frame %1x%2, screen's available area %3x%4")
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));

        OpenFileDialog::ReplaceChooser([&](QWidget*, const OpenDialogRequest&) { return sample; });
        // click() needs neither focus nor a cursor position, so it works in a window that is not
        // active. The status line is compared straight after it, without waiting.
        form.findChild<QPushButton*>(QStringLiteral("btnLoad"))->click();
        auto* status = form.findChild<SimpleTextStatusBar*>(QStringLiteral("StatusBar1"));
        QCOMPARE(status->simpleText(), QDir::toNativeSeparators(sample));

        form.findChild<QPushButton*>(QStringLiteral("btnGenerate"))->click();
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("OutputMemo"));
        // The expected text comes from a second run over the same file with default settings, so
        // the form's untouched controls must stand for those same defaults.
        QCOMPARE(memo->toPlainText(), MemoTextFor(GeneratorRun(sample, {}).OutputText));

        const QString saved = folder.filePath(QStringLiteral("saved.txt"));
        SaveFileDialog::ReplaceChooser([&](QWidget*, const QString&) { return saved; });
        form.findChild<QAction*>(QStringLiteral("actionSaveTextAs"))->trigger();
        QFile written(saved);
        // Text mode turns CR LF back into "\n" while reading, so the comparison with the memo
        // holds whichever line ends the system's files use.
        QVERIFY(written.open(QIODevice::ReadOnly | QIODevice::Text));
        QCOMPARE(QString::fromUtf8(written.readAll()), memo->toPlainText());
    }
};

// The result is the number of failed tests, 0 when they pass.
int RunSuite(int argc, char** argv) {
    DesktopSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_session_test.moc"
