#include "startup/application_identity.h"

#include <QApplication>
#include <QIcon>

void SetApplicationIdentity() {
    // The resource lives in this static library: it is linked only when named.
    Q_INIT_RESOURCE(resources);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/io.github.jumblore.Jumblore.png")));
}
