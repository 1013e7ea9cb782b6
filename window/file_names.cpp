/*
 * Converts file names between QString and the generator's byte strings, as UTF-8 on Windows and in
 * Qt's file name encoding elsewhere.
 */
#include "file_names.h"

#include <QDir>
#include <QFile>

std::string GeneratorFileName(const QString& path) {
#if defined(Q_OS_WIN)
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString ShownFileName(const std::string& name) {
#if defined(Q_OS_WIN)
    return QDir::toNativeSeparators(QString::fromUtf8(name));
#else
    return QFile::decodeName(name.c_str());
#endif
}
