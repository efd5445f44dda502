#include "x_server.h"
#include "x_connection.h"

#include <X11/extensions/Xrandr.h>

#include <cstring>
#include <memory>

namespace display
{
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
