#pragma once

#include <QString>
#include <functional>

class QWidget;

// The "Save Text As…" command's dialog: the toolkit's save dialog, offering
// "jumblore.txt" in a given folder. A test may answer in its place.
class SaveFileDialog {
public:
    // Shows the dialog, or whatever stands in for it, starting at `suggestedPath`;
    // returns the chosen path, or an empty string when the user cancels.
    using Chooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

    static QString Execute(QWidget* parent, const QString& folder);
    static void ReplaceChooser(Chooser chooser);
    static void RestoreChooser();
};

inline constexpr const char* SuggestedTextFileName = "jumblore.txt";

// The warning for a save that failed: it names the file and the cause, and offers OK
// only, since nothing was lost (the memo keeps its text; a file it would have
// replaced is untouched). The reader's dialog, with its Abort, is for reading.
QString SaveFailureText(const QString& path, const QString& message);
void ShowSaveFailure(QWidget* parent, const QString& path, const QString& message);

// Writes `text` to `path` as UTF-8 with the platform's line ends, by ReplaceFileContents:
// the file appears whole or not at all, and a file it replaces is untouched by a
// failure. Throws jumblore::IoError with the cause in words for writing.
void SaveText(const QString& path, const QString& text);
