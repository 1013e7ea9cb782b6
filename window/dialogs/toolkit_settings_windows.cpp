/*
 * Copies the organisation's per-user values when a guard is made and writes that copy back on each
 * PutBack, which the destructor calls too. The copy stays fixed after construction, so PutBack can
 * run more than once.
 */
#include "dialogs/toolkit_settings_guard.h"

#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("QtProject");
const QString SoftwareKey = QStringLiteral("HKEY_CURRENT_USER\\Software");

bool IsStored() {
    return QSettings(SoftwareKey, QSettings::NativeFormat).childGroups().contains(Organisation);
}

// Clearing deletes the organisation's defaults key; its parent is left behind empty
// and goes too, unless another Qt program keeps something under it.
void RemoveStore() {
    const QSettings parent(SoftwareKey + QLatin1Char('\\') + Organisation, QSettings::NativeFormat);
    if (parent.allKeys().isEmpty() && parent.childGroups().isEmpty())
        QSettings(SoftwareKey, QSettings::NativeFormat).remove(Organisation);
}

} // namespace

void KeepToolkitSettingsInTheProcess() {}

ToolkitSettingsGuard::ToolkitSettingsGuard() {
    const QSettings settings(QSettings::UserScope, Organisation);
    // An empty saved_ can mean a missing key or one without values; this flag tells them apart for
    // PutBack.
    stored_ = IsStored();
    for (const QString& key : settings.allKeys())
        saved_.insert(key, settings.value(key));
}

ToolkitSettingsGuard::~ToolkitSettingsGuard() {
    PutBack();
}

void ToolkitSettingsGuard::PutBack() const {
    {
        QSettings settings(QSettings::UserScope, Organisation);
        // The loop writes only saved keys, so without this any key added since would stay.
        settings.clear();
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }
    // Runs after the block above, once its settings object is gone.
    if (!stored_)
        RemoveStore();
}
