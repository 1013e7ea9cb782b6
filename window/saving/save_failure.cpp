/*
 * Puts the cause of a failed save into the sentence the user reads and packs it into an error
 * object. SaveFailure builds that object from SaveCauseText's words and the code but does not
 * throw it; that is left to the caller.
 */
#include "saving/save_failure.h"

#include <QCoreApplication>
#include <QDir>

QString SaveCauseText(SaveCause cause, const QString& place, const QString& systemMessage) {
    // Only the FolderMissing and IsFolder sentences name the place.
    const QString shown = QDir::toNativeSeparators(place);
    switch (cause) {
    case SaveCause::NoSpace:
        return QCoreApplication::translate("SaveText", "There is not enough space on the disk.");
    case SaveCause::ReadOnlyDisk:
        return QCoreApplication::translate("SaveText", "The disk or folder is read-only.");
    case SaveCause::FolderNotWritable:
        return QCoreApplication::translate("SaveText",
                                           "You do not have permission to save in this folder.");
    case SaveCause::FolderMissing:
        return QCoreApplication::translate("SaveText", "The folder \u201C%1\u201D does not exist.")
            .arg(shown);
    case SaveCause::IsFolder:
        return QCoreApplication::translate("SaveText", "\u201C%1\u201D is a folder.").arg(shown);
    case SaveCause::ReadOnlyFile:
        return QCoreApplication::translate("SaveText", "The file is read-only.");
    case SaveCause::Other:
        break;
    }
    // Other alone gets here, and the system's words go out untranslated.
    return systemMessage;
}

jumblore::IoError SaveFailure(SaveCause cause, const QString& place, const QString& systemMessage,
                              int code) {
    return {SaveCauseText(cause, place, systemMessage).toStdString(), code};
}
