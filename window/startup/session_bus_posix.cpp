#include "startup/session_bus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace {

// The user's own bus, where systemd's user session puts it: libdbus looks there itself
// when no address is named, and so must still find it.
bool UserBusInRuntimeFolder() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        return false;
    struct stat status {};
    return stat((folder + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

void UseOnlyTheSessionsBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || UserBusInRuntimeFolder())
        return;
    // An address of a kind no library knows: connecting fails at once, quietly, where
    // an unset one would make libdbus (and GLib's D-Bus) autolaunch a daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
