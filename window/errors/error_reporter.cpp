/*
 * Shows errors in a modal dialog and lets the program go on or end at once. Exceptions reach it
 * through RunReported, either from a connected slot or from notify, which wraps the delivery of
 * events.
 */
#include "errors/error_reporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

QString ErrorDialogText(const QString& message) {
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("ErrorDialog",
                                       "Press OK to ignore and risk data corruption.") +
           QStringLiteral("\n") +
           QCoreApplication::translate("ErrorDialog", "Press Abort to kill the program.");
}

void ShowErrorDialog(QWidget* parent, const QString& message) {
    // The title is the program's file name without its last suffix: "jumblore.exe" gives
    // "jumblore".
    QMessageBox box(QMessageBox::Critical,
                    QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                    ErrorDialogText(message), QMessageBox::Ok | QMessageBox::Abort, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Qt gives Abort the reject role, so Esc and the close button would pick it.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Abort)) {
        // _Exit runs no destructors or exit handlers and need not flush C streams, so they are
        // flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

ReportingApplication::ReportingApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // Without an active window the dialog has no parent. If the handler throws, the assignment is
    // skipped and the event is returned as not handled.
    RunReported(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
