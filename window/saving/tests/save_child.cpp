// save_child PATH: the child process of the save tests. It saves the memo to PATH,
// answers the error dialog with OK and tells what it saw. With JUMBLORE_TEST_SAVE_TEXT
// set, the memo holds that text. With
// JUMBLORE_TEST_SAVE_AS_NOBODY set, root first becomes nobody, whom permissions do
// stop; it exits 3 if it cannot.

#include "form/main_form.h"
#include "modal_answer.h"
#include "platform/unprivileged_user.h"
#include "saving/save_text.h"
#include "window_test_support.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Only after the toolkit has started: its platform may read files in the build
    // tree, which an unprivileged user need not be able to reach.
    const auto becomeNobody = [] {
        return !qEnvironmentVariableIsSet("JUMBLORE_TEST_SAVE_AS_NOBODY") || BecomeNobody();
    };
    return AsTheProgramStarts(
        argc, argv,
        [&] {
            TJumbloreGenerator form;
            form.show();
            form.activateWindow();
            if (!QTest::qWaitForWindowActive(&form, WindowReadyTimeout))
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
            if (qEnvironmentVariableIsSet("JUMBLORE_TEST_SAVE_TEXT"))
                memo->setPlainText(qEnvironmentVariable("JUMBLORE_TEST_SAVE_TEXT"));
            QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
            std::printf("carried on\n");
            return 0;
        },
        becomeNobody);
}
