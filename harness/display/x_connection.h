#ifndef VARNHOLT_HARNESS_X_CONNECTION_H
#define VARNHOLT_HARNESS_X_CONNECTION_H

// Xlib's own header, for the harness's sources that talk to the server; never for a test's, since
// its macros (Bool, None, Status) clash with GoogleTest's and SFML's names.
#include <X11/Xlib.h>

namespace display
{
// The harness's connection, opened on first use on whatever DISPLAY names by then. A request
// about a window that has gone (a game that ended, a window manager's frame) fails quietly, and
// its caller sees an empty answer, where Xlib's own handler would end the process.
Display* connection();

// The window's attributes (its size, depth, visual, whether it is shown); throws when it has gone.
XWindowAttributes windowAttributes(Window window);
} // namespace display

#endif
