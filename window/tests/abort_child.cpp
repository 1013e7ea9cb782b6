// The child process in which the error dialog's Abort must end the program: it loads
// a missing file and answers the error dialog with Abort. Reaching the end is a
// failure: Abort should have ended the process with status 0 inside the dialog.

#include "dialogs/open_file_dialog.h"
#include "form/main_form.h"
#include "modal_answer.h"
#include "window_test_support.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    return AsTheProgramStarts(argc, argv, [] {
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
    });
}
