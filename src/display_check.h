#ifndef VARNHOLT_DISPLAY_CHECK_H
#define VARNHOLT_DISPLAY_CHECK_H

#include <memory>
#include <optional>
#include <string>

// Xlib's Display, declared here so that Xlib's macros (None, Status, ...) stay out of the code that
// includes this header.
// NOLINTNEXTLINE(bugprone-reserved-identifier): Xlib's own name
struct _XDisplay;

// On X11, SFML aborts the process, leaving a core behind, when there is no display to open the
// window on, and dies of a segmentation fault when the display offers no OpenGL. Checked first,
// either becomes a line for the player.
class DisplayCheck
{
public:
    // Connects to the display that DISPLAY names and looks at it.
    DisplayCheck();

    // Why the game cannot open its window on that display, or nothing when it can.
    [[nodiscard]] const std::optional<std::string>& problem() const;

private:
    // Kept open for as long as the check lives: a server whose last client leaves resets itself
    // (as Xvfb does unless told otherwise), and for a moment refuses SFML's connection.
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection;
    std::optional<std::string> found;
};

#endif
