#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What the file-open dialog is asked to show.
struct OpenDialogRequest {
    QString title;
    QStringList nameFilters;
    QString directory;    // empty: the dialog's own default
    QString selectedFile; // the file chosen last, filled in
};

// The file-open dialog of the Load command. It remembers the file chosen last, in
// memory only, and starts each later opening in that file's folder.
class OpenFileDialog {
public:
    // Shows the dialog to the user, or whatever stands in for it; returns the chosen
    // file's full path, or an empty string when the user cancels.
    using Chooser = std::function<QString(QWidget* parent, const OpenDialogRequest&)>;

    QString Execute(QWidget* parent);
    // A file chosen some other way becomes the one the next opening starts from.
    void Remember(const QString& path) { lastFile_ = path; }
    OpenDialogRequest NextRequest() const;

    // Lets a test answer in place of the user; RestoreChooser goes back to the real
    // dialog.
    static void ReplaceChooser(Chooser chooser);
    static void RestoreChooser();

private:
    QString lastFile_;
};
