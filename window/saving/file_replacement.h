#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` into the file `path` without ever putting the old file at risk: they
// go into a new file in the same folder, which is given the old file's permissions and
// synced, and only then takes the old one's name; the folder is synced after. Where the
// system can, the new file has no name until then, so that a save killed at any moment
// leaves nothing else behind, but for the instant between the two calls that put it
// over an old file (file_replacement_posix.cpp). A name that is a symbolic link has its
// target replaced, and stays a link. Where that cannot be done, nothing is changed: the
// old file keeps every byte and no other file is left.
// Throws jumblore::IoError with the cause's words (save_failure.h).
void ReplaceFileContents(const QString& path, const QByteArray& bytes);
