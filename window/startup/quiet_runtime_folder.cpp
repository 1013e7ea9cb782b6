#include "startup/quiet_runtime_folder.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

// The whole message, so that the toolkit's other words about the runtime folder (its
// owner, its permissions, a file in its place) still reach the user.
bool IsMissingRuntimeFolder(const QString& message) {
    static const QRegularExpression missing(
        QStringLiteral(R"(^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '[^'\n]*'$)"));
    return missing.match(message).hasMatch();
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && IsMissingRuntimeFolder(message))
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
