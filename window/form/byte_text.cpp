/*
 * Decodes the bytes first, then folds each CR LF; a lone CR is left alone.
 */
#include "form/byte_text.h"

#include "jumblore/shown_characters.h"

QString TextFromBytes(const std::string& bytes) {
    QString text = QString::fromStdU16String(jumblore::ShownCharacters(bytes));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
