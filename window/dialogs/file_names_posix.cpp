/*
 * Converts names both ways with the encoding QFile uses for file names.
 */
#include "dialogs/file_names.h"

#include <QFile>

std::string GeneratorFileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ShownFileName(const std::string& name) {
    return QFile::decodeName(name.c_str());
}
