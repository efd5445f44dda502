#ifndef VARNHOLT_HARNESS_VIRTUAL_DISPLAY_H
#define VARNHOLT_HARNESS_VIRTUAL_DISPLAY_H

#include <string>
#include <vector>

namespace display
{
// Starts a private Xvfb server for this process and points DISPLAY at it, so that the process and
// its children never draw on, or type into, the desktop of whoever runs the tests. Returns the
// display's name.
//
// With VARNHOLT_TEST_DISPLAY set, the tests use that display instead, which a harness has started
// for them: CI's private Weston with Xwayland, say. Never a person's desktop.
//
// The server lives exactly as long as the process: SFML keeps an OpenGL context of its own until
// the very end of the process, and a server that went away before it would make Xlib end the
// process with an error.
std::string usePrivateDisplay();

// Starts another private Xvfb server with these options added, for as long as the process lives,
// and returns its display's name; DISPLAY stays as it is.
std::string startXvfb(const std::vector<std::string>& options = {});
} // namespace display

#endif
