/*
 * Takes a snapshot of the user's settings folders as a map from file path to bytes, so that a file
 * added, removed or rewritten makes two snapshots differ. It also deletes a settings file that has
 * been cleared.
 */
#include "user_settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

// Every file, with its bytes, under the user's configuration, data and state folders.
QVariantMap UserSettings() {
    const QString home = QDir::homePath();
    const QStringList folders = {
        qEnvironmentVariable("XDG_CONFIG_HOME", home + QLatin1String("/.config")),
        qEnvironmentVariable("XDG_DATA_HOME", home + QLatin1String("/.local/share")),
        qEnvironmentVariable("XDG_STATE_HOME", home + QLatin1String("/.local/state")),
    };
    QVariantMap files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened still gets an entry, so its coming or going shows.
            files.insert(file.fileName(),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
        }
    }
    return files;
}

void RemoveClearedSettingsStore(const QString& fileName) {
    QFile::remove(fileName);
}
