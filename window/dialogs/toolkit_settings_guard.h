#pragma once

#include <QString>
#include <QVariantMap>

// Qt's file dialog keeps the folder it was in, its history and its view in the user's
// settings for Qt itself (the "QtProject" organisation: a file under the configuration
// folder on Linux, a registry key on Windows), reading them when it is made and writing
// them when it goes, and cannot be told not to. This program keeps nothing between
// runs, even when it ends abnormally, and leaves another Qt program's settings alone.
//
// On Linux those settings are sent to a folder below the program's own file, where no
// folder can ever be made (KeepToolkitSettingsInTheProcess): every settings object of
// Qt's starts empty and holds what it is given in memory until it goes, and nothing
// reaches the disk at all. Windows' registry cannot be moved like that, so there a
// guard made before a dialog puts the settings back as they were (absent if they were
// absent, another program's own if they were its) as soon as the dialog has been made
// (PutBack) and again when the guard ends, after the dialog: they are changed only
// within the dialog's making and its end, never while it is shown.
void KeepToolkitSettingsInTheProcess();

class ToolkitSettingsGuard {
public:
    ToolkitSettingsGuard();
    ~ToolkitSettingsGuard();
    ToolkitSettingsGuard(const ToolkitSettingsGuard&) = delete;
    ToolkitSettingsGuard& operator=(const ToolkitSettingsGuard&) = delete;

    void PutBack() const;

private:
    // Windows' alone: Linux has nothing to put back.
    [[maybe_unused]] QVariantMap saved_;
    [[maybe_unused]] bool stored_ = false;
};
