#pragma once

// Whether the window has somewhere to show itself, decided before the toolkit starts:
// the toolkit's own answer to a missing display or platform plugin is an abort with
// a list of plugins.
enum class DisplayCheck {
    Ready,
    NoDisplay,       // no X server and no Wayland compositor is named that answers
    NoWaylandPlugin, // only a Wayland compositor answers, and Qt's plugin for it is missing
};
// Where only an X server answers, also tells the toolkit to go straight to it.
DisplayCheck CheckDisplay();

// The one line that tells the user what to do, for anything but Ready.
const char* DisplayCheckMessage(DisplayCheck check);
