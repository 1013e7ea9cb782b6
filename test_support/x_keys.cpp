/*
 * Runs xdotool as a separate process for each call and waits up to 30 seconds; a failure ends the
 * program when keys are sent, but merely answers false when the focus is asked for.
 */
#include "x_keys.h"

#include <QProcess>
#include <QtGlobal>

void SendXKeys(const QStringList& arguments) {
    QStringList command = arguments;
    // Inserted after the subcommand: {"type", "+12"} becomes type --delay 0 -- +12.
    command.insert(1, QStringLiteral("--delay"));
    command.insert(2, QStringLiteral("0"));
    command.insert(3, QStringLiteral("--")); // a text to type may start with a minus
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::ForwardedChannels);
    xdotool.start(QStringLiteral("xdotool"), command);
    if (!xdotool.waitForFinished(30000) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0)
        qFatal("xdotool %s failed", qPrintable(command.join(QLatin1Char(' '))));
}

bool XInputFocusIs(WId window) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!xdotool.waitForFinished(30000) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0)
        return false;
    // Output that is no number converts to 0, so the flag is checked too.
    bool number = false;
    const qulonglong focused = xdotool.readAllStandardOutput().trimmed().toULongLong(&number);
    return number && focused == window;
}
