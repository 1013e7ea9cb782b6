// Jumblore Generator: the window program. It takes no command line.

#include "error_reporter.h"
#include "main_form.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

// The name of the desktop entry, the icon and the AppStream metadata, everywhere.
const char* const ApplicationId = "io.github.jumblore.Jumblore";

// Qt's own message for a missing display is an abort with a plugin list; say plainly
// what is wrong instead. Only X11 and Wayland desktops need a display named.
bool HasDisplay() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0')
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#endif
}

} // namespace

int main(int, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "jumblore: no display to show the window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set). Start it from a desktop session.\n");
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
