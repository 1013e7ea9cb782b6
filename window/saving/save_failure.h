#pragma once

#include "jumblore/io_error.h"

#include <QString>

// Why a save failed, in words for writing. Each system's file replacement sorts its
// error codes into these; what none of them covers is said in the system's own words.
enum class SaveCause {
    NoSpace,           // the disk is full
    ReadOnlyDisk,      // a read-only file system or medium
    FolderNotWritable, // no permission to make a file in the folder
    FolderMissing,     // the folder the file would go into does not exist
    IsFolder,          // the name is a folder's
    ReadOnlyFile,      // the file being replaced may not be changed
    Other,             // anything else: the system's own message stands
};

// The cause as the save warning shows it, through the translation system. `place` is
// the folder or file the sentence names; `systemMessage` is used for Other alone.
QString SaveCauseText(SaveCause cause, const QString& place, const QString& systemMessage);

// The I/O error a failed save throws: the cause's words, and the system's code.
jumblore::IoError SaveFailure(SaveCause cause, const QString& place, const QString& systemMessage,
                              int code);
