/*
 * Offers a FIFO and an endless device, and keeps a thread blocked in open on the FIFO. The
 * destructor frees that thread by opening the read end itself.
 */
#include "streams_and_devices.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QList<std::pair<const char*, QString>> StreamsAndDevices(const QString& folder) {
    return {{"FIFO", QDir(folder).filePath("fifo")},
            {"character device", QStringLiteral("/dev/zero")}};
}

WaitingWriter::WaitingWriter(const QString& path) {
    if (!path.endsWith("fifo"))
        return;
    fifo_ = QFile::encodeName(path);
    ready_ = ::mkfifo(fifo_.constData(), 0600) == 0;
    if (!ready_)
        return;
    writer_ = std::thread([fifo = fifo_] {
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
}

// A reader of its own lets the writer's open return, if the window's never came.
WaitingWriter::~WaitingWriter() {
    if (!writer_.joinable())
        return;
    // O_NONBLOCK makes this open return without waiting for a writer. It is closed only after the
    // join, since the thread may not have reached its own open yet.
    const int fd = ::open(fifo_.constData(), O_RDONLY | O_NONBLOCK);
    writer_.join();
    if (fd >= 0)
        ::close(fd);
}
