#pragma once

#include <QString>
#include <string>

// File names between the toolkit and the generator. The generator takes names in the
// system's own byte form on POSIX (which may be any bytes) and in UTF-8 on Windows,
// where it opens them as UTF-16; the status bar shows them in the system's own form,
// with "\" separators on Windows.
std::string GeneratorFileName(const QString& path);
QString ShownFileName(const std::string& name);
