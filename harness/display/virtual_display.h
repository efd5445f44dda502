#ifndef VARNHOLT_HARNESS_VIRTUAL_DISPLAY_H
#define VARNHOLT_HARNESS_VIRTUAL_DISPLAY_H

#include <string>
#include <vector>

namespace display
{
// Points DISPLAY at a private display, so that the process and its children never draw on, or type
// into, the desktop of whoever runs the tests, and returns its name: the display that
// VARNHOLT_TEST_DISPLAY names, which a harness has started for the tests (CI's private Weston with
// Xwayland, say; never a person's desktop), else a private Xvfb started for this process.
//
// The server lives exactly as long as the process: SFML keeps an OpenGL context of its own until
// the very end of the process, and a server that went away before it would make Xlib end the
// process with an error. A guardian process of its own ends it once the process has ended,
// however it ended (passed, failed, crashed or killed), and a test that CTest runs is over only
// once its server is gone.
std::string usePrivateDisplay();

// Starts another private Xvfb server with these options added, for as long as the process lives,
// in the same way, and returns its display's name; DISPLAY stays as it is.
std::string startXvfb(const std::vector<std::string>& options = {});

// The local socket of display NAME (":N"), which its server removes when it ends as a server
// should.
std::string socketPath(const std::string& name);
} // namespace display

#endif
