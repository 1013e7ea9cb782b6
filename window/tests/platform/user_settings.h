#pragma once

#include <QString>
#include <QVariantMap>

// What the user's settings hold, each value or file with its name, so that two
// moments can be compared.
QVariantMap UserSettings();

// Leaves nothing of the settings store `fileName` that a QSettings has just cleared:
// on Windows a registry key, which clearing empties; elsewhere a file, which stays.
void RemoveClearedSettingsStore(const QString& fileName);
