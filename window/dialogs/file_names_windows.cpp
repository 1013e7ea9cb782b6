/*
 * Names pass as UTF-8; only the shown form gets backslashes, C:/a becoming C:\a.
 */
#include "dialogs/file_names.h"

#include <QDir>

std::string GeneratorFileName(const QString& path) {
    return path.toUtf8().toStdString();
}

QString ShownFileName(const std::string& name) {
    return QDir::toNativeSeparators(QString::fromUtf8(name));
}
