/*
 * Asks where a text is to go, writes it there and words the warning when that fails. Execute makes
 * a starting path and hands it through Seam to the save dialog or to a chooser set in its place.
 * Saving and warning are separate steps for the caller, who has to treat an empty path as a cancel
 * and pass the message of a thrown error to ShowSaveFailure.
 */
#include "saving/save_text.h"

#include "dialogs/dialog_seam.h"
#include "dialogs/toolkit_settings_guard.h"
#include "saving/file_replacement.h"
#include "saving/text_file_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString ShowSaveDialog(QWidget* parent, const QString& suggestedPath) {
    const ToolkitSettingsGuard keepNothing;
    // The folder is given as the dialog is made: Windows' own dialog takes only the name
    // from the selected file, and would start wherever it was last, or in the working
    // folder.
    QFileDialog dialog(parent, QCoreApplication::translate("SaveText", "Save Text As"),
                       QFileInfo(suggestedPath).absolutePath());
    keepNothing.PutBack();
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("SaveText", "Text files (*.txt)"),
                           QCoreApplication::translate("SaveText", "All files (*)")});
    // A name typed without a suffix gets this one: "notes" comes back as "notes.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which then reads as a cancel.
    return dialog.selectedFiles().value(0);
}

using Seam = DialogSeam<QString, ShowSaveDialog>;

} // namespace

QString SaveFileDialog::Execute(QWidget* parent, const QString& folder) {
    const QString start = folder.isEmpty() ? QDir::homePath() : folder;
    return Seam::Ask(parent, QDir(start).filePath(QString::fromLatin1(SuggestedTextFileName)));
}

void SaveFileDialog::ReplaceChooser(Chooser chooser) {
    Seam::Replace(std::move(chooser));
}

void SaveFileDialog::RestoreChooser() {
    Seam::Restore();
}

QString SaveFailureText(const QString& path, const QString& message) {
    QString cause = message;
    // System messages may lack the full stop: "File name too long" gains one, while a sentence
    // that has its own keeps just that.
    if (!cause.endsWith(QLatin1Char('.')))
        cause += QLatin1Char('.');
    // Both markers are filled in one call, so a "%2" inside a file's name is not taken for the
    // cause's place.
    return QCoreApplication::translate("SaveText",
                                       "The text could not be saved as \u201C%1\u201D.\n\n%2")
        .arg(QDir::toNativeSeparators(path), cause);
}

void ShowSaveFailure(QWidget* parent, const QString& path, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("SaveText", "Save Text As"),
                    SaveFailureText(path, message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SaveFailure"));
    // As plain text, a name with angle brackets is shown as it is, not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SaveText(const QString& path, const QString& text) {
    ReplaceFileContents(path, TextFileBytes(text));
}
