#include "display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Where Qt looks for its platform plugins: the folder it was installed with, unless
// QT_QPA_PLATFORM_PLUGIN_PATH names another.
QString PlatformPluginFolder() {
    if (IsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        return QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"));
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
}

bool HasWaylandPlugin() {
    return !QDir(PlatformPluginFolder())
                .entryList({QStringLiteral("*qwayland*")}, QDir::Files)
                .isEmpty();
}

} // namespace
#endif

DisplayCheck CheckDisplay() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return DisplayCheck::Ready;
#else
    // A platform asked for by name is the user's choice, and Qt's to report on.
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY"))
        return DisplayCheck::Ready;
    if (!IsSet("WAYLAND_DISPLAY"))
        return DisplayCheck::NoDisplay;
    // With only a compositor named, Qt goes on to its Wayland plugin by itself.
    return HasWaylandPlugin() ? DisplayCheck::Ready : DisplayCheck::NoWaylandPlugin;
#endif
}

const char* DisplayCheckMessage(DisplayCheck check) {
    switch (check) {
    case DisplayCheck::Ready:
        break;
    case DisplayCheck::NoDisplay:
        return "jumblore: no display to show the window on (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set). Start it from a desktop session.";
    case DisplayCheck::NoWaylandPlugin:
        return "jumblore: this Wayland session has no X server, and Qt's Wayland support "
               "is not installed: install the package qt6-wayland.";
    }
    return "";
}
