/*
 * Tries DISPLAY, the connection and GLX in turn; the first to fail leaves its message in found,
 * which otherwise stays empty.
 */
#include "display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>

DisplayCheck::DisplayCheck() :
connection(nullptr, &XCloseDisplay)
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
    {
        found = "needs an X11 display to open its window, and DISPLAY is not set";
        return;
    }

    connection.reset(XOpenDisplay(name));
    if (!connection)
    {
        found = std::string("cannot open the X display \"") + name + "\"";
        return;
    }

    int opcode = 0;
    int event = 0;
    int error = 0;
    // Zero means the server lacks the extension; the three numbers must be passed but go unread.
    if (XQueryExtension(connection.get(), "GLX", &opcode, &event, &error) == 0)
        found = "the X display offers no OpenGL (GLX), which the game needs to draw";
}

const std::optional<std::string>& DisplayCheck::problem() const
{
    return found;
}
