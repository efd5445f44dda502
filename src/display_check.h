#ifndef VARNHOLT_DISPLAY_CHECK_H
#define VARNHOLT_DISPLAY_CHECK_H

#include <optional>
#include <string>

// On X11, SFML aborts the process, leaving a core behind, when there is no display to open the
// window on, and dies of a segmentation fault when the display offers no OpenGL. Checked first,
// either becomes a line for the player: why the game cannot start, or nothing when it can.
std::optional<std::string> displayProblem();

#endif
