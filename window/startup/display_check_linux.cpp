#include "startup/display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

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

// Whether the X server that DISPLAY names lets us in, as Qt's connection would.
bool XServerAnswers() {
    if (!IsSet("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Whether a compositor listens on the socket that WAYLAND_DISPLAY names: a path, or a
// name in XDG_RUNTIME_DIR.
bool CompositorAnswers() {
    if (!IsSet("WAYLAND_DISPLAY"))
        return false;
    std::string path = std::getenv("WAYLAND_DISPLAY");
    if (path.front() != '/') {
        if (!IsSet("XDG_RUNTIME_DIR"))
            return false;
        path = std::string(std::getenv("XDG_RUNTIME_DIR")) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers =
        ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socketFd);
    return answers;
}

} // namespace

DisplayCheck CheckDisplay() {
    // A platform asked for by name is the user's choice, and Qt's to report on.
    if (IsSet("QT_QPA_PLATFORM"))
        return DisplayCheck::Ready;
    // Qt tries the displays that are named, one after the other, and aborts when none
    // can be reached: a name that leads nowhere is as good as none.
    const bool wayland = CompositorAnswers();
    const bool x11 = XServerAnswers();
    // Qt tries Wayland first whenever WAYLAND_DISPLAY is there, even empty, or the
    // session says it is one, and says three lines about the compositor it cannot
    // reach before it turns to the X server: where only the X server answers, it is
    // sent there at once.
    if (x11 && !wayland)
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (x11 || (wayland && HasWaylandPlugin()))
        return DisplayCheck::Ready;
    return wayland ? DisplayCheck::NoWaylandPlugin : DisplayCheck::NoDisplay;
}
