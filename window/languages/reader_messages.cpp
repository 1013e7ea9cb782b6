/*
 * Turns the generator's English messages into the user's language at the moment they are shown. An
 * error is matched first against a table of fixed texts, then against the text built from its
 * code. Whatever matches neither, and a read summary without the known prefix, comes back in its
 * own wording.
 */
#include "languages/reader_messages.h"

#include "jumblore/io_error.h"
#include "jumblore/source_reader.h"

#include <QCoreApplication>
#include <cstring>
#include <string_view>

namespace {

// Must equal the context spelled out in the macros below, since a translation is looked up by
// context and source text together.
constexpr const char* Context = "ReaderMessages";

// The generator's fixed messages, as it words them (jumblore::IoMessage).
constexpr const char* FixedMessages[] = {
    QT_TRANSLATE_NOOP("ReaderMessages", "File not found"),
    QT_TRANSLATE_NOOP("ReaderMessages", "Invalid filename"),
    QT_TRANSLATE_NOOP("ReaderMessages", "Too many open files"),
    QT_TRANSLATE_NOOP("ReaderMessages", "Access denied"),
    QT_TRANSLATE_NOOP("ReaderMessages", "Invalid file handle"),
    QT_TRANSLATE_NOOP("ReaderMessages", "Invalid drive specified"),
    QT_TRANSLATE_NOOP("ReaderMessages", "File not open"),
};

} // namespace

QString ShownErrorMessage(const std::exception& error) {
    const char* message = error.what();
    for (const char* fixed : FixedMessages)
        if (std::strcmp(message, fixed) == 0)
            return QCoreApplication::translate(Context, fixed);
    // The text is compared as well as the type, because an IoError can carry another message,
    // which then falls through to the last return.
    if (const auto* io = dynamic_cast<const jumblore::IoError*>(&error);
        io != nullptr && message == jumblore::UnknownRunTimeErrorMessage(io->code())) {
        // The code as the generator writes it, at least three digits.
        const std::string_view text(message);
        // "Unknown Run-Time error : 018" gives "018", leading zero kept.
        const std::string_view digits = text.substr(text.rfind(' ') + 1);
        return QCoreApplication::translate("ReaderMessages", "Unknown Run-Time error : %1")
            .arg(QString::fromUtf8(digits.data(), static_cast<qsizetype>(digits.size())));
    }
    return QString::fromUtf8(message);
}

QString ShownReadSummary(const std::string& summary) {
    const std::string_view prefix(jumblore::ReadSummaryPrefix);
    // A summary shorter than the prefix compares unequal too.
    if (summary.compare(0, prefix.size(), prefix) != 0)
        return QString::fromStdString(summary);
    return QCoreApplication::translate("ReaderMessages", "Characters read, plus wraparound = %1")
        .arg(QString::fromStdString(summary.substr(prefix.size())));
}
