#pragma once

// Whether the window has somewhere to show itself, decided before the toolkit starts:
// the toolkit's own answer to a missing display or platform plugin is an abort with
// a list of plugins.
enum class DisplayCheck {
    Ready,
    NoDisplay,       // neither an X server nor a Wayland compositor is named
    NoWaylandPlugin, // only Wayland, and Qt's plugin for it is not installed
};
DisplayCheck CheckDisplay();

// The one line that tells the user what to do, for anything but Ready.
const char* DisplayCheckMessage(DisplayCheck check);
