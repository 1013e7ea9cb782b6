/*
 * Supplies two device names as rows; nothing is created, so ready() is true throughout.
 */
#include "streams_and_devices.h"

QList<std::pair<const char*, QString>> StreamsAndDevices(const QString&) {
    return {{"NUL", QStringLiteral("NUL")}, {"CON", QStringLiteral("CON")}};
}

// Windows' devices need no writer.
WaitingWriter::WaitingWriter(const QString&) {}

WaitingWriter::~WaitingWriter() = default;
