// Jumblore Generator: the window program. It takes no command line.

#include "display_check.h"
#include "error_reporter.h"
#include "main_form.h"

#include <QIcon>
#include <cstdio>

namespace {

// The name of the desktop entry, the icon and the AppStream metadata, everywhere.
const char* const ApplicationId = "io.github.jumblore.Jumblore";

} // namespace

int main(int, char** argv) {
    if (const DisplayCheck check = CheckDisplay(); check != DisplayCheck::Ready) {
        std::fprintf(stderr, "%s\n", DisplayCheckMessage(check));
        return 1;
    }
    // Only the program's name is passed on, so that not even Qt's own options apply.
    static int argumentCount = 1;
    ReportingApplication application(argumentCount, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(ApplicationId),
                         QIcon(QStringLiteral(":/icons/io.github.jumblore.Jumblore.png"))));
    TJumbloreGenerator form;
    form.show();
    return application.exec();
}
