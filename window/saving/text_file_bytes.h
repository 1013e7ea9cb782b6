#pragma once

#include <QByteArray>
#include <QString>

// The text area's text as a text file holds it on this system: UTF-8, with the line
// ends the system's own editors write ("\n" on POSIX, CR LF on Windows).
QByteArray TextFileBytes(const QString& text);
