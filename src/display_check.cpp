#include "display_check.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

std::optional<std::string> displayProblem()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        return "needs an X11 display to open its window, and DISPLAY is not set";

    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name),
                                                                     &XCloseDisplay);
    if (!display)
        return std::string("cannot open the X display \"") + name + "\"";

    int opcode = 0;
    int event = 0;
    int error = 0;
    if (XQueryExtension(display.get(), "GLX", &opcode, &event, &error) == 0)
        return "the X display offers no OpenGL (GLX), which the game needs to draw";
    return std::nullopt;
}
