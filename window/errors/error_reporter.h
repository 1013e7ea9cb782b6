#pragma once

#include "languages/reader_messages.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <exception>

class QWidget;

// The one place where errors from the window's handlers end up: a dialog with the
// error's message, OK to carry on and Abort to end the program at once (status 0).

// "File not found." plus the two lines that explain the buttons.
QString ErrorDialogText(const QString& message);
// Modal; returns when the user picks OK, closes the dialog or presses Esc.
void ShowErrorDialog(QWidget* parent, const QString& message);

// Runs a handler; an exception that leaves it is shown by ShowErrorDialog, its message
// in the user's language.
template <typename Handler> void RunReported(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorDialog(parent, ShownErrorMessage(error));
    }
}

// Connects `signal` to a member `slot` that runs reported, so that no exception ever
// leaves a slot through Qt's event loop.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectReported(Sender* sender, Signal signal, Receiver* receiver,
                                        void (Receiver::*slot)()) {
    return QObject::connect(sender, signal, receiver, [receiver, slot] {
        RunReported(receiver, [&] { (receiver->*slot)(); });
    });
}

// The backstop: an exception that escapes an event handler anywhere on the GUI thread
// is shown the same way instead of ending the program.
class ReportingApplication : public QApplication {
public:
    ReportingApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
