#pragma once

#include <QString>
#include <QVariantMap>

// Qt's file dialog keeps the folder it was in, its history and its view in the user's
// settings for Qt itself (the "QtProject" organisation: a file under the configuration
// folder on Linux, a registry key on Windows), and cannot be told not to. This program
// keeps nothing between runs, so for as long as a guard lives those settings are the
// dialog's to use, and when it ends they are put back exactly as they were: absent if
// they were absent, another Qt program's own if they were its.
class ToolkitSettingsGuard {
public:
    ToolkitSettingsGuard();
    ~ToolkitSettingsGuard();
    ToolkitSettingsGuard(const ToolkitSettingsGuard&) = delete;
    ToolkitSettingsGuard& operator=(const ToolkitSettingsGuard&) = delete;

private:
    QVariantMap saved_;
    bool stored_ = false;
};
