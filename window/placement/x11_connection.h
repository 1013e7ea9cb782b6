#pragma once

struct xcb_connection_t;

// The program's connection to its X server, or null when the toolkit runs on another
// platform. Qt's offscreen platform answers for X11 too, without a server behind it.
xcb_connection_t* X11Connection();
