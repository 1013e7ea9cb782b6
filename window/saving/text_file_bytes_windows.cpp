/*
 * Encodes to UTF-8 first, then widens each LF byte: "a\nb" is written as "a\r\nb".
 */
#include "saving/text_file_bytes.h"

QByteArray TextFileBytes(const QString& text) {
    return text.toUtf8().replace("\n", "\r\n");
}
