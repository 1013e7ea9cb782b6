// Runs every window test suite. With JUMBLORE_TEST_ABORT_CHILD set it plays, instead,
// the child process in which the error dialog's Abort must end the program.

#include "dialogs/save_text.h"
#include "errors/error_reporter.h"
#include "form/main_form.h"
#include "modal_answer.h"
#include "platform/toolkit_settings_guard.h"
#include "startup/quiet_runtime_folder.h"
#include "startup/translations.h"
#include "window_test_support.h"

#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#if !defined(_WIN32)
#include <grp.h>
#include <unistd.h>
#endif

namespace {

// Loads a missing file and answers the error dialog with Abort. Reaching the end is
// a failure: Abort should have ended the process with status 0 inside the dialog.
int AbortChild() {
    TJumbloreGenerator form;
    form.show();
    OpenFileDialog::ReplaceChooser([](QWidget*, const OpenDialogRequest&) {
        return QDir::temp().filePath(QStringLiteral("jumblore-never-written.txt"));
    });
    const ModalAnswer answering([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr)
            return;
        std::printf("dialog: %s\n", qPrintable(box->text().section(QLatin1Char('\n'), 0, 0)));
        std::fflush(stdout);
        box->button(QMessageBox::Abort)->click();
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnLoad")), Qt::LeftButton);
    std::printf("returned from the dialog\n");
    return 3;
}

// Saves the memo to the path it is given, answers the error dialog with OK and
// tells what it saw. Asked to (JUMBLORE_TEST_SAVE_AS_NOBODY), root first becomes
// nobody, whom permissions do stop.
int SaveChild(const QString& path) {
    TJumbloreGenerator form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 4;
    SaveFileDialog::ReplaceChooser([path](QWidget*, const QString&) { return path; });
    const ModalAnswer answering([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The text on one line, and whether it is a warning with OK alone.
            // UTF-8 whatever the system's code page: the parent reads it as such.
            std::printf("dialog: %s\n",
                        QString(box->text()).replace('\n', '|').toUtf8().constData());
            std::printf("%s\n", box->icon() == QMessageBox::Warning &&
                                        box->standardButtons() == QMessageBox::Ok
                                    ? "a warning with OK"
                                    : "another dialog");
            box->button(QMessageBox::Ok)->click();
        }
    });
    auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("OutputMemo"));
    QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
    std::printf("carried on\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Unbuffered, so that a test that hangs until its timeout still shows where.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QByteArray savePath = qgetenv("JUMBLORE_TEST_SAVE_CHILD");
    QuietenMissingRuntimeFolder();
    ReportingApplication application(argc, argv);
    // As the program does: the language the environment names, English in the tests'
    // C locale, unless a suite picks another.
    InstallTranslations();
#if !defined(_WIN32)
    // Only after the toolkit has started: its platform may read files in the build
    // tree, which an unprivileged user need not be able to reach.
    if (!savePath.isEmpty() && qEnvironmentVariableIsSet("JUMBLORE_TEST_SAVE_AS_NOBODY") &&
        ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 3;
#endif
    // As the program does: every suite meets the toolkit's settings as users do.
    KeepToolkitSettingsInTheProcess();
    if (qEnvironmentVariableIsSet("JUMBLORE_TEST_ABORT_CHILD"))
        return AbortChild();
    if (!savePath.isEmpty())
        return SaveChild(QString::fromLocal8Bit(savePath));

    // JUMBLORE_WINDOW_SUITE picks one suite by name, to look into it alone.
    const QByteArray only = qgetenv("JUMBLORE_WINDOW_SUITE");
    // A suite that runs only when picked needs a setting of its own, such as a home
    // folder that nothing else writes to.
    const struct {
        const char* name;
        int (*run)(int, char**);
        bool onlyWhenPicked;
    } suites[] = {
        {"ByteText", RunByteTextTests, false},
        {"SpinBox", RunSpinBoxTests, false},
        {"MainForm", RunMainFormTests, false},
        {"DesktopUse", RunDesktopUseTests, false},
        {"DesktopSettings", RunDesktopSettingsTests, false},
        {"SaveText", RunSaveTextTests, false},
        {"DesktopSession", RunDesktopSessionTests, false},
        {"DesktopConventions", RunDesktopConventionsTests, false},
        {"Languages", RunLanguagesTests, false},
        {"ScreenFit", RunScreenFitTests, false},
        {"NothingKept", RunNothingKeptTests, true},
    };
    int failures = 0;
    int run = 0;
    for (const auto& suite : suites) {
        if (only == suite.name || (only.isEmpty() && !suite.onlyWhenPicked)) {
            failures += suite.run(argc, argv);
            ++run;
        }
    }
    if (run == 0) {
        std::printf("No window test suite is called %s\n", only.constData());
        return 1;
    }
    if (failures == 0)
        std::printf("All window tests passed\n");
    return failures == 0 ? 0 : 1;
}
