#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <thread>
#include <utility>

// What is no disk file but can be picked as one, each with its row's name: a FIFO
// (made by WaitingWriter) in `folder` and an endless device, or Windows' devices.
QList<std::pair<const char*, QString>> StreamsAndDevices(const QString& folder);

// For a FIFO of StreamsAndDevices, makes it, and a writer waits on it for as long as
// this lives, so that a window that did open it as a stream would succeed at once and
// fail its test, rather than hang. Anything else it leaves alone.
class WaitingWriter {
public:
    explicit WaitingWriter(const QString& path);
    ~WaitingWriter();
    WaitingWriter(const WaitingWriter&) = delete;
    WaitingWriter& operator=(const WaitingWriter&) = delete;

    // False if the FIFO could not be made.
    bool ready() const { return ready_; }

private:
    QByteArray fifo_;
    std::thread writer_;
    bool ready_ = true;
};
