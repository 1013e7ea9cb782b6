/*
 * Puts a filter in front of the message handler in use and passes on to it whatever is not
 * dropped.
 */
#include "startup/quiet_runtime_folder.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    previous(type, context, message);
}

} // namespace

void QuietenMissingRuntimeFolder() {
    // Installing twice would save Filter as its own predecessor, and it would call itself without
    // end.
    if (previous == nullptr)
        previous = qInstallMessageHandler(Filter);
}
