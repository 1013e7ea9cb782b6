#include "user_settings.h"

#include <QSettings>

// Every value under the user's software key but the system's own: what Windows and
// its file dialog remember for themselves is theirs.
QVariantMap UserSettings() {
    const QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"),
                             QSettings::NativeFormat);
    QVariantMap values;
    for (const QString& key : software.allKeys()) {
        const QString top = key.section(QLatin1Char('/'), 0, 0);
        if (top != QLatin1String("Microsoft") && top != QLatin1String("Wine") &&
            top != QLatin1String("Classes"))
            values.insert(key, software.value(key));
    }
    return values;
}

void RemoveClearedSettingsStore(const QString&) {}
