#include "toolkit_settings_guard.h"

#include <QFile>
#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("QtProject");

#if defined(Q_OS_WIN)
const QString SoftwareKey = QStringLiteral("HKEY_CURRENT_USER\\Software");

bool IsStored(const QSettings&) {
    return QSettings(SoftwareKey, QSettings::NativeFormat).childGroups().contains(Organisation);
}

// Clearing deletes the organisation's defaults key; its parent is left behind empty
// and goes too, unless another Qt program keeps something under it.
void RemoveStore(const QString&) {
    const QSettings parent(SoftwareKey + QLatin1Char('\\') + Organisation, QSettings::NativeFormat);
    if (parent.allKeys().isEmpty() && parent.childGroups().isEmpty())
        QSettings(SoftwareKey, QSettings::NativeFormat).remove(Organisation);
}
#else
bool IsStored(const QSettings& settings) {
    return QFile::exists(settings.fileName());
}

// An empty settings file is still a file.
void RemoveStore(const QString& fileName) {
    QFile::remove(fileName);
}
#endif

} // namespace

ToolkitSettingsGuard::ToolkitSettingsGuard() {
    const QSettings settings(QSettings::UserScope, Organisation);
    stored_ = IsStored(settings);
    for (const QString& key : settings.allKeys())
        saved_.insert(key, settings.value(key));
}

ToolkitSettingsGuard::~ToolkitSettingsGuard() {
    QString fileName;
    {
        QSettings settings(QSettings::UserScope, Organisation);
        settings.clear();
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        fileName = settings.fileName();
    }
    if (!stored_)
        RemoveStore(fileName);
}
