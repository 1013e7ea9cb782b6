#pragma once

#include <QByteArray>
#include <QString>

// Puts `bytes` into the file `path` without ever putting the old file at risk: they
// go into a new file in the same folder, which is synced and closed, given the old
// file's permissions, and only then renamed over the old one. A name that is a
// symbolic link has its target replaced, and stays a link. Where that cannot be done,
// nothing is changed: the old file keeps every byte and no other file is left.
// Throws jumblore::IoError with the cause's words (save_failure.h).
void ReplaceFileContents(const QString& path, const QByteArray& bytes);
