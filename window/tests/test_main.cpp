// Runs every window test suite. With JUMBLORE_TEST_ABORT_CHILD set it plays, instead,
// the child process in which the error dialog's Abort must end the program.

#include "error_reporter.h"
#include "main_form.h"
#include "window_test_support.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

// Loads a missing file and answers the error dialog with Abort. Reaching the end is
// a failure: Abort should have ended the process with status 0 inside the dialog.
int AbortChild() {
    TJumbloreGenerator form;
    form.show();
    OpenFileDialog::ReplaceChooser([](QWidget*, const OpenDialogRequest&) {
        return QDir::temp().filePath(QStringLiteral("jumblore-never-written.txt"));
    });
    WithNextModal([](QWidget* modal) {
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

} // namespace

int main(int argc, char** argv) {
    ReportingApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("JUMBLORE_TEST_ABORT_CHILD"))
        return AbortChild();

    int failures = 0;
    failures += RunByteTextTests(argc, argv);
    failures += RunSpinBoxTests(argc, argv);
    failures += RunMainFormTests(argc, argv);
    failures += RunDesktopUseTests(argc, argv);
    if (failures == 0)
        std::printf("All window tests passed\n");
    return failures == 0 ? 0 : 1;
}
