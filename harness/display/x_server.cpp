#include "x_server.h"
#include "x_connection.h"

#include <X11/extensions/Xrandr.h>

#include <cstring>
#include <memory>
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

void sync()
{
    XSync(connection(), False);
}

bool onXwayland()
{
    // Its screen's outputs are named after it ("XWAYLAND0", ...); the XWAYLAND extension only
    // came with Xwayland 23.1.
    Display* const server = connection();
    std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> screen(
        XRRGetScreenResources(server, DefaultRootWindow(server)), &XRRFreeScreenResources);
    for (int i = 0; screen && i < screen->noutput; ++i)
    {
        std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> output(
            XRRGetOutputInfo(server, screen.get(), screen->outputs[i]), &XRRFreeOutputInfo);
        if (output && std::strncmp(output->name, "XWAYLAND", 8) == 0)
            return true;
    }
    return false;
}
} // namespace display
