/*
 * Maps the result of the display check to a fixed line for the user.
 */
#include "startup/display_check.h"

const char* DisplayCheckMessage(DisplayCheck check) {
    switch (check) {
    case DisplayCheck::Ready:
        break;
    case DisplayCheck::NoDisplay:
        return "jumblore: no display to show the window on (neither DISPLAY nor "
               "WAYLAND_DISPLAY names one that answers). Start it from a desktop session.";
    case DisplayCheck::NoWaylandPlugin:
        return "jumblore: this Wayland session has no X server, and Qt's Wayland support "
               "is not installed: install the package qt6-wayland.";
    }
    // Ready ends up here, so the caller gets an empty string and not null.
    return "";
}
