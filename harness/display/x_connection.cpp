/*
 * Shares one X connection, opened on demand, and installs an error handler for the whole process
 * that drops errors about vanished windows and passes the rest to the handler it replaced.
 */
#include "x_connection.h"

#include <stdexcept>

namespace
{
XErrorHandler xlibHandler = nullptr;

int ignoreVanishedWindows(Display* connection, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch)
        return 0;
    return xlibHandler(connection, error);
}
} // namespace

namespace display
{
Display* connection()
{
    // If opening throws, the static stays uninitialised and the next call tries again.
    static Display* const opened = []
    {
        Display* server = XOpenDisplay(nullptr);
        if (server == nullptr)
            throw std::runtime_error("cannot open the X display");
        xlibHandler = XSetErrorHandler(&ignoreVanishedWindows);
        return server;
    }();
    return opened;
}

XWindowAttributes windowAttributes(Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection(), window, &attributes) == 0)
        throw std::runtime_error("no such window");
    return attributes;
}
} // namespace display
