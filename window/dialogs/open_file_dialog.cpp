/*
 * Asks for a file to open and remembers the answer. Execute builds a request from the last file,
 * passes it through the seam to the toolkit's dialog or a replacement, and stores what comes back
 * for the next request. The seam is static, so a replacement serves every OpenFileDialog until
 * RestoreChooser.
 */
#include "dialogs/open_file_dialog.h"

#include "dialogs/dialog_seam.h"
#include "dialogs/toolkit_settings_guard.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString ShowFileDialog(QWidget* parent, const OpenDialogRequest& request) {
    const ToolkitSettingsGuard keepNothing;
    QFileDialog dialog(parent, request.title, request.directory);
    keepNothing.PutBack();
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(request.nameFilters);
    if (!request.selectedFile.isEmpty())
        dialog.selectFile(request.selectedFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which callers read as a cancel.
    return dialog.selectedFiles().value(0);
}

using Seam = DialogSeam<OpenDialogRequest, ShowFileDialog>;

} // namespace

OpenDialogRequest OpenFileDialog::NextRequest() const {
    OpenDialogRequest request;
    request.title = QCoreApplication::translate("OpenFileDialog", "Open existing file");
    // "*" rather than "*.*", so that names without a dot are listed too.
    request.nameFilters = {QCoreApplication::translate("OpenFileDialog", "All files (*)")};
    // After /a/cat.txt the request carries folder /a and that file; before a first choice both
    // stay empty.
    if (!lastFile_.isEmpty()) {
        request.directory = QFileInfo(lastFile_).absolutePath();
        request.selectedFile = lastFile_;
    }
    return request;
}

QString OpenFileDialog::Execute(QWidget* parent) {
    const QString chosen = Seam::Ask(parent, NextRequest());
    // A cancel keeps the file remembered earlier.
    if (!chosen.isEmpty())
        lastFile_ = chosen;
    return chosen;
}

void OpenFileDialog::ReplaceChooser(Chooser chooser) {
    Seam::Replace(std::move(chooser));
}

void OpenFileDialog::RestoreChooser() {
    Seam::Restore();
}
