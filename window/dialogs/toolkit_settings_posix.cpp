#include "dialogs/toolkit_settings_guard.h"

#include <QCoreApplication>
#include <QSettings>

void KeepToolkitSettingsInTheProcess() {
    // The dialog asks for the user's settings in the native format, INI files here, and
    // would fall back on the system's in the same format.
    const QString nowhere =
        QCoreApplication::applicationFilePath() + QStringLiteral("/no-settings-here");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, nowhere);
}

ToolkitSettingsGuard::ToolkitSettingsGuard() = default;

ToolkitSettingsGuard::~ToolkitSettingsGuard() = default;

void ToolkitSettingsGuard::PutBack() const {}
